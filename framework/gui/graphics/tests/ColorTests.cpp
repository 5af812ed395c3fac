/*
 * Pins colour conversions and the exact result of each pixel operation. The operations are reached
 * through different drawing calls, which must agree with one table, and alpha blending in long
 * runs is compared with the same blend done one pixel at a time. Inputs that should have no effect
 * are checked last.
 */
#include "GraphicsChecks.h"

#include "gui/graphics/YAlphaMask.h"

namespace {

TEST(Color, HexTextIsRedGreenBlueAlpha) {
    // The text ends with alpha, while `argb` keeps it in the top byte.
    EXPECT_EQ(YColor::FromHexString("A1b2C3D4").argb, 0xD4A1B2C3);
    // With seven digits the last six are the colour, and it is opaque.
    EXPECT_EQ(YColor::FromHexString("ABCDEF1").argb, 0xFFBCDEF1);
    EXPECT_EQ(YColor::FromHexString(""), YColors::Black);
    EXPECT_EQ(YColor(0x0400B2C3).ToHexString(), "00B2C304");
}

TEST(Color, ConvertsToAndFromHSV) {
    EXPECT_EQ(YColor(0x0000FF).GetHSV(), (YHSV{170, 255, 255}));
    EXPECT_EQ(YColor(0xFF00FF).GetHSV(), (YHSV{214, 255, 255}));
    EXPECT_EQ(YColor(0x707070).GetHSV(), (YHSV{0, 0, 0x70}));

    // One colour from each sixth of the hue circle.
    const uint32_t circle[] = {0xCC8066, 0xB3CC66, 0x66CC80, 0x66B3CC, 0x8066CC, 0xCC66B3};
    // A quarter into each sixth, with saturation 0.5 and value 0.8, the channels are 204, 102 and
    // one between: 102 + 0.25 * 102 = 127.5 or 102 + 0.75 * 102 = 178.5.
    for (int sector = 0; sector < 6; ++sector) {
        const YColor expected = YColor(circle[sector]).WithAlpha(9);
        YColor exact = YColor().WithAlpha(9), coarse = exact;
        exact.SetHSVFloat((float(sector) + 0.25f) / 6, 0.5f, 0.8f);
        coarse.SetHSV(expected.GetHSV());
        for (const auto channel : {&YColor::Red, &YColor::Green, &YColor::Blue, &YColor::Alpha}) {
            EXPECT_NEAR((exact.*channel)(), (expected.*channel)(), 1) << sector;
            // One step of a hue stored in a byte moves a channel by about 6 * 102 / 255 = 2.4
            // levels here, hence the wider tolerance.
            EXPECT_NEAR((coarse.*channel)(), (expected.*channel)(), 4) << sector;
        }
    }
    // A hue of 1 lies past the last sixth and leaves the colour as it was.
    YColor kept(0x123456);
    kept.SetHSVFloat(1, 1, 1);
    EXPECT_EQ(kept.argb, 0x123456u);
}

/// Blits, masks and fills must agree on each operation, in the vectorised body of a row and in its tail.
TEST(ColorOp, EveryOperationGivesItsExactPixel) {
    struct Case {
        const char* name;
        uint32_t translucent, ontoTransparentBlack;
    };
    // Two rows show how to read the table. "Copy" stores the colour itself with alpha 0xC0 scaled
    // by 200, which gives 0x96. "AddAndOverflow" wraps instead of saturating: green 120 + 180 =
    // 300 becomes 44, or 0x2C.
    const Case cases[] = {
        {"Alphablend", 0x406F9A64, 0x00FE007F},
        {"Modulate", 0x40686316, 0x00000000},
        {"Copy", 0x9632B496, 0xFFFF0080},
        {"Overlay", 0xD66F9A64, 0xFFFF0080},
        {"Color", 0x4063A668, 0x00000000},
        {"Invert", 0x40728090, 0x00FEFEFE},
        {"Add", 0x40E5E276, 0x00FF0080},
        {"Subtract", 0x40AB0E00, 0x00000000},
        {"Lighten", 0x40FF9926, 0x00FFFFFF},
        {"Darken", 0x409C5D17, 0x00000000},
        {"Difference", 0x40525452, 0x00FE007F},
        {"IncContrast", 0x40E7640C, 0x00000000},
        {"DecContrast", 0x40A47935, 0x00007E3F},
        {"LightenByContrast", 0x40E1CD2D, 0x00FF0000},
        {"DarkenByContrast", 0x40975B00, 0x00000000},
        {"AddAndOverflow", 0x40FA2CB4, 0x00FF0080},
    };
    // 37 is not a multiple of 2, 4, 8 or 16, so a vectorised row has pixels left over.
    constexpr YSize kRow{37, 1};
    constexpr YRect kRect = YRect::FromSize(kRow);
    const YColor under(0x40C8781E), color(0xC032B496), opaque(0xFFFF0080);
    YAlphaMask mask;
    // Gives the mask the value 200 throughout, to match the opacity of 200 passed to `PatBlt`.
    YBitmap(kRow, YColor().WithAlpha(200)).ToAlphaMask(mask);

    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const YColorOp op = ParseColorOp(expected.name);
        YBitmap tiled(kRow, under), masked(kRow, under), filled(kRow);
        YDrawerToYBitmap(tiled).PatBlt(kRect, YBitmap(kRow, color), kRect, 200, op);
        YDrawerToYBitmap(masked).BlendBlt(kRect, mask, {}, color, op);
        YDrawerToYBitmap(filled).FillRoundRectangle(kRect, 0, opaque, op);
        for (const YPoint point : {kRect.TopLeft(), kRect.BottomRight()}) {
            EXPECT_EQ(tiled.GetPixel(point), YColor(expected.translucent));
            EXPECT_EQ(masked.GetPixel(point), YColor(expected.translucent));
            EXPECT_EQ(filled.GetPixel(point), YColor(expected.ontoTransparentBlack));
        }
    }
    EXPECT_EQ(FailureOf([] { ParseColorOp("Blur"); }), "Invalid YColorOp identifier to parse (Blur).");
}

TEST(ColorOp, AlphablendIsTheSameInRunsAsPixelByPixel) {
    YBitmap source({256, 1}), under({256, 1});
    for (int x = 0; x < 256; ++x) {
        // Alpha takes each value from 0 to 255 once; the multiplications spread the colours so
        // that neighbours differ.
        source.EditRow(0)[x] = YColor(uint32_t(x) * 2654435761u).WithAlpha(x);
        under.EditRow(0)[x] = YColor(~(uint32_t(x) * 40503u * 65599u));
    }
    for (const int opacity : {0, 1, 128, 255}) {
        YBitmap inRuns = under, singly = under;
        YDrawerToYBitmap(inRuns).BitBlt(under.GetRect(), source, {}, opacity);
        for (int x = 0; x < 256; ++x)
            YDrawerToYBitmap(singly).BitBlt({x, 0, x, 0}, source, {x, 0}, opacity);
        EXPECT_TRUE(std::ranges::equal(inRuns.GetPixels(), singly.GetPixels())) << opacity;
    }
}

TEST(ColorOp, TransparentPixelsAndUnknownOperationsLeaveNoTrace) {
    const YColor under(0xFFC8781E);
    YBitmap target({9, 1}, under);
    YDrawerToYBitmap drawer(target);
    drawer.BitBlt(target.GetRect(), YBitmap({9, 1}, YColors::White.WithAlpha(0)), {});
    // Values on either side of the valid operations; a fill with them must change nothing.
    for (const int op : {0, 17, -1})
        drawer.FillRectangle(target.GetRect(), YColors::White, YColorOp(op));
    EXPECT_EQ(std::ranges::count(target.GetPixels(), under), 9);
}

} // namespace
