/*
 * Renders rich-text markup onto a small in-memory page and checks the pixels and the sizes
 * reported for it. Page is both the drawer and the bitmap drawn on, and it supplies fonts, colours
 * and icons with known measures, so expected numbers can be worked out by hand. A test either
 * draws and then searches the page for a coloured box, or calls the measuring methods directly.
 * Each Draw replaces the bitmap, so a result must be read or copied before the next one.
 */
#include "gui/controls/richtext/YSTML.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphics/YFont.h"

#include <gtest/gtest.h>

namespace {

constexpr YColor kRed(0xFFFF0000), kGreen(0xFF00FF00), kBlue(0xFF0000FF);

/// Black text on white, with icons of 9 by 7 and a metric of 30.
class Page : public YDrawerToYBitmap {
public:
    // The drawer is bound to the page's own bitmap, so what a text draws can be read back from
    // pixels.
    Page() : YDrawerToYBitmap(pixels) {}

    const YFont& GetFont(YStdFont font) const override { return font == YStdFont::Bold ? bold : normal; }
    YColor GetColor(YStdColor color) const override { return color == YStdColor::Red ? kRed : YColors::Black; }
    const YBitmap& GetStdIcon(YStdIcon) const override { return icon; }
    int GetMetric(YStdSize) const override { return 30; }

    // Starts from a fresh white bitmap, so nothing of an earlier drawing shows. The answer refers
    // to the page's own bitmap, and the next call changes it.
    const YBitmap& Draw(const YSTML& text, YSize size = {300, 100}) {
        pixels = YBitmap(size, YColors::White);
        text.Draw(*this, pixels.GetRect());
        return pixels;
    }

    // Copies the pixels out, because a comparison renders twice on one page and the second drawing
    // replaces the first.
    std::vector<YColor> Render(const YString& markup) {
        const auto drawn = Draw(YSTML(markup)).GetPixels();
        return {drawn.begin(), drawn.end()};
    }

    /// The box around the pixels that are nearly of that colour.
    YRect Find(YColor color) const {
        // Starts empty and stays so when nothing matches, which the indicator without a bar relies
        // on. Edges are inclusive: a single pixel at 3, 4 gives 3, 4, 3, 4.
        YRect box;
        for (int y = 0; y < pixels.GetHeight(); ++y)
            for (int x = 0; x < pixels.GetWidth(); ++x)
                if (const YColor p = pixels.GetPixel({x, y}); std::abs(p.Red() - color.Red()) < 24 &&
                                                              std::abs(p.Green() - color.Green()) < 24 &&
                                                              std::abs(p.Blue() - color.Blue()) < 24)
                    box = YRect::Union(box, {x, y, x, y});
        return box;
    }

    // Blue occurs in no text, so a search for it finds just the icon. The two font sizes differ so
    // that a line's height tells which font it holds.
    YBitmap pixels, icon{{9, 7}, kBlue};
    YFont normal{14}, bold{22, true};
};

std::string Describe(const YRect& r) {
    return testing::PrintToString(std::array{r.left, r.top, r.right, r.bottom});
}

TEST(RichText, DifferentMarkUpWithTheSameMeaningLooksTheSame) {
    // On the left is untidy markup, on the right its plain meaning. Stray closing tags and unknown
    // tags vanish, and a "<" that is never closed swallows the rest. Closing a tag set's name ends
    // the styles it opened. In the last tag set case x and y name each other; the expansion must
    // end and leave just the bold.
    const std::pair<const char*, const char*> cases[] = {
        {"<B>a</B> b", "<b>a<normal> b"},
        {"</b></cred></tr></td>a", "a"},
        {"<p>   a <unknown x=1>b", "a b"},
        {"<center>a</center>b", "<center>a<center>b"},
        {"<tr>dropped<td>a</td>dropped</tr>", "<tr><td>a</td></tr>"},
        {"<tagset name=warn><b><cred></tagset>a<WARN>b</warn>c", "a<b><cred>b</cred></b>c"},
        {"<tagset name=x><b></tagset><tagset name=y><x><cred></tagset><y>a</y>b", "<b><cred>a</cred></b>b"},
        {"<tagset name=x><b><y></tagset><tagset name=y><x><x></tagset><x>a</x>b", "<b>a</b>b"},
        {"a < b = <", "a"},
    };
    Page page;
    // These tags must change the picture at all, otherwise the comparisons below would also pass
    // for a text that ignores its markup.
    EXPECT_TRUE(page.Render("<b>a") != page.Render("a"));
    EXPECT_TRUE(page.Render("<cred>a") != page.Render("a"));
    EXPECT_TRUE(page.Render("<alpha value=100>a") != page.Render("a"));
    for (const auto& [markup, same] : cases)
        EXPECT_TRUE(page.Render(markup) == page.Render(same)) << markup;
}

TEST(RichText, ARunLooksLikePlainTextInItsFont) {
    const YString words = "The quick brown fox jumps over the lazy dog and keeps running to the very end of the page";
    Page rich, plain;
    rich.Draw(YSTML(words));
    // Drawing an empty text only gives the second page the same white bitmap to write on.
    plain.Draw(YSTML());
    plain.AlignedTextOut(plain.normal, plain.pixels.GetRect(), words, YTextFlags::Justify, YColors::Black);
    EXPECT_TRUE(std::ranges::equal(rich.pixels.GetPixels(), plain.pixels.GetPixels()));
}

TEST(RichText, MeasuresAcrossFontsAndImages) {
    Page page;
    const int line = page.normal.GetLineHeight(), boldLine = page.bold.GetLineHeight();
    const int first = page.normal.GetTextWidth("one"), space = page.normal.GetTextWidth(" ");
    // No space parts the bold word from the image, so they wrap as one piece, 9 pixels wider than
    // the word.
    const int second = page.bold.GetTextWidth("two") + 9;
    const YSTML text("one <b>two</b><img icon=ok>");
    EXPECT_EQ(text.MeasureText(page, INT_MAX), (YSize{first + space + second, boldLine}));
    // One pixel too few moves the bold piece to a second line. The space at the break no longer
    // counts, so the width is that of the wider line.
    EXPECT_EQ(text.MeasureText(page, first + space + second - 1), (YSize{second, line + boldLine}));
    EXPECT_EQ(text.ComputeMinimalWidth(page), second);
    EXPECT_EQ(text.ComputeMinimalHeight(page), boldLine);
    EXPECT_EQ(text.ComputeWidthForHeight(page, boldLine), first + space + second);
    // The width found for two lines may be one pixel more than the narrowest that works.
    EXPECT_LE(text.ComputeWidthForHeight(page, line + boldLine), second + 1);
    EXPECT_TRUE(text.CanWrap());

    // With wrapping off the limit of 5 pixels is ignored, and the paragraph tag still starts a
    // second line.
    const YSTML single("one one<p>", true);
    EXPECT_EQ(single.MeasureText(page, 5), (YSize{2 * first + space, 2 * line}));
    EXPECT_FALSE(single.CanWrap());
}

TEST(RichText, PlacesCellsAndObjects) {
    // A cell has a padding of 2 unless told otherwise, so a bottom icon 7 high in a row of 41
    // covers 32 to 38. With padding and spacing, the second cell starts at 5 + (30 + 2 * 3) + 10 =
    // 51. An indicator 201 wide from -100 to 100 has its zero at 100 and the value 50 at 150; -900
    // is held at the minimum, so its bar runs from 0 to 100.
    const struct {
        const char* markup;
        YColor color;
        YRect expected;
    } cases[] = {
        // Of 300 pixels, three cells get 33, 33 and 34 percent.
        {"<tr height=20><td></td><td></td><td fill=00FF00></td></tr>", kGreen, {198, 0, 299, 19}},
        {"<tr height=20><td width=50%></td><td fill=00FF00></td><td></td></tr>", kGreen, {150, 0, 224, 19}},
        {"<tr height=100% padding=5 cellspaces=10><td width=MaxStdIconSizeX padding=3></td><td fill=00FF00>",
         kGreen,
         {51, 5, 294, 94}},
        {"<tr height=10><td autosize=1 fill=00FF00><img icon=ok></td><td>", kGreen, {0, 0, 16, 10}},
        {"<tr height=41><td valign=bottom><img icon=ok>", kBlue, {2, 32, 10, 38}},
        {"<tr height=41><td valign=center><right><img icon=ok>", kBlue, {289, 17, 297, 23}},
        {"<li></li>", kBlue, {2, 2, 10, 8}},
        {"<hline alpha=255 color=red size=2>", kRed, {6, 5, 293, 6}},
        {"<rectangle width=50% height=12 align=right bordercolor=000000>", kRed, {151, 1, 298, 10}},
        {"<rectangle width=900 height=5>", kRed, {0, 0, 299, 4}},
        {"<indicator width=201 height=10 value=50 min=-100 max=100 bordercolor=00000000>", kRed, {100, 1, 150, 8}},
        {"<indicator width=201 height=10 value=-900 min=-100 max=100 bordercolor=00000000>", kRed, {0, 1, 100, 8}},
        {"<indicator width=201 height=10 max=0>", kRed, {}},
    };
    Page page;
    for (const auto& [markup, color, expected] : cases) {
        page.Draw(YSTML(markup));
        EXPECT_EQ(Describe(page.Find(color)), Describe(expected)) << markup;
    }
}

TEST(RichText, TextStaysReadableOnInvertedGround) {
    Page page;
    for (const char* markup : {"<p invert=1><b>H", "<tr><td invert=1><b>H", "<ci><b>H"}) {
        page.Draw(YSTML(markup), {12, page.bold.GetLineHeight()});
        EXPECT_LT(page.pixels.GetPixel({0, 0}).Red(), 20) << markup;
        EXPECT_FALSE(page.Find(YColors::White).IsEmpty()) << markup;
    }
}

TEST(RichText, ShowsItsOwnImagesByIdOrNumber) {
    Page page;
    const YBitmap own({4, 3}, kGreen);
    YSTML text("<img number=7><img id=ab><img id=none>");
    const YSTML copy = text;
    text.SetImage(7, YStdIcon::Ok);
    // A textual id is a number too, its first character in the lowest byte, so "ab" is 97 + 98 *
    // 256 = 25185.
    text.SetImage('a' | 'b' << 8, &own);
    page.Draw(text);
    EXPECT_EQ(Describe(page.Find(kGreen)), Describe({9, 1, 12, 3}));
    // The copy was made before the images were set and must not see them; an image that is not
    // found takes no width.
    EXPECT_EQ(copy.MeasureText(page, 100).width, 0);
}

// Each set holds the one below it four times, so a full expansion of t15 would be 4^15, over a
// billion lines, and the text must stop short of that. The nested rows would likewise take forever
// if every level measured its content more than once. No time is asserted; a failure shows as a
// test that does not end.
TEST(RichText, DeepNestingAndMultiplyingTagSetsStayCheap) {
    YString nested, sets = "<tagset name=t0><hline></tagset>";
    for (int level = 1; level <= 200; ++level) {
        nested += "<tr><td autosize=1>a";
        const YString inner = "<t" + YString::FromInteger(level - 1) + ">";
        sets += "<tagset name=t" + YString::FromInteger(level) + ">" + inner + inner + inner + inner + "</tagset>";
    }
    Page page;
    EXPECT_GE(YSTML(nested).MeasureText(page, 300).height, 200 * page.normal.GetLineHeight());
    EXPECT_GT(YSTML(sets + "<t15>").MeasureText(page, 300).height, 0);
}

} // namespace
