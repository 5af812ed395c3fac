// How a YXMLItem is read from XML text.
#include "base/xml/YXMLItem.h"

#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"
#include "base/streams/YZLibStream.h"
#include "base/text/YTextReader.h"
#include "base/text/YTextScanner.h"
#include "base/text/YTranslation.h"
#include "base/xml/YMLParser.h"

namespace {

/// Builds a tree from the tags, up to the root's end tag.
class YXMLParser final : public YMLParser {
public:
    explicit YXMLParser(YXMLItem& root) : root_(root) {}

    bool Load(YTextScanner& scanner) {
        // Clearing comes before parsing, so the old content is gone even when the parser fails.
        root_.Clear();
        if (!Parse(scanner))
            return false;
        if (root_.GetName().IsEmpty())
            throw YException(TranslateString("The XML does not contain any elements."));
        return true;
    }

    bool IsComplete() const { return complete_; }

private:
    /// Elements and attributes together. Without a bound, a small compressed file could fill the host's memory.
    static constexpr int kMaximumNodes = 1 << 21;

    // The result turns true when Close has emptied open_, which is at the root's end tag.
    bool OnTag(const YString& name, YAttributeList& attributes, bool end) override {
        if (end)
            Close(name);
        else
            Open(name, attributes);
        return complete_;
    }

    // Both limits are checked before the tree grows. With 256 elements open the next is refused,
    // and an element with three attributes counts as four nodes.
    void Open(const YString& name, YAttributeList& attributes) {
        if (open_.size() >= size_t(YXMLItem::kMaximumDepth))
            ThrowInvalidContents("The elements are nested too deeply.");
        if ((nodes_ += 1 + attributes.GetCount()) > kMaximumNodes)
            ThrowInvalidContents("The document is too large.");
        // The first tag fills the caller's item itself; later ones go under the innermost open
        // element.
        YXMLItem& item = open_.empty() ? root_ : open_.back()->AddSubItem(name);
        item.SetName(name);
        item.SetAttributes(std::move(attributes));
        // Items are held by pointer, so the address stays good while siblings are added.
        open_.push_back(&item);
    }

    void Close(const YString& name) {
        // An end tag with nothing open is refused as well. Case does not matter, so "</A>" closes
        // "<a>".
        if (open_.empty() || !name.EqualsNoCase(open_.back()->GetName()))
            ThrowInvalidContents("Invalid closing element name.");
        open_.pop_back();
        complete_ = open_.empty();
    }

    bool OnText(const YString& run) override {
        const YString trimmed = run.Trimmed();
        // White space between tags, such as indentation, never becomes text.
        if (trimmed.IsEmpty())
            return false;
        if (open_.empty())
            throw YException(TranslateString("Text outside of any element."));

        // The item lets go of its text, which can then grow in place.
        YXMLItem& item = *open_.back();
        YString text = item.GetText();
        item.SetText({});
        // Runs of one element are joined by a single space: "old" and then "new" give "old new".
        if (!text.IsEmpty())
            text += u' ';
        item.SetText(std::move(text) + trimmed);
        return false;
    }

    YXMLItem& root_;
    std::vector<YXMLItem*> open_;
    int nodes_ = 0;
    bool complete_ = false;
};

/// Looks for the two header bytes of RFC 1950, with which no XML text begins.
bool IsCompressed(YStream& stream) {
    constexpr int methodMask = 0x0F, deflate = 8, checkDivisor = 31;
    const int64_t start = stream.GetPosition();
    uint8_t header[2] = {};
    // An empty stream leaves both bytes zero, which fails the method test and counts as plain.
    stream.Read(header, sizeof header);
    // The caller reads from the same position, header included.
    stream.Seek(start);
    // The bytes 78 9C pass: the low half of 78 is 8, and 0x789C is 30876, or 31 times 996. A "<"
    // is 3C, whose low half is 12.
    return (header[0] & methodMask) == deflate && (header[0] << 8 | header[1]) % checkDivisor == 0;
}

} // namespace

bool YXMLItem::Load(YStream& stream) {
    YTextReader reader(stream);
    YTextScanner scanner(reader);
    YXMLParser parser(*this);
    try {
        const bool loaded = parser.Load(scanner);
        // Input that stops early may come from a failed stream, so the reader is asked. Once the
        // root is closed, a failure no longer matters.
        if (!parser.IsComplete())
            reader.ThrowIfFailed();
        return loaded;
    } catch (const YException&) {
        // A failed stream cuts the text short, and is the better explanation.
        reader.ThrowIfFailed();
        throw;
    }
}

bool YXMLItem::LoadFromFile(const YString& path) {
    YStdFileStream file(path);
    return Load(file);
}

bool YXMLItem::LoadFromMemory(std::span<const uint8_t> bytes) {
    YMemoryStream stream(bytes);
    return Load(stream);
}

bool YXMLItem::LoadFromString(const YString& xml) {
    // The text is already in memory, so there is no reader whose failure would have to be checked.
    YTextScanner scanner(xml);
    return YXMLParser(*this).Load(scanner);
}

bool YXMLItem::LoadAutoDetect(YStream& stream) {
    if (!IsCompressed(stream))
        return Load(stream);
    YZLibStream inflated(stream, YZLibStream::Mode::Decompress);
    return Load(inflated);
}

bool YXMLItem::LoadAutoDetect(std::span<const uint8_t> bytes) {
    YMemoryStream stream(bytes);
    return LoadAutoDetect(stream);
}

bool YXMLItem::LoadFromFileAutoDetect(const YString& path) {
    YStdFileStream file(path);
    return LoadAutoDetect(file);
}
