/*
 * Writes random documents with our writer and reads each back with our reader and with Expat, to
 * show that the output is proper XML which both understand alike. DocumentMaker builds the tree,
 * StockReader turns Expat's callbacks into a second YXMLItem, and ExpectSameApartFromSpace walks
 * the two results in step. The generated item itself is not compared, only the two readings of it.
 */
#include "base/streams/YStream.h"
#include "base/xml/YXMLItem.h"

#include <expat.h>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

/// Element and attribute names as the XML standard allows them, and texts made of what breaks writers: markup
/// characters, line ends, controls, non-characters, lone surrogates and pairs.
class DocumentMaker {
public:
    explicit DocumentMaker(unsigned seed) : random_(seed) {}

    YXMLItem Make() {
        YXMLItem root(MakeName());
        Fill(root, 0);
        return root;
    }

private:
    // The root has depth 0 and items at depth 4 get no children. With up to three children each, a
    // document has at most 1 + 3 + 9 + 27 + 81 = 121 items.
    void Fill(YXMLItem& item, int depth) {
        if (Chance(2))
            item.SetText(MakeText());
        for (int i = Below(4); i-- > 0;)
            item.SetAttribute(MakeName() + YString::FromInteger(i), MakeText()); // The number keeps them apart.
        if (depth < 4)
            for (int i = Below(4); i-- > 0;)
                Fill(item.AddSubItem(MakeName()), depth + 1);
    }

    YString MakeName() {
        // A name may not begin with a digit, a dot or a hyphen, so those are only in the second
        // set.
        static constexpr std::u16string_view first = u"abcXYZ_\u00E9\u4E00", rest = u"abcXYZ_\u00E9\u4E00019.-";
        std::u16string name(1, first[size_t(Below(int(first.size())))]);
        for (int i = Below(6); i-- > 0;)
            name += rest[size_t(Below(int(rest.size())))];
        return name;
    }

    YString MakeText() {
        // Pieces may also combine: 0xD800 followed by 0xDFFF forms the valid pair for U+103FF. The
        // entities are literal text here, whose `&` the writer must escape.
        static constexpr std::u16string_view pieces[] = {
            u"a",      u" ",      u"  ",     u"<",      u">",      u"&",          u"\"",    u"'",      u"]]>",
            u"\n",     u"\r",     u"\t",     u"\x01",   u"\x1F",   u"\x7F",       u"\x85",  u"\u00E9", u"\u2028",
            u"\uFFFE", u"\uFFFF", u"\uFDD0", u"\xD800", u"\xDFFF", u"\U0001F3B5", u"&amp;", u"&#10;",  u"-->"};
        std::u16string text;
        for (int i = Below(12); i-- > 0;)
            text += pieces[Below(std::size(pieces))];
        return text;
    }

    // Gives 0 to count - 1, so the count must be at least 1. The standard leaves the
    // distribution's algorithm open, so one seed can give other documents with another standard
    // library.
    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    bool Chance(int inverse) { return Below(inverse) == 0; }

    std::mt19937 random_;
};

/// What a stock parser makes of a document, in our item form.
class StockReader {
public:
    /// Null when the parser refuses the document; the reason goes to `error`.
    std::unique_ptr<YXMLItem> Read(const YBytes& document, std::string& error) {
        const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                                  XML_ParserFree);
        XML_SetUserData(parser.get(), this);
        XML_SetElementHandler(parser.get(), &StockReader::OnStart, &StockReader::OnEnd);
        XML_SetCharacterDataHandler(parser.get(), &StockReader::OnText);
        // The final `true` marks this as the whole document, so an element left open is an error.
        // Success moves the root out.
        if (XML_Parse(parser.get(), reinterpret_cast<const char*>(document.data()), int(document.size()), true) ==
            XML_STATUS_OK)
            return std::move(root_);
        error = std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " at line " +
                std::to_string(XML_GetCurrentLineNumber(parser.get()));
        return nullptr;
    }

private:
    static void OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        auto& reader = *static_cast<StockReader*>(self);
        // With no element open, this is the root. The pointers in open_ stay good because new
        // items are added only below the innermost open one.
        YXMLItem* item = reader.open_.empty() ? (reader.root_ = std::make_unique<YXMLItem>(name)).get()
                                              : &reader.open_.back()->AddSubItem(name);
        // Expat passes names and values in turn, with a null after the last pair.
        for (; *attributes; attributes += 2)
            item->SetAttribute(attributes[0], attributes[1]);
        reader.open_.push_back(item);
    }

    static void OnEnd(void* self, const XML_Char*) { static_cast<StockReader*>(self)->open_.pop_back(); }

    static void OnText(void* self, const XML_Char* text, int length) {
        YXMLItem& item = *static_cast<StockReader*>(self)->open_.back();
        // Expat may deliver one run of text in several pieces, so each is appended. The piece has
        // no terminating null, hence the length.
        item.SetText(item.GetText() + YString(std::string_view(text, size_t(length))));
    }

    std::unique_ptr<YXMLItem> root_;
    std::vector<YXMLItem*> open_;
};

/// Parsers differ in white space alone: ours collapses it everywhere, a stock one turns it into spaces in values.
YString WithoutSpace(const YString& text) {
    std::u16string kept;
    // This drops control characters along with spaces, but keeps U+0085 and U+2028, on which both
    // readers must therefore agree.
    for (const char16_t unit : text.View())
        if (unit > u' ')
            kept += unit;
    return kept;
}

// The counts are asserted before the loops, because the children of `stock` are reached by the
// indices of `ours`.
void ExpectSameApartFromSpace(const YXMLItem& stock, const YXMLItem& ours) {
    EXPECT_EQ(stock.GetName(), ours.GetName());
    EXPECT_EQ(WithoutSpace(stock.GetText()), WithoutSpace(ours.GetText())) << ours.GetName().ToUTF8();
    ASSERT_EQ(stock.GetAttributes().GetCount(), ours.GetAttributes().GetCount()) << ours.GetName().ToUTF8();
    for (const auto& [name, value] : ours.GetAttributes())
        EXPECT_EQ(WithoutSpace(stock.GetAttribute(name)), WithoutSpace(value)) << name.ToUTF8();
    ASSERT_EQ(stock.GetSubItems().GetCount(), ours.GetSubItems().GetCount()) << ours.GetName().ToUTF8();
    for (int i = 0; i < ours.GetSubItems().GetCount(); ++i)
        ExpectSameApartFromSpace(*stock.GetSubItems()[i], *ours.GetSubItems()[i]);
}

TEST(YXMLWriter, AStockParserReadsWhatOursReads) {
    DocumentMaker maker(20261228);
    for (int round = 0; round < 300; ++round) {
        const YXMLItem item = maker.Make();
        for (const YXMLLayout layout : {YXMLLayout::Indented, YXMLLayout::Compact}) {
            const YBytes document = item.SaveToBuffer(layout);
            YXMLItem ours;
            ASSERT_TRUE(ours.LoadFromMemory(document));
            std::string error;
            const std::unique_ptr<YXMLItem> stock = StockReader().Read(document, error);
            ASSERT_TRUE(stock) << error << "\n" << std::string(document.begin(), document.end());
            ExpectSameApartFromSpace(*stock, ours);
            // An ASSERT in the helper leaves only the helper, so the test has to stop itself after
            // the first document that differs.
            if (HasFailure())
                return;
        }
    }
}

} // namespace
