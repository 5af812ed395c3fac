// YString's conversions from and to 8-bit text.
#include "base/text/YString.h"

#include "base/text/YCharacter.h"

#include <algorithm>
#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD, kLastCodePoint = 0x10FFFF, kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kSurrogatesEnd = 0xE000;
/// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, kFirstSupplementary};

bool IsSurrogate(char32_t code) {
    return code >= kHighSurrogates && code < kSurrogatesEnd;
}

/// Reads one UTF-8 sequence (RFC 3629) at `index`, and moves past it.
char32_t ReadCodePoint(std::string_view bytes, size_t& index) {
    const auto lead = uint8_t(bytes[index++]);
    // The leading one bits of the first byte tell the kind: 0 is ASCII, 1 is a continuation byte,
    // 2 to 4 are the length of the sequence. 0xE2 is 11100010, so 3 bytes.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // Only this one byte is used up, so decoding resumes at the very next one.
    if (length == 1 || length > 4)
        return kReplacement;
    // The mask keeps the payload bits of the lead. For E2 82 AC it is 0x0F, and the code grows
    // from 0x2 over 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, because it may start the next one: E2
        // 41 gives U+FFFD and then "A".
        if (index == bytes.size() || std::countl_one(uint8_t(bytes[index])) != 1)
            return kReplacement;
        code = code << 6 | (bytes[index++] & 0x3F);
    }
    // A code below the first of its length was written with too many bytes: C0 80 decodes to 0
    // from two bytes, and becomes U+FFFD.
    return code < kFirstOfLength[length - 1] || code > kLastCodePoint || IsSurrogate(code) ? kReplacement : code;
}

void WriteCodePoint(std::string& bytes, char32_t code) {
    constexpr uint8_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = 3;
    // Ends at 0 at the latest, as the table's first entry is 0. U+20AC stops at 2 following bytes
    // and is written as E2 82 AC.
    while (code < kFirstOfLength[following])
        --following;
    bytes += char(leadMarks[following] | code >> 6 * following);
    while (following-- > 0)
        bytes += char(0x80 | (code >> 6 * following & 0x3F));
}

} // namespace

// A string_view must not be built from a null pointer, hence the substitute.
YString::YString(const char* utf8) : YString(std::string_view(utf8 ? utf8 : "")) {}

YString::YString(std::string_view utf8) {
    if (utf8.empty())
        return;
    // No sequence gives more units than it has bytes.
    char16_t* unit = Splice(0, 0, utf8.size());
    for (size_t index = 0; index < utf8.size();) {
        const char32_t code = ReadCodePoint(utf8, index);
        // Codes from 0x10000 on take a surrogate pair: U+1F600 has the offset 0xF600, which gives
        // D83D and DE00. The low half needs no subtraction, since the low ten bits of 0x10000 are
        // 0.
        if (code < kFirstSupplementary) {
            *unit++ = char16_t(code);
        } else {
            *unit++ = char16_t(kHighSurrogates + ((code - kFirstSupplementary) >> 10));
            *unit++ = char16_t(kLowSurrogates + (code & 0x3FF));
        }
    }
    // Cuts the part of the gap that was not filled: two bytes that decode to one unit leave one
    // unit over.
    Delete(int(unit - text_));
}

std::string YString::ToUTF8() const {
    std::string bytes;
    bytes.reserve(size_t(length_));
    for (int i = 0; i < length_; ++i) {
        // Reading one past the last unit is within bounds: it meets the terminator, which is no
        // surrogate.
        const char32_t unit = text_[i], next = text_[i + 1];
        if (!IsSurrogate(unit)) {
            WriteCodePoint(bytes, unit);
        } else if (unit < kLowSurrogates && IsSurrogate(next) && next >= kLowSurrogates) {
            WriteCodePoint(bytes, kFirstSupplementary + ((unit - kHighSurrogates) << 10) + (next - kLowSurrogates));
            ++i;
        }
    }
    return bytes;
}

YString YString::FromNarrowBuffer(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    YString text;
    // Going through uint8_t keeps bytes from 0x80 up from being sign-extended where char is
    // signed: 0xE9 must become 0x00E9, not 0xFFE9.
    if (!bytes.empty())
        std::ranges::transform(bytes, text.Splice(0, 0, bytes.size()), [](char byte) { return uint8_t(byte); });
    return text;
}

std::string YString::ToNarrow() const {
    std::string bytes(size_t(length_), '\0');
    std::ranges::transform(View(), bytes.begin(), [](char16_t unit) { return char(YCharacter::BaseLetter(unit)); });
    return bytes;
}
