/*
 * Draws lines, rectangles, circles, polygons and fills on tiny bitmaps and compares each pixel
 * with a picture written out in the test. Coverage reads the alpha that copied white leaves
 * behind, which shows how strongly a pixel was painted. Hits adds one step of blue per drawing,
 * which shows gaps and pixels painted twice. Both start from the transparent bitmap that Drawn
 * provides, so an untouched pixel reads as zero.
 */
#include "GraphicsChecks.h"

namespace {

// Copying white stores each pixel's coverage as its alpha.
constexpr YColor kInk = YColors::White;
constexpr YColorOp kPlain = YColorOp::Copy;

Levels Coverage(YSize size, const std::function<void(YDrawer&)>& draw) {
    return LevelsOf(Drawn(size, draw));
}

/// The shape as text: how often each pixel was drawn.
std::vector<std::string> Hits(YSize size, const std::function<void(YDrawer&, YColor, YColorOp)>& draw) {
    std::vector<std::string> rows;
    // The colour has blue 1 and nothing else, and the adding operation raises that by one for each
    // time a pixel is painted. A pixel painted twice would show as 2; counts above 9 would leave
    // the digits.
    const YBitmap counts = Drawn(size, [&](YDrawer& d) { draw(d, YColor(1), YColorOp::AddAndOverflow); });
    for (const auto& row : LevelsOf(counts, &YColor::Blue)) {
        rows.emplace_back();
        for (const int count : row)
            rows.back() += count > 0 ? char('0' + count) : '.';
    }
    return rows;
}

using Rows = std::vector<std::string>;

TEST(Lines, ShareCoverageBetweenNeighbours) {
    const auto line = [](YSize size, YPoint from, YPoint to) {
        return Coverage(size, [=](YDrawer& d) { d.PolyLine(std::array{from, to}, kInk, kPlain); });
    };
    // The line falls a quarter row per column and splits 255 between the two rows it passes:
    // column 1 gets 191 + 64, column 2 gets 128 + 127. Drawing from right to left gives the same
    // split.
    EXPECT_EQ(line({5, 2}, {4, 1}, {0, 0}), (Levels{{255, 191, 128, 64, 0}, {0, 64, 127, 191, 255}}));
    EXPECT_EQ(line({2, 4}, {0, 3}, {1, 0}), (Levels{{0, 255}, {85, 170}, {170, 85}, {255, 0}}));
    EXPECT_EQ(line({2, 2}, {-9, -9}, {9, 9}), (Levels{{255, 0}, {0, 255}}));
    // A line whose two ends coincide paints nothing, not even a dot.
    EXPECT_EQ(line({1, 1}, {0, 0}, {0, 0}), (Levels{{0}}));

    const auto lineF = [](YSize size, YPointF from, YPointF to) {
        return Coverage(size, [=](YDrawer& d) { d.PolyLineF(std::array{from, to}, kInk, kPlain); });
    };
    EXPECT_EQ(lineF({4, 2}, {2.5, 0}, {0.5, 0}), (Levels{{128, 128, 128, 127}, {0, 0, 0, 0}}));
    // A quarter of the way from column 0 to column 1 the split is 192 to 63. Row 0 lies above the
    // end at y = 1 and stays empty.
    EXPECT_EQ(lineF({2, 3}, {0.25, 9}, {0.25, 1}), (Levels{{0, 0}, {192, 63}, {192, 63}}));
}

TEST(Lines, KeepTheirCurrentPoints) {
    YBitmap bitmap({4, 1});
    YDrawerToYBitmap drawer(bitmap);
    drawer.MoveTo({-5, -5});
    drawer.LineTo({0, -5}, kInk);
    drawer.LineTo({9, 9}, kInk, YColorOp::None);
    drawer.PolyLine({}, kInk);
    drawer.MoveToF({3, 3});
    // Only the first LineTo moved the point. A line with YColorOp::None, an empty polyline and
    // MoveToF leave it alone, the last because points with fractions are kept separately. The
    // bitmap and its drawer share this point.
    EXPECT_EQ(bitmap.GetCurrentPoint(), (YPoint{0, -5}));
    EXPECT_TRUE(InkOf(bitmap).IsEmpty());

    bitmap.MoveTo({});
    bitmap.LineToWithAlpha({2, 0}, YColors::Black, 77);
    // Changes the colour and keeps the alpha of the line before it, so the fourth pixel stays at
    // alpha 0. The blue levels 255 and 128 arrive one step lower, as 254 and 127.
    bitmap.CheckerLine({0, 0}, {3, 0}, YColor(0xFF0000FF), YColor(0xFF000080));
    EXPECT_EQ(LevelsOf(bitmap), (Levels{{77, 77, 77, 0}}));
    EXPECT_EQ(LevelsOf(bitmap, &YColor::Blue), (Levels{{254, 127, 254, 127}}));
}

TEST(Rectangles, DrawEachPixelOnce) {
    EXPECT_EQ(Hits({5, 3},
                   [](YDrawer& d, YColor c, YColorOp op) {
                       d.Rectangle({1, 0, 4, 2}, c, op);
                   }),
              (Rows{".1111", ".1..1", ".1111"}));
    EXPECT_EQ(Hits({8, 7},
                   [](YDrawer& d, YColor c, YColorOp op) {
                       // The radius is far larger than the rectangle allows, yet only the four
                       // corner pixels stay empty and no pixel is painted twice where the rounded
                       // parts meet.
                       d.FillRoundRectangle({0, 0, 7, 6}, 99, c, op);
                   }),
              (Rows{".111111.", "11111111", "11111111", "11111111", "11111111", "11111111", ".111111."}));
}

TEST(Rectangles, HaveSmoothCorners) {
    const Levels outline = Coverage({13, 9}, [](YDrawer& d) { d.RoundRectangle({0, 0, 12, 8}, 3, kInk, kPlain); });
    const Levels filled = Coverage({13, 9}, [](YDrawer& d) { d.FillRoundRectangle({0, 0, 12, 8}, 3, kInk, kPlain); });
    const Levels outlineCorner{{0, 60, 211, 255, 255}, {60, 195, 44, 0, 0}, {211, 44, 0, 0, 0}, {255, 0, 0, 0, 0}};
    const Levels filledCorner{
        {0, 100, 213, 255, 255}, {100, 255, 255, 255, 255}, {213, 255, 255, 255, 255}, {255, 255, 255, 255, 255}};
    for (size_t y = 0; y < 9; ++y) {
        for (size_t x = 0; x < 13; ++x) {
            // Folds the four corners onto one table, whose last row and column stand for the
            // straight parts. Pixel {11, 7} gives row min(7, 1, 3) = 1 and column min(11, 1, 4) =
            // 1, so 195 in the outline and 255 in the filled shape.
            const size_t row = std::min({y, 8 - y, size_t(3)}), column = std::min({x, 12 - x, size_t(4)});
            ASSERT_EQ(outline[y][x], outlineCorner[row][column]) << x << ',' << y;
            ASSERT_EQ(filled[y][x], filledCorner[row][column]) << x << ',' << y;
        }
    }
}

TEST(Circles, HaveSmoothEdges) {
    // The centre is the top left pixel, so one quarter is visible. In row 1 the edge lies at the
    // root of 25 - 1, about 4.9, which gives 26 to column 4 and 229 to column 5.
    EXPECT_EQ(Coverage({6, 6}, [](YDrawer& d) { d.Circle({}, 5, kInk, kPlain); }), (Levels{{0, 0, 0, 0, 0, 255},
                                                                                           {0, 0, 0, 0, 26, 229},
                                                                                           {0, 0, 0, 0, 107, 148},
                                                                                           {0, 0, 0, 0, 255, 0},
                                                                                           {0, 26, 107, 255, 0, 0},
                                                                                           {255, 229, 148, 0, 0, 0}}));
    EXPECT_EQ(Coverage({3, 3},
                       [](YDrawer& d) {
                           d.Circle({2, 2}, 2, kInk, kPlain);
                       }),
              (Levels{{0, 186, 255}, {186, 69, 0}, {255, 0, 0}}));
    EXPECT_EQ(
        Coverage({5, 4},
                 [](YDrawer& d) {
                     d.FillCircle({2, 2}, 2, kInk, kPlain);
                 }),
        (Levels{
            {0, 194, 255, 194, 0}, {194, 255, 255, 255, 194}, {255, 255, 255, 255, 255}, {194, 255, 255, 255, 194}}));
}

TEST(Polygons, IncludeTheirOutlineAndLeaveNotchesOpen) {
    // The edges count as part of the shape, so the triangle's base from 0 to 6 fills seven pixels.
    // The fourth case begins two billion rows above the bitmap and must still fill its two visible
    // rows. Two points make a line that is painted once, not once in each direction, and no points
    // paint nothing.
    const std::pair<std::vector<YPoint>, Rows> cases[] = {
        {{{3, 0}, {0, 3}, {6, 3}}, {"...1...", "..111..", ".11111.", "1111111"}},
        {{{0, 0}, {3, 2}, {6, 0}, {6, 3}, {0, 3}}, {"1.....1", "11...11", "1111111", "1111111"}},
        {{{0, 0}, {1, 0}, {1, 2}, {5, 2}, {5, 0}, {6, 0}, {6, 3}, {0, 3}},
         {"11...11", "11...11", "11...11", "1111111"}},
        {{{1, -2'000'000'000}, {2, -2'000'000'000}, {2, 1}, {1, 1}}, {".11....", ".11....", ".......", "......."}},
        {{{0, 0}, {3, 3}}, {"1......", ".1.....", "..1....", "...1..."}},
        {{}, Rows(4, ".......")},
    };
    for (const auto& polygon : cases)
        EXPECT_EQ(Hits({7, 4}, [&](YDrawer& d, YColor c, YColorOp op) { d.FillPolygon(polygon.first, c, op); }),
                  polygon.second);
}

TEST(Fills, OnlyAnOpaqueColourReplacesTheAlpha) {
    EXPECT_EQ(Coverage({2, 1},
                       [](YDrawer& d) {
                           d.FillRectangle({0, 0, 0, 0}, kInk);
                           // Alpha 254 already counts as blending, which leaves the alpha of the
                           // target at 0, while the opaque fill above stores 255.
                           d.FillRectangle({1, 0, 1, 0}, kInk.WithAlpha(254));
                       }),
              (Levels{{255, 0}}));
}

TEST(Fills, GradientsRunOverTheWholeRectangleHoweverItIsClipped) {
    using enum YGradientDirection;
    EXPECT_EQ(Coverage({3, 2},
                       [](YDrawer& d) {
                           // Column -1 is the start of the gradient though it is clipped away, so
                           // column 0 is a third of the way along and reads 84, not 0.
                           d.FillRectangleGradient({-1, 0, 2, 1}, {}, kInk, Across, kPlain);
                       }),
              (Levels{{84, 169, 254}, {84, 169, 254}}));
    EXPECT_EQ(Coverage({1, 5},
                       [](YDrawer& d) {
                           // Five rows split into three that rise (0, 126, 254) and two that fall
                           // (254, 0), so the peak appears twice.
                           d.FillMirroredGradient({0, 0, 0, 4}, {}, kInk, Down, kPlain);
                       }),
              (Levels{{0}, {126}, {254}, {254}, {0}}));
}

TEST(Fills, ASelectionIsAFaintAreaWithASolidOutline) {
    YBitmap bitmap({3, 3}, YColors::White);
    // The corners are given in reverse order and still cover the whole bitmap. The inner 204 is
    // 255 * 0.8, one fifth of the way from white to the outline's 0.
    YDrawerToYBitmap(bitmap).DrawSelectionRect({2, 2, 0, 0}, YStdColor::Shape);
    EXPECT_EQ(LevelsOf(bitmap, &YColor::Red), (Levels{{0, 0, 0}, {0, 204, 0}, {0, 0, 0}}));
}

} // namespace
