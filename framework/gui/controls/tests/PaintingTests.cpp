/*
 * The tests compare painted pixels, paint counts and measured sizes with values worked out in
 * advance. The fixture holds an offscreen desktop and a window with a vertical layout. Tests about
 * controls fill that layout first, then open the window through the desktop, make a change and
 * look at the screen or at the probes' counters. Tests about content mostly do without an open
 * window: they edit a YContent and either inspect its data or paint it onto a small bitmap through
 * a drawer.
 */
#include "gui/controls/YControlInvalidator.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YColorBox.h"
#include "gui/controls/content/YPanelGradient.h"
#include "gui/controls/content/YProgressBar.h"
#include "gui/controls/richtext/YSTML.h"
#include "gui/controls/tests/Probe.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YDrawerToYBitmap.h"

#include <thread>

namespace {

using Style = YTest::PlainStyle;

class Painting : public testing::Test {
protected:
    /// Whether painting only what has changed gave the picture that painting everything gives.
    bool IsUpToDate() {
        // The order matters: the first screenshot has to be taken before Invalidate, or both
        // pictures would come from a full painting. The second one also leaves the window
        // completely painted, so the next change starts from a correct picture.
        const YBitmap partial = desktop.Screenshot(window);
        window.Invalidate();
        return std::ranges::equal(partial.GetPixels(), desktop.Screenshot(window).GetPixels());
    }

    // Declared before the window, so the desktop exists when the window is built and outlives it.
    YTest::Desktop desktop;
    YWindow window{nullptr, "Painting", "Painting"};
    YLayout& column = window.AddLayout<YLayoutVertical>();
};

TEST_F(Painting, OnlyTheChangedControlAndThoseOnItArePainted) {
    auto& outer = column.Create<Probe>("outer");
    auto& group = outer.AddLayout<YLayoutVertical>().Create<YContainer>("group");
    auto& row = group.AddLayout<YLayoutHorizontal>();
    auto &left = row.Create<Probe>("left"), &right = row.Create<Probe>("right");
    desktop.Open(window);
    // Zeroes the counters, makes the change and lets 100 ms pass for painting and timers. The
    // counts come back in the order outer, left, right.
    const auto paintsAfter = [&](const std::function<void()>& change) {
        outer.paints = left.paints = right.paints = 0;
        change();
        desktop.Advance(100);
        return std::array{outer.paints, left.paints, right.paints};
    };

    EXPECT_EQ(paintsAfter([] {}), (std::array{0, 0, 0}));
    EXPECT_EQ(paintsAfter([&] { left.Invalidate(); }), (std::array{0, 1, 0}));
    // GetRectInParent gives right's area in the coordinates of group, as InvalidateRect on group
    // needs. What lies under that area is painted too, so outer counts one, while left beside it
    // counts none.
    EXPECT_EQ(paintsAfter([&] { group.InvalidateRect(right.GetRectInParent()); }), (std::array{1, 0, 1}));
    YControlInvalidator invalidator(&right);
    // The join ends the thread before time advances, so the request made on it is already waiting
    // when painting is due.
    EXPECT_EQ(paintsAfter([&] { std::thread([&] { invalidator.InvalidateAll(); }).join(); }), (std::array{0, 0, 1}));
    // A 40 ms timer fires at 40 and at 80 within the 100 ms, and each tick costs left one
    // painting.
    EXPECT_EQ(paintsAfter([&] { left.StartTimer(40); }), (std::array{0, 2, 0}));
    left.StopTimer();

    // Collapsed, it shows its frame alone.
    left.SetCollapsed(true);
    // Lets the painting caused by the collapse itself pass before counting starts again.
    desktop.Advance(100);
    // The control must still have an area, or the zero below would prove nothing about its being
    // collapsed.
    ASSERT_FALSE(left.GetRect().IsEmpty());
    EXPECT_EQ(paintsAfter([&] { left.Invalidate(); }), (std::array{0, 0, 0}));
    EXPECT_EQ(paintsAfter([&] { left.SetCollapsed(false); })[1], 1);

    // This destroys left and right, so neither they nor paintsAfter may be used from here on. The
    // invalidator outlives its control, and the test passes if using it then does no harm.
    group.DeleteChildren();
    invalidator.InvalidateAll();
    desktop.Advance(100);
}

TEST_F(Painting, ChangesLeaveNothingStale) {
    auto& panel = column.Create<YPanel>("panel");
    panel.SetCaption("Group");
    panel.collapsable = true;
    auto& probe = panel.Create<Probe>("probe");
    auto& label = panel.AddLabeledControl("Label", probe);
    auto& bar = column.Create<YProgressBar>("bar", 0, 1000);
    auto& floating = column.Create<Probe>("back", YSize{400, 60}).Create<YStatic>("floating", "Floating");
    desktop.Open(window);

    // The entries run in order and build on one another: the button pressed in one is released in
    // the next, and the mouse is over the collapse button before it is clicked. The last one
    // deletes floating, so no entry that uses it may follow.
    const std::function<void()> changes[] = {
        [&] { label.SetContent("Hi"); },
        [&] { bar.SetValue(500); },
        [&] { bar.SetValue(504); },
        [&] { floating.SetVisible(false); },
        [&] { floating.SetVisible(true); },
        [&] {
            // Shrinking uncovers pixels of the control behind, which must then be painted although
            // that control itself did not change.
            floating.SetCurrentSize({20, 10});
        },
        [&] { probe.SetEnabled(false); },
        [&] { probe.SetEnabled(true); },
        [&] {
            // The extra IsUpToDate paints the pressed state at once and its answer is dropped; the
            // loop compares again while the button is still down.
            desktop.MoveMouse(desktop.At(probe)), desktop.System().Press(YTest::Screen::Button::Left), IsUpToDate();
        },
        [&] { desktop.System().Release(YTest::Screen::Button::Left); },
        [&] { desktop.MoveMouse(desktop.At(*panel.Find("Collapse"))); },
        [&] { desktop.Click(*panel.Find("Collapse")); },
        [&] {
            window.SetSize({500, 300});
        },
        [&] { floating.GetParent()->DeleteChild(floating); },
    };
    for (const auto& change : changes) {
        change();
        // The pointer difference is the index of the change in the array, counted from 0.
        EXPECT_TRUE(IsUpToDate()) << "change " << &change - changes;
    }
    // Shows that the click really collapsed the panel, so the comparisons after it were made on a
    // collapsed one.
    EXPECT_TRUE(panel.IsCollapsed());
}

TEST_F(Painting, BoxesAndGradientsLieOnTheirParentsPixels) {
    auto& box = column.Create<YColorBox>("box");
    box.minimumClientSize = {100, 20};
    box.ownColor = YColor(0xFFFF0000);
    box.inset = 2;
    auto& gradient = column.Create<YPanelGradientBlack>("gradient", "Title", true);
    gradient.leftEdge = YPanelGradient::Shade{.color = YStdColor::Red, .brightness = 0.5f};
    desktop.Open(window);

    // An inset of 2 leaves columns and rows 0 and 1 to the window, so (1, 1) has its colour and
    // (2, 2) is the first pixel of the box's own red.
    EXPECT_EQ(desktop.GetPixel(desktop.At(box, {1, 1})), Style::kWindowColor);
    EXPECT_GT(desktop.GetPixel(desktop.At(box, {2, 2})).Red(), 250);
    // Column 0 is the left edge, where red at half brightness gives 255 * 0.5, about 127. From
    // column 1 on the gradient itself shows, falling from 0x40 in the top row to 0 in the bottom
    // one.
    EXPECT_NEAR(desktop.GetPixel(desktop.At(gradient, {0, 5})).Red(), 127, 2);
    EXPECT_NEAR(desktop.GetPixel(desktop.At(gradient, {1, 0})).Red(), 0x40, 2);
    EXPECT_NEAR(desktop.GetPixel(desktop.At(gradient, {1, gradient.GetHeight() - 1})).Red(), 0, 3);
}

TEST_F(Painting, ContentIsSharedUntilEdited) {
    auto bitmap = std::make_shared<const YBitmap>(YSize{4, 4});
    const std::weak_ptr watched = bitmap;
    // The bitmap is moved in, so the contents hold the only strong references and the weak pointer
    // tells when the last is gone.
    auto original = std::make_unique<YContent>("one", std::move(bitmap));
    YContent copy = *original;
    EXPECT_EQ(&*copy, &**original);
    // Edit separates the copy from the original before the change, but both still refer to one
    // bitmap. That is why it survives the original and goes only when the copy is cleared.
    copy.Edit().SetText("two");
    EXPECT_EQ((*original)->GetText(), "one");
    original.reset();
    EXPECT_FALSE(watched.expired());
    copy.Edit().Clear();
    EXPECT_TRUE(watched.expired() && copy->IsEmpty());
}

TEST_F(Painting, ContentIsEmptyOnlyWithoutAnythingToShowAndMarkupReplacesTheRest) {
    EXPECT_TRUE(YContent("")->IsEmpty());
    EXPECT_FALSE(YContent(YStdIcon(1))->IsEmpty());
    // Empty markup counts as something to show, unlike the empty text above.
    EXPECT_FALSE(YContent::FromMarkup("")->IsEmpty());

    struct Square final : YCustomContent {
        void Paint(YDrawer&, const YRect&) const override {}
        YSize Measure(YDrawer&) const override { return {5, 5}; }
    };
    YContent content("old");
    auto square = std::make_shared<const Square>();
    const std::weak_ptr<const YCustomContent> watched = square;
    // Moved, so that content is the sole owner and watched expires as soon as SetSTML drops the
    // custom part.
    content.Edit().custom = std::move(square);
    content.Edit().SetSTML(YSTML("<b>new</b>"));
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(content->text.has_value());
    EXPECT_NE(content->richText, nullptr);
}

TEST_F(Painting, ATintedMaskTakesItsColoursAlphaOnTopOfItsOwn) {
    // Answers every colour request with green at alpha 0x7F, which is 127 of 255.
    struct HalfGreen final : YTest::PlainStyle {
        YColor GetColor(YStdColor, const YControl*, YDrawState) const override { return YColor(0x7F00FF00); }
    } style;
    auto mask = std::make_shared<YAlphaMask>();
    mask->SetSize({4, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            mask->SetValue(x, y, 255);
    const YContent content = YContent::FromImage(YContentData::TintedMask{mask, YStdColor::Shape});
    // The mask is 255 throughout, so only the colour's alpha and the opacity weaken the green: 127
    // at full opacity, and 127 * 128 / 255, about 63, at 128.
    for (const auto& [opacity, green] : {std::pair{255, 127}, std::pair{128, 63}}) {
        // Editing a copy leaves content as it was for the next round.
        YContent shown = content;
        shown.Edit().imageOpacity = opacity;
        shown.Edit().SetBorders(0, 0);
        YBitmap canvas({4, 4}, YColors::Black);
        YDrawerUsingStyle<YDrawerToYBitmap> drawer(nullptr, style, canvas);
        shown->Paint(drawer, canvas.GetRect());
        EXPECT_NEAR(canvas.GetPixel({2, 2}).Green(), green, 2) << opacity;
        EXPECT_EQ(canvas.GetPixel({2, 2}).Red(), 0);
    }
}

TEST_F(Painting, ContentMeasuresAndPaintsItsImageBesideItsText) {
    const YBitmap red({16, 16}, YColor(0xFFFF0000));
    const YFont& font = window.GetTextFont();
    const int text = font.GetTextWidth("Gain"), line = font.GetLineHeight();
    // The spacing is 4 and the borders 1.
    const YSize beside{16 + 4 + text + 2, std::max(16, line) + 2}, stacked{text + 2, 16 + 4 + line + 2};
    // The point inImage counts from the content's top left corner and lies inside the image. With
    // the image on the left, x = 2 is just past the border of 1; on the right, width - 3 is just
    // before the border at the other end.
    const struct {
        YContent::Arrangement arrangement;
        YSize size;
        YPoint inImage;
    } cases[] = {{YContent::Arrangement::ImageLeft, beside, {2, 8}},
                 {YContent::Arrangement::ImageRight, beside, {beside.width - 3, 8}},
                 {YContent::Arrangement::ImageAbove, stacked, {text / 2, 2}},
                 {YContent::Arrangement::ImageBelow, stacked, {text / 2, stacked.height - 3}}};
    for (const auto& each : cases) {
        YContent content("Gain", &red, each.arrangement);
        // Aligned to the bottom right of the 100 x 100 canvas, the content starts at 100 minus its
        // size. One of 60 x 18 would start at (40, 82), and ImageLeft would be checked at (42,
        // 90).
        content.Edit().alignment = YAlignment::RightBottom;
        YBitmap canvas({100, 100}, YColors::Black);
        YDrawerUsingStyle<YDrawerToYBitmap> drawer(window, canvas);
        EXPECT_EQ(content->MeasureContent(drawer), each.size);
        content->Paint(drawer, canvas.GetRect());
        const YColor pixel = canvas.GetPixel(YPoint{100 - each.size.width, 100 - each.size.height} + each.inImage);
        EXPECT_TRUE(pixel.Red() > 250 && pixel.Green() == 0) << int(each.arrangement);
    }
}

TEST_F(Painting, WrappedTextTakesTheWindowsProportions) {
    YString words;
    for (int count = 0; count < 80; ++count)
        words += "word ";
    auto& text = window.Create<YStaticMultiLine>("text", words);
    text.plasticAdaptSize = true;
    // The text takes the place of the fixture's column as the window's client control, so column
    // must not be used after this.
    window.RemoveLayouts();
    window.SetClientLayoutControl(&text);
    window.SetCurrentSize({800, 400});
    desktop.Open(window);

    YMeasuringDrawer drawer(text);
    // Wrapping never goes below the widest word, here "word", plus a border of 1 on either side.
    EXPECT_EQ(text.GetContent()->GetMinimalSize(drawer).width, text.GetTextFont().GetTextWidth("word") + 2);
    // The height that the text needs at its present width has to fit into the height it got. The
    // two checks below then bound the shape: wider than high, but less than six times as wide.
    EXPECT_LE(text.ComputePlasticExtent(YAxis::X, text.GetWidth()), text.GetHeight());
    EXPECT_GT(text.GetWidth(), text.GetHeight());
    EXPECT_LT(text.GetWidth(), 6 * text.GetHeight());
}

} // namespace
