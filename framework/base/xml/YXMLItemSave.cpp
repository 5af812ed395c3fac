// How a YXMLItem is written as XML text.
#include "base/xml/YXMLItem.h"

#include "base/files/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"
#include "base/text/YFormatter.h"
#include "base/text/YTextWriter.h"
#include "base/xml/YXMLEntityCodec.h"

namespace {

// Writes an element and then, by recursion, its sub-items. Both layouts leave the end tag out when
// WriteStartTag reports that it has closed the element.
class YXMLWriter {
public:
    explicit YXMLWriter(YTextWriter& output) : output_(output) {}

    void WriteIndented(const YXMLItem& item, size_t depth) {
        Put(Indent(depth));
        if (!WriteStartTag(item, depth))
            return Put(u"\n");
        Put(u"\n");
        // An item holds one text, so it goes ahead of all sub-items, wherever its parts stood in
        // the input.
        WriteWrapped(YXMLEntityCodec::Encode(item.GetText()), depth);
        for (const YXMLItem* subItem : item.GetSubItems())
            WriteIndented(*subItem, depth + 1);
        Put(Indent(depth), u"</", item.GetName(), u">\n");
    }

    /// Lines end only after the root and its own sub-items.
    void WriteCompact(const YXMLItem& item, size_t depth) {
        if (WriteStartTag(item, depth)) {
            Put(YXMLEntityCodec::Encode(item.GetText()));
            for (const YXMLItem* subItem : item.GetSubItems())
                WriteCompact(*subItem, depth + 1);
            Put(u"</", item.GetName(), u">");
        }
        // For an r that holds an a that holds a b, the output is "<r><a><b/></a>", a line end,
        // "</r>" and a line end.
        if (depth <= 1)
            Put(u"\n");
    }

private:
    // The indent stops growing at 32 tabs, so depth 40 looks like depth 32.
    static constexpr size_t kMaximumIndent = 32, kWrapColumn = 60;

    static std::u16string Indent(size_t depth) { return std::u16string(std::min(depth, kMaximumIndent), u'\t'); }

    template <class... Texts>
    void Put(const Texts&... texts) {
        (output_.WriteUnits(texts), ...);
    }

    /// False when the element has no content, and the tag has closed it.
    bool WriteStartTag(const YXMLItem& item, size_t depth) {
        if (item.GetName().IsEmpty())
            throw YException(TranslateString("XML entity cannot have empty name."));
        // Depth counts from 0, so 256 levels pass, as many as Open accepts in the parser.
        if (depth >= size_t(YXMLItem::kMaximumDepth)) // It could not be read back.
            throw YException(TranslateString("The elements are nested too deeply."), YErrorCode::StreamIO);
        Put(u"<", item.GetName());
        // Equal names stand next to each other in the list, so comparing with the neighbour finds
        // each repeat.
        const YString* previous = nullptr;
        for (const auto& [name, value] : item.GetAttributes()) {
            // Our reader lets a name repeat and others do not. The first in the list is the one that counts.
            if (!previous || !previous->EqualsNoCase(name))
                Put(u" ", name, u"=\"", YXMLEntityCodec::Encode(value), u"\"");
            previous = &name;
        }
        // Empty text without sub-items gives the short form "<x/>".
        const bool hasContent = !item.GetText().IsEmpty() || !item.GetSubItems().IsEmpty();
        Put(hasContent ? u">" : u"/>");
        return hasContent;
    }

    // Breaks at the first space at or after column 60, so words stay whole and lines may run
    // longer. With spaces at 55 and 64, the first line has 64 characters and the next starts at
    // 65. Without such a space, find returns npos and the rest becomes one line. The indent is not
    // counted.
    void WriteWrapped(std::u16string_view text, size_t depth) {
        while (!text.empty()) {
            const std::u16string_view line = text.substr(0, text.find(u' ', kWrapColumn));
            Put(Indent(depth), u"\t", line, u"\n");
            // Drops the line and the space that ended it; the last line has no such space, hence
            // the minimum.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
        }
    }

    YTextWriter& output_;
};

} // namespace

void YXMLItem::Write(YStream& stream, YXMLLayout layout, const YString& encoding) const {
    YTextWriter output(stream, encoding);
    // The declaration must name the encoding that the writer was given, or a reader would decode
    // the bytes wrongly.
    output.WriteLine(Format(uR"(<?xml version="1.0" encoding="{0}"?>)"_y, encoding));
    if (layout == YXMLLayout::Compact)
        YXMLWriter(output).WriteCompact(*this, 0);
    else
        YXMLWriter(output).WriteIndented(*this, 0);
    output.Close();
}

std::vector<uint8_t> YXMLItem::SaveToBuffer(YXMLLayout layout) const {
    YMemoryStream stream;
    Write(stream, layout);
    return stream.TakeBuffer();
}

void YXMLItem::SaveCompressed(YStream& stream, const YString& encoding) const {
    YZLibStream deflated(stream, YZLibStream::Mode::Compress);
    Write(deflated, YXMLLayout::Compact, encoding);
    // Comes after Write has closed its text writer, so that the whole text is in before the
    // compressed data ends.
    deflated.Finish();
}

std::vector<uint8_t> YXMLItem::SaveCompressedToBuffer() const {
    YMemoryStream stream;
    SaveCompressed(stream);
    return stream.TakeBuffer();
}

void YXMLItem::SaveToFile(const YString& path, YXMLLayout layout, const YString& encoding) const {
    YFile::Save(path, [&](YStream& file) { Write(file, layout, encoding); });
}

void YXMLItem::SaveCompressedToFile(const YString& path, const YString& encoding) const {
    YFile::Save(path, [&](YStream& file) { SaveCompressed(file, encoding); });
}
