/*
 * Checks text layout, font metrics and text drawing. The layout tests need no font: Blocks
 * supplies cells of known size, and Layout runs the iterator over them and flattens its lines into
 * one string, so that positions can be worked out by hand. The font tests use the built-in family,
 * or a renamed copy of it installed in a temporary folder. The drawing test compares the bounds of
 * the ink that variants of one call leave behind.
 */
#include "GraphicsChecks.h"

#include "base/files/YFile.h"
#include "gui/graphics/YFont.h"
#include "gui/graphics/YTextIterator.h"
#include "gui/graphics/fonts/YBuiltInFont.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using enum YTextFlags;

/// Every character is 10 x 10 pixels, but "T" is 20 high.
struct Blocks : YTextSource {
    explicit Blocks(std::string characters) : text(std::move(characters)) {}
    int GetLength() const override { return int(text.size()); }
    YTextCell GetCell(int index) const override {
        const char code = text[size_t(index)];
        return {char16_t(code), 10, code == 'T' ? 20 : 10, 8};
    }
    std::string text;
};

/// Each line as "y:" and its characters, each followed by its x.
std::string Layout(const std::string& text, YSize size, YTextFlags flags) {
    const Blocks source(text);
    std::string result;
    for (YTextIterator layout(YRect::FromSize(size), source, flags); layout.HasLine(); layout.NextLine()) {
        result += "|" + std::to_string(layout.GetLine().origin.y) + ":";
        layout.ForEachCell([&](int, const YTextCell& cell, int x) { result += char(cell.code) + std::to_string(x); });
    }
    return result;
}

TEST(TextLayout, BreaksAndPlacesLines) {
    EXPECT_EQ(Layout("", {50, 50}, Left), "");
    EXPECT_EQ(Layout("a bc", {35, 50}, Left), "|0:a0|10:b0c10");
    // The first line is exactly full, so the space after it overflows and is dropped instead of
    // opening the next line.
    EXPECT_EQ(Layout("ab c", {20, 50}, Left), "|0:a0b10|10:c0");
    EXPECT_EQ(Layout("abc", {25, 50}, Right), "|0:a5b15|10:c15");
    EXPECT_EQ(Layout("ab", {5, 50}, Left), "|0:a0|10:b0");
    // Three lines take 30 of the 41 pixels, which puts 5 above them, as Middle wins over Bottom.
    // "\r\n" is one break, and the final "\n" adds no line.
    EXPECT_EQ(Layout("a\r\n\nb\n", {11, 41}, Center | Middle | Bottom), "|5:a1|15:|25:b1");
    EXPECT_EQ(Layout("a Tb", {35, 50}, Bottom), "|20:a0|30:T0b10");
    // Lines that do not fit start at the top; Bottom alone would put the first at 5 - 20 = -15.
    EXPECT_EQ(Layout("a\nb", {10, 5}, Bottom), "|0:a0|10:b0");
    EXPECT_EQ(Layout("a b\nc", {10, 50}, SingleLine), "|0:a0 10b20");
    // Only the line that was wrapped is stretched; the last one keeps its steps of 10.
    EXPECT_EQ(Layout("a b cd e", {44, 50}, Justify), "|0:a0 14b30|10:c0d10 20e30");
}

TEST(TextLayout, Measures) {
    const Blocks text("aa bbb c\ndd");
    int used = 0;
    EXPECT_EQ(GetTextSize(text), (YSize{80, 20}));
    EXPECT_EQ(GetTextHeightForWidth(text, 65, Left, &used), 30);
    EXPECT_EQ(used, 60);
    EXPECT_EQ(GetMinimalTextWidth(text, Left), 30);
    EXPECT_EQ(GetMinimalTextWidth(text, SingleLine), 80);
    // At 50 the lines are "aa", "bbb c" and "dd". One pixel less would part "c" from "bbb" and
    // need a height of 40.
    EXPECT_EQ(GetTextWidthForHeight(text, 30, Left), 50);
    // No width gets the text down to 5, so the answer is the width without wrapping.
    EXPECT_EQ(GetTextWidthForHeight(text, 5, Left), 80);
}

TEST(Font, TheBuiltInFamilyHasItsStylesAndSymbols) {
    const YFont regular(20), bold(20, true), italic(20, false, true);
    EXPECT_EQ(regular.GetAscent(), 20);
    EXPECT_EQ(regular.GetLineHeight(), 25);
    EXPECT_FALSE(regular.GetGlyph(u'\u25CF').mask.IsEmpty());
    EXPECT_TRUE(regular.GetGlyph(u' ').mask.IsEmpty());
    EXPECT_GT(regular.GetAdvance(u'\t'), 0);
    EXPECT_EQ(regular.GetAdvance(u'\u4E2D'), 0);
    EXPECT_GT(bold.GetGlyph(u'I').mask.GetWidth(), regular.GetGlyph(u'I').mask.GetWidth());
    EXPECT_GE(italic.GetGlyph(u'I').mask.GetWidth(), regular.GetGlyph(u'I').mask.GetWidth() + 3);
}

TEST(Font, FindsPositionsAndBreaks) {
    YFont font(12);
    const int tight = font.GetTextWidth("ab");
    font.SetLetterSpacing(3);
    const int ab = font.GetTextWidth("ab");
    // The spacing follows each letter, the last one too: 2 * 3 = 6.
    EXPECT_EQ(ab, tight + 6);
    using Extent = YFont::Extent;
    EXPECT_EQ(font.GetCharacterAtPosition("ab", 0), Extent());
    // The "\r" has no width but counts as a character, so "a\rb" gives 3 characters and the width
    // of "ab".
    EXPECT_EQ(font.GetCharacterAtPosition("a\rbc", ab + 1), (Extent{3, ab}));
    EXPECT_EQ(font.GetCharacterAtPosition("ab\ncd", 999), (Extent{2, ab}));
    // The space is consumed with the line, which makes 3 characters, but the width is that of "ab"
    // alone.
    EXPECT_EQ(font.BreakLine("ab cd", font.GetTextWidth("ab c")), (Extent{3, ab}));
    EXPECT_EQ(font.BreakLine("ab\ncd", 999), (Extent{3, ab}));
    EXPECT_EQ(font.BreakLine("abcd", ab), (Extent{2, ab}));
    // The letters double from size 12, while the letter spacing stays at 3 for each.
    font.SetSize(-24, -24);
    EXPECT_NEAR(font.GetTextWidth("ab"), 2 * tight + 6, 2);
}

TEST(Font, RefusesBadDataAndSizes) {
    YFont font(12);
    EXPECT_EQ(FailureOf([&] { font.SetSize(1e9); }), "Unable to accept required font size.");
    EXPECT_EQ(font.GetTextWidth("Still here"), YFont(12).GetTextWidth("Still here"));
    // Unlike a refused size, which leaves the font as it was, refused data leaves it closed.
    EXPECT_EQ(FailureOf([&] { font.OpenMemory(YBytes(4096, 'x')); }),
              "Invalid file contents. Unknown font file format.");
    EXPECT_FALSE(font.IsOpen());
    EXPECT_EQ(font.GetTextWidth("Closed"), 0);
}

TEST(Font, FindsInstalledFacesAndFallsBackToTheBuiltInOne) {
    // The one font that we have, installed under another name. Its name table is in big-endian UTF-16.
    YBytes file(YBuiltInFont::GetFile(false).begin(), YBuiltInFont::GetFile(false).end());
    const YBytes name{0, 'I', 0, 'n', 0, 't', 0, 'e', 0, 'r'};
    // Byte 1 is the low half of the first UTF-16 unit, so "Inter" becomes "Enter" without moving
    // any other byte. Each patch removes one match, which ends the loop.
    for (auto found = std::ranges::search(file, name); !found.empty(); found = std::ranges::search(file, name))
        found[1] = 'E';
    const YTest::TemporaryFolder root;
    YFile::RedirectSystemPaths(root.Path());
    const YString folder = YFile::GetSystemPath(YSystemFolder::Fonts);
    YFile::CreatePath(folder);
    YFile::Save(folder + u"/\u017Eluv.otf", file);
    // This is no font, and the scan has to get past it.
    YFile::Save(folder + "/a note.txt", name);
    YFont::ReScanSystemFonts();
    // The scan is done, so the real paths can return before the lookups below.
    YFile::RedirectSystemPaths({});

    YFont font;
    font.OpenSystemFont("enter", true, false);
    font.SetSize(40);
    EXPECT_EQ(font.GetDescriptor().name, "Enter");
    EXPECT_NEAR(font.GetAdvance(u'm'), 1.25 * YFont(40).GetAdvance(u'm'), 1);
    // The last argument refuses a face that lacks the bold style; the same request without it
    // succeeded above.
    EXPECT_EQ(FailureOf([&] { font.OpenSystemFont("Enter", true, false, false); }),
              "Font Enter was not found in the system with correct styles.");
    EXPECT_EQ(FailureOf([&] { font.OpenSystemFont("Leave", false, false); }),
              "Font Leave was not found in the system.");
    font.OpenSystemFontOrBuiltIn("Leave", true, false);
    EXPECT_EQ(font.GetDescriptor().name, YFont::kBuiltInFamily);
}

TEST(TextDrawing, SitsOnTheBaselineStopsBelowTheRectangleAndShadowsLargeText) {
    const auto ink = [](const YFont& font, const YString& text, int shadow, YColor color = YColor(0xFF808080)) {
        return InkOf(Drawn({60, 90}, [&](YDrawer& d) {
            d.SetTextShadowAlpha(shadow);
            d.AlignedTextOut(font, {5, 5, 50, 5 + font.GetLineHeight()}, text, Left, color, YColorOp::Overlay);
        }));
    };
    const YFont large(20), small(7);
    const YRect plain = ink(large, "H", 0);
    EXPECT_EQ(plain.bottom, 5 + large.GetAscent() - 1);
    // The rectangle is one line high. The second line, which starts at its bottom edge, is still
    // drawn, and the third is not.
    EXPECT_EQ(ink(large, "H\nH\nH", 0).bottom, plain.bottom + large.GetLineHeight());
    EXPECT_EQ(ink(large, "H", 255), YRect::Union(plain, plain.Moved({1, 1})));
    EXPECT_EQ(ink(small, "H", 255), ink(small, "H", 0));
    EXPECT_TRUE(ink(large, "H", 255, YColor(0x808080)).IsEmpty());
}

} // namespace
