/*
 * Pins down the text form of YXMLItem by loading XML and comparing what was understood, and what
 * is written back, with literal strings. Most reader cases go in through Read and come out through
 * Write in the compact layout, so an expected string shows both the tree and the writer's
 * escaping. Failures are compared as a number and a message, so rewording an exception breaks
 * these tests. The later tests cover nesting depth, compression, files and binary content.
 */
#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"
#include "base/tests/support/FailureOf.h"
#include "base/xml/YXMLItem.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

YBytes ToBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

YXMLItem Read(const std::string& xml) {
    YXMLItem item;
    EXPECT_TRUE(item.LoadAutoDetect(ToBytes(xml))) << xml;
    return item;
}

// Cuts the declaration off after checking it, so the expected strings begin at the root element.
std::string Write(const YXMLItem& item, YXMLLayout layout) {
    const YBytes bytes = item.SaveToBuffer(layout);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_TRUE(text.starts_with(kDeclaration));
    return text.substr(kDeclaration.size());
}

std::string Repeat(const std::string& text, int count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

// Only an exception counts here; the bool that LoadAutoDetect returns is dropped.
std::string FailureOfLoading(const YBytes& bytes) {
    return YTest::FailureOf([&] { YXMLItem().LoadAutoDetect(bytes); });
}

} // namespace

// Sloppy input is understood instead of refused. `</A>` closes `<a>`, runs of white space shrink
// to one space, and text on both sides of a child is joined before it. A line end inside a value
// vanishes, and single quotes are no delimiters but part of the value. Of two equal attributes the
// last wins. What follows the root is ignored, even the cut-off `<b`. CDATA is taken literally, so
// its `&lt;` comes back as `&amp;lt;`, while the OTHER section is dropped.
TEST(YXMLReader, Forgives) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<a y=2 X="1"/>)", R"(<a X="1" y="2"/>)"},
        {"<a>  hello\r\n   world  </A>", "<a>hello world</a>"},
        {"<a>x<b/>y</a>", "<a>x y<b/>\n</a>"},
        {"<a v=\"ab\ncd\" w=\"\"/>", R"(<a v="abcd" w=""/>)"},
        {"<a t='1'/>", R"(<a t="&apos;1&apos;"/>)"},
        {R"(<a b="1" b="2"/>)", R"(<a b="2"/>)"},
        {" \n<!-- note --><!DOCTYPE a><a/><b", "<a/>"},
        {"<a><![CDATA[ x < &lt; ]]><![OTHER[ y ]]></a>", "<a>x &lt; &amp;lt;</a>"},
        {"<a><b>", "<a><b/>\n</a>"},
        {"\xEF\xBB\xBF<a/>", "<a/>"},
        {"<?xml encoding=\"windows-1250\"?>\n<a>\xE8</a>", "<a>\xC4\x8D</a>"},
    };
    for (const auto& [xml, understood] : cases)
        EXPECT_EQ(Write(Read(xml), YXMLLayout::Compact), std::string(understood) + "\n");
    // Entity names ignore case, and the last one may lack its semicolon. Decoding happens once:
    // `&AMP;gt;` gives the text `&gt;`, not `>`.
    EXPECT_EQ(Read(R"(<a v="&lt;&AMP;gt;&#10;&#65;&quot"/>)").GetAttribute("v"), "<&gt;\nA\"");
    // White space alone makes the load return false; a declaration without an element throws
    // instead, as SaysWhatIsWrong shows.
    EXPECT_FALSE(YXMLItem().LoadAutoDetect(ToBytes(" \n")));
}

// Standard libraries write what they cannot encode as character references. Only whole ones are read.
TEST(YXMLReader, ReadsWholeCharacterReferences) {
    // 345 is 0x159, so the first case spells one character three ways. References that are
    // unfinished, empty, signed, zero, a surrogate or above 0x10FFFF stay as plain text. In the
    // last case the decoded `&` does not start a new entity.
    const std::pair<const char*, const char*> cases[] = {
        {"&#345;&#x159;&#X159;", "\xC5\x99\xC5\x99\xC5\x99"},
        {"&#100;&#1000;&#13;&#10;x", "d\xCF\xA8\r\nx"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"&#65", "&#65"},
        {"&#;&#x;&#-1;", "&#;&#x;&#-1;"},
        {"&#0;&#xD800;&#x110000;&#1234567890;", "&#0;&#xD800;&#x110000;&#1234567890;"},
        {"&#x12G;&# 65;", "&#x12G;&# 65;"},
        {"a&#38;lt;b", "a&lt;b"},
    };
    // Values and texts must decode alike. White space that comes from a reference is kept in both,
    // unlike raw white space.
    for (const auto& [text, decoded] : cases) {
        EXPECT_EQ(Read(std::string("<a v=\"") + text + "\"/>").GetAttribute("v"), decoded) << text;
        EXPECT_EQ(Read(std::string("<a>") + text + "</a>").GetText(), decoded) << text;
    }
    // The declared encoding limits the raw bytes only; a reference still reaches characters
    // outside ASCII.
    YXMLItem ascii;
    EXPECT_TRUE(ascii.LoadAutoDetect(ToBytes("<?xml version='1.0' encoding='us-ascii'?>\n<a v=\"&#x159;\"/>")));
    EXPECT_EQ(ascii.GetAttribute("v"), "\xC5\x99");
    // Our own writer keeps to UTF-8 and its few entities.
    EXPECT_EQ(Write(Read("<a v=\"&#x159;&#10;\">&#x159;</a>"), YXMLLayout::Compact),
              "<a v=\"\xC5\x99&#10;\">\xC5\x99</a>\n");
}

TEST(YXMLReader, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> malformed[] = {
        {"<a></a b>", "Invalid closing element syntax."},
        {"<a><", "No element name found."},
        {"<a/b>", "Invalid element finishing sequence."},
        {"<a =>", "Special character found where attribute expected."},
        {"<a ? b>", "Invalid special element sequence."},
        {"<a b>", "Invalid character found where attribute expected."},
        {"<a></b>", "Invalid closing element name."},
        {"</a>", "Invalid closing element name."},
        {"<a b=\"c>", "No ending delimiter found."},
        {"<!-- a", "No ending delimiter found."},
    };
    // Errors of syntax share the number 256 and this prefix; the three failures below carry 0 and
    // their message alone.
    for (const auto& [xml, reason] : malformed)
        EXPECT_EQ(FailureOfLoading(ToBytes(xml)), std::string("256: Invalid file contents. ") + reason);
    EXPECT_EQ(FailureOfLoading(ToBytes("hello<a/>")), "0: Text outside of any element.");
    EXPECT_EQ(FailureOfLoading(ToBytes(kDeclaration)), "0: The XML does not contain any elements.");
    EXPECT_EQ(FailureOfLoading(ToBytes("<?xml encoding=\"x\"?>")), "0: No codec found for encoding x.");
}

TEST(YXMLReader, RefusesDeepOrDamagedData) {
    // The elements are never closed, so the reader closes them at the end and the tree is exactly
    // kMaximumDepth deep. Reading it back shows that the writer allows the same depth.
    YXMLItem deepest = Read(Repeat("<a>", YXMLItem::kMaximumDepth));
    EXPECT_EQ(Read(Write(deepest, YXMLLayout::Indented)), deepest);
    // One level more can be built in memory; the limit applies when it is saved.
    YXMLItem deeper("a");
    deeper.AddSubItem("a") = deepest;
    EXPECT_THROW(deeper.SaveToBuffer(), YException);

    const YBytes hostile = ToBytes(Repeat("<a>", 100'000));
    EXPECT_TRUE(FailureOfLoading(hostile).starts_with("256"));
    EXPECT_TRUE(FailureOfLoading(YZLibStream::Compress(hostile)).starts_with("256"));

    // Cut-off text would load as far as it goes, but here the compression shows that something is missing.
    YBytes cut = Read("<a>" + Repeat("<b/>\n", 5000)).SaveCompressedToBuffer();
    // A zlib stream ends in a four-byte checksum, so losing 12 bytes takes that and the end of the
    // data.
    cut.resize(cut.size() - 12);
    EXPECT_EQ(FailureOfLoading(cut), "0: Source compressed stream has invalid content.");
}

TEST(YXMLWriter, LaysOutBothForms) {
    // The `&#10;` is a wanted line break, which both layouts must write as a reference again to
    // keep it apart from layout white space.
    const YXMLItem item = Read(R"(<a v="1 &lt; 2 &amp; &quot;3&quot;">x&#10;y<b><c/><d/></b></a>)");
    const std::string start = R"(<a v="1 &lt; 2 &amp; &quot;3&quot;">)";
    EXPECT_EQ(Write(item, YXMLLayout::Indented), start + "\n\tx&#10;y\n\t<b>\n\t\t<c/>\n\t\t<d/>\n\t</b>\n</a>\n");
    EXPECT_EQ(Write(item, YXMLLayout::Compact), start + "x&#10;y<b><c/><d/></b>\n</a>\n");

    // The first part has 10 + 1 + 54 = 65 characters and the second 34 + 1 + 29 = 64. The text
    // breaks between them, and not at the earlier space after 10 letters.
    const std::string line = Repeat("a", 10) + " " + Repeat("b", 54), rest = Repeat("c", 34) + " " + Repeat("d", 29);
    EXPECT_EQ(Write(YXMLItem("t", line + " " + rest), YXMLLayout::Indented),
              "<t>\n\t" + line + "\n\t" + rest + "\n</t>\n");
    // The innermost element lies 39 levels below the root but gets 32 tabs, where the indentation
    // stops growing.
    const std::string deep = Write(Read(Repeat("<a>", 40)), YXMLLayout::Indented);
    EXPECT_NE(deep.find("\n" + Repeat("\t", 32) + "<a/>"), deep.npos);
    // Each character that XML forbids becomes one space, and the writer does not merge them.
    EXPECT_EQ(Write(YXMLItem("t", u"a\x01\xFFFFz"), YXMLLayout::Compact), "<t>a  z</t>\n");
    EXPECT_EQ(YTest::FailureOf([] { YXMLItem().SaveToBuffer(); }), "0: XML entity cannot have empty name.");
}

TEST(YXMLWriter, FilesComeBackAndSurviveAFailedSave) {
    YXMLItem item(u"r\u00E9glages", u"\U0001F3B5 note");
    // The reader drops raw line ends from values, so this one comes back only if the writer
    // escapes it.
    item.AddSubItem("band").SetAttribute("name", " <two>\nlines\t'&' ");
    const YTest::TemporaryFolder folder;
    item.SaveToFile(folder.Path("plain"));
    item.SaveCompressedToFile(folder.Path("packed"));
    for (const char* name : {"plain", "packed"}) {
        // An item without a name cannot be saved. The load that follows proves that the failed
        // attempt left the earlier file intact.
        EXPECT_THROW(YXMLItem().SaveToFile(folder.Path(name)), YException);
        YXMLItem loaded("old", "text");
        EXPECT_TRUE(loaded.LoadFromFileAutoDetect(folder.Path(name)));
        EXPECT_EQ(loaded, item);
    }

    // Unpacking with zlib itself shows that the packed file is a plain zlib stream of the compact
    // layout.
    const YBytes packed = ToBytes(folder.Read("packed"));
    YBytes inflated(1000);
    // Goes in as the room available and comes back as the length written.
    uLongf size = uLongf(inflated.size());
    ASSERT_EQ(uncompress(inflated.data(), &size, packed.data(), uLong(packed.size())), Z_OK);
    inflated.resize(size);
    EXPECT_EQ(inflated, item.SaveToBuffer(YXMLLayout::Compact));
}

TEST(YXMLItem, KeepsBinaryData) {
    YXMLItem item("data");
    item.SetBinaryBuffer(YBytes{0x00, 0xAB, 0xFF}, false);
    EXPECT_EQ(item.GetText(), "00ABFF");
    // The buffer is one byte longer than the data, and its last byte must keep the 7.
    YBytes buffer(4, 7);
    item.GetBinaryBuffer(buffer, false);
    EXPECT_EQ(buffer, (YBytes{0x00, 0xAB, 0xFF, 7}));
    // In the compressed form the same mismatch, three bytes for a buffer of four, is refused.
    item.SetBinaryBuffer(YBytes{1, 2, 3}, true);
    EXPECT_EQ(YTest::FailureOf([&] { item.GetBinaryBuffer(buffer, true); }), "0: Value doesn't have correct format.");

    for (const bool compressed : {false, true}) {
        YMemoryStream source, target;
        // The source is not rewound, so SetBinaryData has to take all of it although it stands at
        // the end.
        source.WriteBytes(YBytes(4096, 9));
        item.SetBinaryData(source, compressed);
        target.WriteZeros(2);
        item.GetBinaryData(target, compressed);
        EXPECT_EQ(target.ReadToEnd(), YBytes(4096, 9));

        YXMLItem document = Read("<a b=\"c\"><d>e</d></a>"), restored;
        item.SetXMLData(document, compressed);
        item.GetXMLData(restored, compressed);
        EXPECT_EQ(restored, document);
    }
}
