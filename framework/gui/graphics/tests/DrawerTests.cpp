/*
 * Draws bitmaps, text and shapes through YDrawer into small in-memory bitmaps and compares what
 * arrives there with worked-out pictures. A test passes a lambda to Drawn, which runs it on a
 * transparent bitmap, and then looks at rounded blue levels through Tens or at the box of changed
 * pixels through InkOf. The later tests share a fixture whose list of closures reads the fixture's
 * fields at the moment of the call, so a test changes the fields and runs the same list again. The
 * order of that list matters, because one test drops its last entry.
 */
#include "GraphicsChecks.h"

#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YFont.h"
#include "tests/support/AllocationCounter.h"

#include <cmath>
#include <random>

namespace {

constexpr YColorOp kCopy = YColorOp::Copy;

/// The blue levels in tens, which hides the two steps that resampling loses.
Levels Tens(YSize size, const std::function<void(YDrawer&)>& draw) {
    // Adding 5 before dividing rounds to the nearest ten: 28 gives 33 / 10 = 3, the same as 30.
    // Levels 25 to 34 share one result, so neighbours in NinePixels, at least 20 apart, stay
    // distinct.
    Levels levels = LevelsOf(Drawn(size, draw), &YColor::Blue);
    for (auto& row : levels)
        for (int& level : row)
            level = (level + 5) / 10;
    return levels;
}

const YBitmap& NinePixels() {
    static const YBitmap bitmap = BitmapOf({{10, 30, 50}, {70, 90, 110}, {130, 150, 170}});
    return bitmap;
}

TEST(Blits, ClipToTargetAndSourceTogether) {
    EXPECT_EQ(Tens({4, 2},
                   [](YDrawer& d) {
                       // Target column -1 pairs with source column 0 and target row 0 with source
                       // row -1. Target pixel {0, 1} therefore shows source pixel {1, 0}, level
                       // 30, and the row above stays blank because its source row does not exist.
                       // The 0 before kCopy does not weaken the copied levels.
                       d.BitBlt({-1, 0, 9, 9}, NinePixels(), {0, -1}, 0, kCopy);
                   }),
              (Levels{{0, 0, 0, 0}, {3, 5, 0, 0}}));
    EXPECT_EQ(Tens({4, 1},
                   [](YDrawer& d) {
                       // Nine target columns span source columns 1 to 5, end to end, so one step
                       // is (5 - 1) / (7 + 1) = 0.5. Column 0 samples 1.5, halfway between 30 and
                       // 50, which gives 4; column 1 samples 2 and gives 5. Column 2 would need
                       // 2.5, past the last source column, and stays blank.
                       d.StretchBlt({-1, 0, 7, 0}, NinePixels(), {1, 0, 5, 0}, 255, kCopy);
                   }),
              (Levels{{4, 5, 0, 0}}));
}

/// A view of a drawer builds these from plain blits, and must get the same picture.
TEST(Blits, PatternsStayAnchoredToTheUnclippedCorner) {
    // The rectangle starts at {-1, -1}, so the first visible pixel is already one step into the
    // picture. A tiled direction shows source index 1 there, a stretched one index 0.5, as two
    // source steps cover four target steps. For HPattern this makes 10 + 20 + 0.5 * 60 = 60, the 6
    // in its first row.
    const std::pair<YBitmapFill, Levels> cases[] = {
        {YBitmapFill::Stretch, {{5, 6, 7, 8}, {8, 9, 10, 11}, {11, 12, 13, 14}, {14, 15, 16, 17}}},
        {YBitmapFill::Pattern, {{9, 11, 7, 9}, {15, 17, 13, 15}, {3, 5, 1, 3}, {9, 11, 7, 9}}},
        {YBitmapFill::HPattern, {{6, 8, 4, 6}, {9, 11, 7, 9}, {12, 14, 10, 12}, {15, 17, 13, 15}}},
        {YBitmapFill::VPattern, {{8, 9, 10, 11}, {14, 15, 16, 17}, {2, 3, 4, 5}, {8, 9, 10, 11}}},
    };
    for (const auto& fill : cases) {
        const auto draw = [&](YDrawer& d, const YRect& rect) {
            d.DrawBitmapLayout(rect, NinePixels(), {0, 0, 2, 2}, fill.first, 255, kCopy);
        };
        EXPECT_EQ(Tens({4, 4}, [&](YDrawer& d) { draw(d, {-1, -1, 3, 3}); }), fill.second);
        EXPECT_EQ(Tens({4, 4},
                       [&](YDrawer& d) {
                           // Moving the origin to {-1, -1} turns the view's {0, 0, 4, 4} into the
                           // {-1, -1, 3, 3} of the direct call, so one expected picture serves
                           // both.
                           YDrawer view(d, {-1, -1});
                           draw(view, {0, 0, 4, 4});
                       }),
                  fill.second);
    }
    EXPECT_EQ(FailureOf([] { YDrawer().DrawBitmapLayout({}, NinePixels(), {}, YBitmapFill(4)); }),
              "Invalid bitmap layout flags specified for processing.");
}

TEST(Blits, FramesKeepTheirCorners) {
    const auto frame = [](YSize size, YSize border) {
        return Tens(size, [=](YDrawer& d) {
            using enum YBitmapFill;
            d.DrawBitmapBordered(YRect::FromSize(size), NinePixels(), {0, 0, 2, 2}, border, Stretch, Pattern, Stretch,
                                 255, kCopy);
        });
    };
    EXPECT_EQ(frame({5, 4}, {1, 1}),
              (Levels{{1, 3, 3, 3, 5}, {7, 9, 9, 9, 11}, {7, 9, 9, 9, 11}, {13, 15, 15, 15, 17}}));
    // With no top or bottom border the middle band takes in all three source rows. Stretched over
    // two target rows it shows the first and the last, hence 1 and then 13.
    EXPECT_EQ(frame({4, 2}, {1, 0}), (Levels{{1, 3, 3, 5}, {13, 15, 15, 17}}));
}

TEST(Blits, PlacedBitmapsShrinkButNeverGrow) {
    const YBitmap source({11, 11}, YColors::White);
    const auto placed = [&](const YRect& rect, YPlacement placement) {
        return InkOf(
            Drawn({101, 21}, [&](YDrawer& d) { d.DrawBitmapPlaced(rect, source, source.GetRect(), placement); }));
    };
    using enum YPlacement;
    // Rectangles include their right and bottom edges, so this one is 101 wide and the 11 pixel
    // source leaves 90 columns, 45 on either side.
    EXPECT_EQ(placed({0, 0, 100, 20}, Center), (YRect{45, 5, 55, 15}));
    EXPECT_EQ(placed({0, 0, 100, 20}, Right | Top), (YRect{90, 0, 100, 10}));
    // Only 6 columns are available, so the 11 x 11 source shrinks to 6 x 6 with its proportions
    // kept and sits in rows 15 to 20. FillHeight below gives up the proportions and covers all 21
    // rows.
    EXPECT_EQ(placed({0, 0, 5, 20}, Bottom), (YRect{0, 15, 5, 20}));
    EXPECT_EQ(placed({0, 0, 5, 20}, FillHeight), (YRect{0, 0, 5, 20}));
}

TEST(Drawer, AViewAndAGuardTranslateAndRestoreTheClip) {
    YBitmap bitmap({300, 100}, YColors::White);
    YDrawerToYBitmap drawer(bitmap);
    YDrawer view(drawer, {40, 20});
    EXPECT_EQ(view.GetWidth(), 260);
    {
        // Guards nest by intersection: {0, 0, 9, 9} and {5, 5, 50, 50} leave {5, 5, 9, 9}, which
        // the parent drawer reports moved by {40, 20}. They are destroyed in reverse order, so the
        // inner one puts back the outer clip before the outer one puts back the original.
        const YClipGuard outer(view, {0, 0, 9, 9}), inner(view, {5, 5, 50, 50});
        EXPECT_EQ(drawer.GetClipRect(), (YRect{45, 25, 49, 29}));
        EXPECT_EQ(view.GetPixel({9, 9}), YColors::White);
        // The bitmap is white here too, but a read outside the clip yields black.
        EXPECT_EQ(view.GetPixel({10, 9}), YColors::Black);
    }
    EXPECT_EQ(view.GetClipRect(), (YRect{-40, -20, 259, 79}));
}

/// Every primitive, given `rect` and `part` for whatever coordinates it takes.
class EveryPrimitive : public testing::Test {
protected:
    using Primitive = std::function<void(YDrawer&)>;

    EveryPrimitive() { source.ToAlphaMask(mask); }

    // The closures capture `this`, not the values, so one list follows later changes to the
    // fields. FillPolygon has to stay last, since the allocation test removes it with pop_back.
    std::vector<Primitive> List() {
        const auto layout = [this](YBitmapFill fill) {
            return [this, fill](YDrawer& d) {
                d.DrawBitmapBordered(rect, source, part, {radius, 1}, fill, fill, fill, 200, op);
            };
        };
        const auto corners = [this] { return std::array{rect.TopLeft(), part.BottomRight(), rect.BottomRight()}; };
        return {
            [this](YDrawer& d) { d.BitBlt(rect, source, part.TopLeft(), 200, op); },
            [this](YDrawer& d) { d.BlendBlt(rect, mask, part.TopLeft(), color, op); },
            [this](YDrawer& d) { d.PatBlt(rect, source, part, 200, op); },
            [this](YDrawer& d) { d.StretchBlt(rect, source, part, 200, op); },
            layout(YBitmapFill::HPattern),
            layout(YBitmapFill::VPattern),
            [this](YDrawer& d) { d.DrawBitmapPlaced(rect, source, part, YPlacement::Center, 200, op); },
            [this](YDrawer& d) { d.AlignedTextOut(font, rect, text, YTextFlags(radius & 31), color); },
            [this](YDrawer& d) { d.Rectangle(rect, color, op); },
            [this](YDrawer& d) { d.FillRectangle(rect, color, op); },
            [this](YDrawer& d) { d.FillMirroredGradient(rect, color, {}, YGradientDirection(1 + (radius & 1)), op); },
            [this](YDrawer& d) { d.RoundRectangle(rect, radius, color, op); },
            [this](YDrawer& d) { d.FillRoundRectangle(rect, radius, color, op); },
            [this](YDrawer& d) { d.Circle(rect.TopLeft(), radius, color, op); },
            [this](YDrawer& d) { d.FillCircle(rect.TopLeft(), radius, color, op); },
            [this](YDrawer& d) { d.SetPixel(rect.TopLeft(), color); },
            [this](YDrawer& d) {
                // The additions are done in double, so a right edge of INT_MAX does not overflow,
                // and `stray` can turn the first point's y into infinity or NaN.
                d.PolyLineF(std::array{YPointF{double(rect.left), rect.top * stray},
                                       YPointF{rect.right + 0.5, double(rect.bottom)}},
                            color, op);
            },
            [this, corners](YDrawer& d) { d.PolyLine(corners(), color, op); },
            [this, corners](YDrawer& d) { d.FillPolygon(corners(), color, op); },
        };
    }

    const YBitmap source{{9, 7}, YColor(0xC0808080)};
    YAlphaMask mask;
    const YFont font{12};
    const YString text = "Two words\nand more";
    const YColor color{0xE0FFC080};
    YRect rect{3, 4, 22, 19}, part{1, 1, 6, 5};
    int radius = 2;
    double stray = 1;
    YColorOp op = kCopy;
};

TEST_F(EveryPrimitive, TouchesOnlyTheClipAreaWhateverItIsGiven) {
    std::mt19937 random(1);
    // About one value in five is extreme; the rest run from -8 to 31 and so fall on and around the
    // 24 x 22 bitmap. The cast to int comes before the subtraction because the generator's result
    // is unsigned and would wrap below zero.
    const auto coordinate = [&] {
        constexpr int kFar[] = {INT_MIN, INT_MIN + 1, -1'000'000, -9000, 9000, 1'000'000, INT_MAX - 1, INT_MAX};
        return random() % 5 == 0 ? kFar[random() % std::size(kFar)] : int(random() % 40) - 8;
    };
    const double strays[] = {1, 1, 0.37, 1e300, INFINITY, NAN};
    const std::vector<Primitive> primitives = List();
    for (int round = 0; round < 1500; ++round) {
        // Braced lists are evaluated from left to right, so with the fixed seed a failing round
        // number leads back to the same input.
        rect = {coordinate(), coordinate(), coordinate(), coordinate()};
        part = {coordinate(), coordinate(), coordinate(), coordinate()};
        radius = coordinate();
        stray = strays[random() % std::size(strays)];
        op = YColorOp(random() % kColorOpCount);
        const YRect clip =
            round % 8 ? YRect{4, 5, 18, 16} : YRect{coordinate(), coordinate(), coordinate(), coordinate()};
        // All primitives of a round draw on one bitmap, and in two rounds of three through the
        // view. The clip is set on the parent, so it applies in bitmap coordinates either way.
        const YRect ink = InkOf(Drawn({24, 22}, [&](YDrawer& d) {
            d.SetClipRect(clip);
            YDrawer view(d, {2, -3});
            for (const Primitive& draw : primitives)
                draw(round % 3 ? d : view);
        }));
        ASSERT_TRUE(ink.IsEmpty() || clip.Contains(ink)) << "round " << round;
    }
}

TEST_F(EveryPrimitive, IsOnlyMovedByAView) {
    for (const Primitive& draw : List()) {
        const YBitmap direct = Drawn({40, 40}, draw), viewed = Drawn({47, 43}, [&](YDrawer&d) {
                                                          YDrawer view(d, {7, 3});
                                                          draw(view);
                                                      });
        // Two empty boxes would prove nothing about the move, so each primitive must leave ink
        // with the default fields.
        ASSERT_FALSE(InkOf(direct).IsEmpty());
        EXPECT_EQ(InkOf(viewed), InkOf(direct).Moved({7, 3}));
    }
}

TEST_F(EveryPrimitive, ButThePolygonPaintsWithoutAllocating) {
    std::vector<Primitive> primitives = List();
    primitives.pop_back();
    YBitmap bitmap({40, 40});
    YDrawerToYBitmap drawer(bitmap);
    // Measuring the text before the counter exists keeps anything the font allocates for it out of
    // the count.
    font.GetTextWidth(text);
    const YTest::AllocationCounter allocations;
    for (const Primitive& draw : primitives)
        draw(drawer);
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
