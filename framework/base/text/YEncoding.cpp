/*
 * Converts between UTF-16 text and bytes in ASCII, UTF-8, UTF-16 and the table-driven code pages.
 * Each concrete codec supplies `ReadCharacter`, on which `CodecT` builds `Decode` for bytes in
 * memory and `ReadLine` for a stream; the opposite path runs from `Encode` to `Write`. The end of
 * the data travels through `ReadCharacter` as a return value, so the loops rely on `kEndOfData`
 * being negative and on real characters never being so. `GetCodec` hands out references to
 * constants, which callers neither own nor need to lock.
 */
#include "base/text/YEncoding.h"

#include "base/YException.h"
#include "base/text/YCodePages.h"
#include "base/text/YFormatter.h"
#include "base/text/YTextReader.h"

#include <utility>

namespace YEncoding {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kFirstNonASCII = 0x80;

/// Stands in for a `YTextReader` when the bytes are all at hand.
struct SpanReader {
    YByteSpan bytes;
    size_t position = 0;

    // At the end it keeps answering `kEndOfData` without moving, so a codec may ask again in the
    // middle of a sequence.
    int ReadByte() { return position < bytes.size() ? bytes[position++] : YTextReader::kEndOfData; }
};

/// Builds both ways of decoding on `Derived::ReadCharacter(reader)`, which answers a code point or `kEndOfData`.
template <class Derived>
class CodecT : public Codec {
public:
    YString Decode(YByteSpan bytes) const override {
        SpanReader reader{bytes};
        std::u16string text;
        // One unit per byte is enough for each codec here: even a four-byte UTF-8 sequence gives
        // only two units, so the text never has to grow.
        text.reserve(bytes.size());
        // Zero and the end of data both stop the loop. The 1 that UTF-8 answers for a broken
        // sequence is positive and does not.
        for (int c = 0; (c = Self().ReadCharacter(reader)) > 0;)
            Append(text, c);
        return text;
    }

    // A last line without a line feed is still appended to `line` although the result is false, so
    // a caller must look at `line` before it stops. Carriage returns are dropped wherever they
    // stand, not just before a line feed.
    bool ReadLine(YTextReader& reader, std::u16string& line) const override {
        for (;;) {
            const int c = Self().ReadCharacter(reader);
            if (c <= 0 || c == '\n')
                return c != YTextReader::kEndOfData;
            if (c != '\r')
                Append(line, c);
        }
    }

protected:
    ~CodecT() = default;

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    // Splits code points from 0x10000 up into a surrogate pair: 0x1F600 gives 0xD83D from (0x1F600
    // - 0x10000) >> 10 = 0x3D, then 0xDE00 from the low ten bits, 0x200. The low half needs no
    // subtraction because 0x10000 has none of those bits set. Smaller values, including single
    // surrogates read as UTF-16, are appended unchanged.
    static void Append(std::u16string& text, int c) {
        constexpr int firstSupplementary = 0x10000, highSurrogate = 0xD800, lowSurrogate = 0xDC00;
        if (c >= firstSupplementary) {
            text += char16_t(highSurrogate + ((c - firstSupplementary) >> 10));
            c = lowSurrogate + (c & 0x3FF);
        }
        text += char16_t(c);
    }
};

class ASCIICodec final : public CodecT<ASCIICodec> {
public:
    YString GetName() const override { return "ascii"; }

    /// Sign extension keeps the byte in the low half, from where `Write` restores it.
    int ReadCharacter(auto& reader) const {
        const int byte = reader.ReadByte();
        // Byte 0xE9 becomes 0xFFE9. The step through `char16_t` keeps the result positive, since a
        // negative number would end the loops in `CodecT`.
        return byte == YTextReader::kEndOfData ? byte : char16_t(int8_t(byte));
    }

    YBytes Encode(const YString& text, bool terminate) const override {
        const std::string narrow = text.ToNarrow();
        // With `terminate` the range runs one past the text and so takes in the zero that
        // `c_str()` guarantees there.
        return YBytes(narrow.c_str(), narrow.c_str() + narrow.size() + terminate);
    }

    void Write(YBytes& bytes, std::u16string_view text) const override {
        for (const char16_t unit : text)
            bytes.push_back(uint8_t(unit));
    }
};

class UTF8Codec final : public CodecT<UTF8Codec> {
public:
    YString GetName() const override { return "utf8"; }

    /// Skips byte-order marks and bytes that start no sequence. A broken sequence swallows the byte that breaks it.
    int ReadCharacter(auto& reader) const {
        constexpr int brokenSequence = 1;
        for (;;) {
            const int lead = reader.ReadByte();
            // Lets plain ASCII, zero and the end of data through in one test.
            if (lead < kFirstNonASCII)
                return lead;
            if (lead < 0xC0 || lead >= 0xF8)
                continue;
            const int continuations = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
            // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
            // three continuations. For E2 82 AC it leaves 2, and the loop makes 0x82 and then
            // 0x20AC of it.
            int c = lead & (0x3F >> continuations);
            for (int i = 0; i < continuations; ++i) {
                const int byte = reader.ReadByte();
                if (byte == YTextReader::kEndOfData)
                    return byte;
                if ((byte & 0xC0) != 0x80)
                    return brokenSequence;
                c = c << 6 | (byte & 0x3F);
            }
            if (c != kByteOrderMark)
                return c;
        }
    }

    void Write(YBytes& bytes, std::u16string_view text) const override {
        // The ASCII prefix is copied directly, and only the rest takes the detour through a
        // string. A surrogate is never below 0x80, so the cut cannot split a pair.
        size_t plain = 0;
        for (; plain < text.size() && text[plain] < kFirstNonASCII; ++plain)
            bytes.push_back(uint8_t(text[plain]));
        if (plain < text.size()) {
            const std::string rest = YString(text.substr(plain)).ToUTF8();
            bytes.insert(bytes.end(), rest.begin(), rest.end());
        }
    }
};

class UTF16Codec final : public CodecT<UTF16Codec> {
public:
    YString GetName() const override { return "utf16"; }

    // Reads one unit, low byte first. Surrogates pass singly and meet again in the text, and an
    // odd last byte is dropped because the end of data replaces the whole unit.
    int ReadCharacter(auto& reader) const {
        const int low = reader.ReadByte();
        const int high = low == YTextReader::kEndOfData ? low : reader.ReadByte();
        return high == YTextReader::kEndOfData ? high : low | high << 8;
    }

    // Consumes the two bytes FF FE, which combine to 0xFEFF. Swapped bytes give 0xFFFE and are
    // refused, as is a stream without a mark. `ReadCharacter` does not skip marks, so this must
    // run before the text is read.
    void ReadHeader(YStream& stream) const override {
        uint8_t mark[2];
        stream.ReadRequired(mark, sizeof mark);
        if ((mark[0] | mark[1] << 8) != kByteOrderMark)
            throw YException("Invalid UTF8 header.");
    }

    void WriteHeader(YStream& stream) const override { stream.WriteBytes(Encode(YString::FromChar(kByteOrderMark))); }

    void Write(YBytes& bytes, std::u16string_view text) const override {
        for (const char16_t unit : text) {
            bytes.push_back(uint8_t(unit));
            bytes.push_back(uint8_t(unit >> 8));
        }
    }
};

class TableCodec final : public CodecT<TableCodec> {
public:
    constexpr explicit TableCodec(size_t page) : page_(page) {}

    YString GetName() const override { return kCodePages[page_].names[0]; }

    // A page may leave some of its name slots null.
    bool IsNamed(const YString& name) const {
        for (const char* candidate : kCodePages[page_].names)
            if (candidate && name.EqualsNoCase(candidate))
                return true;
        return false;
    }

    int ReadCharacter(auto& reader) const {
        const int byte = reader.ReadByte();
        // The end of data is below 0x80 and passes through with the ASCII bytes; only bytes from
        // 0x80 up index the table.
        return byte < kFirstNonASCII ? byte : kCodePages[page_].upperHalf[byte - kFirstNonASCII];
    }

    /// Searching 256 bytes is quick enough to need no index, which threads would have to share.
    void Write(YBytes& bytes, std::u16string_view text) const override {
        const std::u16string_view upperHalf = kCodePages[page_].upperHalf;
        // A unit that the page lacks is left out, so the result can be shorter than the text. The
        // position in the table is the byte less 0x80: a unit found at index 5 is written as 0x85.
        for (const char16_t unit : text) {
            if (unit < kFirstNonASCII)
                bytes.push_back(uint8_t(unit));
            else if (const size_t index = upperHalf.find(unit); index != upperHalf.npos)
                bytes.push_back(uint8_t(kFirstNonASCII + index));
        }
    }

private:
    size_t page_;
};

constexpr ASCIICodec ascii;
constexpr UTF8Codec utf8;
constexpr UTF16Codec utf16;
// Makes one codec for each code page at compile time, with its index in `kCodePages` as the page.
constexpr auto tableCodecs = []<size_t... page>(std::index_sequence<page...>) {
    return std::array{TableCodec(page)...};
}
(std::make_index_sequence<YCodePage::kCount>());

} // namespace

YBytes Codec::Encode(const YString& text, bool terminate) const {
    YBytes bytes;
    // `terminate` widens the view by one unit to include the zero behind the text, which `Write`
    // then encodes like any other: one byte in UTF-8, two in UTF-16.
    Write(bytes, {text.ToWide(), size_t(text.GetLength()) + terminate});
    return bytes;
}

// The built-in names are compared before the code pages, so a page cannot take them over. Among
// pages that share a name the first one wins.
const Codec& GetCodec(const YString& name) {
    if (name.IsEmpty())
        return ascii;
    if (name.EqualsNoCase(u"utf-8"_y) || name.EqualsNoCase(u"utf8"_y))
        return utf8;
    if (name.EqualsNoCase(u"utf-16"_y) || name.EqualsNoCase(u"utf16"_y))
        return utf16;
    for (const TableCodec& codec : tableCodecs)
        if (codec.IsNamed(name))
            return codec;
    throw YException(Format("No codec found for encoding {0}.", name));
}

} // namespace YEncoding
