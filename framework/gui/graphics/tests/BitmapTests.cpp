/*
 * Checks the geometry helpers, bitmaps and alpha masks on tiny inputs whose results can be worked
 * out by hand. Pixels are mostly compared as grids of one channel's levels. Several expected
 * values sit a level or two below the exact result because the integer arithmetic drops fractions,
 * so they pin the rounding too.
 */
#include "GraphicsChecks.h"

#include "gui/graphics/YAlphaMask.h"

namespace {

TEST(Geometry, ScalesToFitAndClipsLines) {
    EXPECT_EQ(ScaleToFit({200, 100}, {50, 50}), (YSize{50, 25}));
    EXPECT_EQ(ScaleToFit({10, 20}, {100, 100}), (YSize{50, 100}));
    // An empty limit means no scaling.
    EXPECT_EQ(ScaleToFit({20, 10}, {}), (YSize{20, 10}));

    // The line is y = x - 5, so it enters at (5, 0) and leaves at (10, 5). The ends come back
    // exchanged.
    YPoint a{25, 20}, b{-5, -10};
    ASSERT_TRUE(ClipLineToRect({0, 0, 10, 10}, a, b));
    EXPECT_EQ((YRect{a.x, a.y, b.x, b.y}), (YRect{5, 0, 10, 5}));
    // The bounding boxes overlap, but at x = 0 the line is already at y = 14, below the rectangle.
    YPointF pastTheCorner{-5, 8}, below{5, 20};
    EXPECT_FALSE(ClipLineToRectF({0, 0, 10, 10}, pastTheCorner, below));
}

TEST(Bitmap, CreateKeepsABitmapOfThatSizeAndRefusesAbsurdOnes) {
    YBitmap bitmap({3, 2}, YColors::White);
    bitmap.Create({3, 2});
    EXPECT_EQ(bitmap.GetPixel({2, 1}), YColors::White);
    bitmap.SetClipRect({-5, 1, 100, 100});
    EXPECT_EQ(bitmap.GetClipRect(), (YRect{0, 1, 2, 1}));
    bitmap.Create({0, 2});
    EXPECT_EQ(bitmap.GetSize(), YSize());
    // The product is 2^32, which would wrap to 0 in 32 bits.
    EXPECT_THROW(bitmap.Create({65536, 65536}), YException);
}

TEST(Bitmap, AnIndexedBitmapServesAsSourceAndAsTarget) {
    YBitmap indexed;
    indexed.CreateIndexed({2, 2}, {YColor(0xFF00000A), YColor(0xFF000014)}, {0, 1, 1, 1});
    // Inverting turns the levels 10 and 20 into 245 and 235; the flip then swaps the rows. The
    // bitmap must still be indexed after all three changes.
    indexed.InvertColors();
    indexed.FlipVertically();
    indexed.AdjustContrastBrightness(0, 0);
    ASSERT_TRUE(indexed.IsIndexed());
    const YBitmap copy = Drawn({2, 2}, [&](YDrawer& d) { d.BitBlt({0, 0, 1, 1}, indexed, {}, 255, YColorOp::Copy); });
    EXPECT_EQ(LevelsOf(copy, &YColor::Blue), (Levels{{235, 235}, {245, 235}}));

    // Three pixels share one palette entry, yet only the one drawn on may turn black.
    YDrawerToYBitmap(indexed).SetPixel({1, 1}, YColors::Black);
    indexed.SetAlpha(7);
    EXPECT_EQ(LevelsOf(indexed, &YColor::Blue), (Levels{{235, 235}, {245, 0}}));
}

TEST(Bitmap, Recolours) {
    const auto after = [](const std::function<void(YBitmap&)>& change) {
        YBitmap bitmap({1, 1}, YColor(0x80C86464));
        change(bitmap);
        return bitmap.GetPixel({});
    };
    EXPECT_EQ(after([](YBitmap& b) { b.Colorize(YColor(0xFF00FF00)); }), YColor(0x8063C763));
    EXPECT_EQ(after([](YBitmap& b) { b.Tint(YColor(0xFFFF0000)); }), YColor(0x80C70000));
    EXPECT_EQ(after([](YBitmap& b) { b.AdjustSaturation(-10, 0); }), YColor(0x80C8C8C8));
    EXPECT_EQ(after([](YBitmap& b) { b.AdjustContrastBrightness(510, 5); }), YColor(0x80FF4E4E));
    // The span runs backwards and past both ends of the bitmap. Its colour multiplies the pixel,
    // and 9 replaces the alpha.
    EXPECT_EQ(after([](YBitmap& b) { b.HorizontalSpanWithAlpha(5, 0, -5, YColor(0xFF80FF00), 9); }),
              YColor(0x09636300));
    EXPECT_EQ(after([](YBitmap& b) { b = b.CreatePremultipliedCopy(); }), YColor(0x80643232));
    EXPECT_EQ(YBitmap({1, 1}, YColors::White).CreatePremultipliedCopy().GetPixel({}), YColor(0xFFFEFEFE));
}

TEST(Bitmap, BlursSamplesResizesAndScrolls) {
    YBitmap bitmap = BitmapOf({{0, 40, 0}, {80, 255, 120}, {0, 160, 0}});
    bitmap.Blur(1);
    EXPECT_EQ(LevelsOf(bitmap), (Levels{{0, 40, 0}, {80, 99, 120}, {0, 160, 0}}));
    // Source and target overlap: the centre's 99 must reach the corner before the centre itself is
    // overwritten with 0.
    bitmap.CopyBlit({1, 1, 2, 2}, bitmap, {});
    EXPECT_EQ(LevelsOf(bitmap), (Levels{{0, 40, 0}, {80, 0, 40}, {0, 80, 99}}));

    EXPECT_EQ(BitmapOf({{0, 100, 200, 0}}).SampleBilinear(1.5f, 0).Red(), 148);
    EXPECT_EQ(BitmapOf({{100}, {200}}).SampleBilinear(7, 0.5f).Red(), 149);
    YBitmap ramp = BitmapOf({{0, 255}});
    ramp.Resize({3, 2});
    EXPECT_EQ(LevelsOf(ramp), (Levels{{0, 125, 253}, {0, 125, 253}}));
}

TEST(AlphaMask, FindsRunsAcrossSectorsAndBlitsOnlyThem) {
    YAlphaMask mask;
    mask.SetSize({20, 2});
    // x = 20 lies outside the mask and must be ignored.
    for (const auto& [x, value] : {std::pair{15, 5}, {16, 200}, {18, 7}, {20, 9}})
        mask.SetValue(x, 1, uint8_t(value));
    // The threshold is inclusive: 7 is found, 5 is not.
    EXPECT_EQ(mask.CreateRegion(7), (std::vector<YRect>{{16, 1, 16, 1}, {18, 1, 18, 1}}));
    EXPECT_EQ(mask.CreateRegion(0), (std::vector<YRect>{{0, 0, 19, 0}, {0, 1, 19, 1}}));

    const auto stamped = [&] {
        YBitmap target = BitmapOf({{1, 1, 1, 1, 1}});
        YDrawerToYBitmap(target).BlendBlt({-1, 0, 4, 0}, mask, {15, 1}, YColors::White, YColorOp::Copy);
        return LevelsOf(target)[0];
    };
    EXPECT_EQ(stamped(), (std::vector{200, 0, 7, 0, 1}));
    // Without the span list `Copy` also writes the mask's zeros; with it those pixels keep their
    // 1. The last pixel lies beyond the mask in both cases.
    mask.BuildSpanList();
    EXPECT_EQ(stamped(), (std::vector{200, 1, 7, 1, 1}));

    YBitmap bitmap;
    mask.ToBitmap(bitmap, YColor(0x7F123456));
    EXPECT_EQ(bitmap.GetPixel({16, 1}), YColor(0x64123456));
}

} // namespace
