/*
 * Checks envelopes from two sides: the values that a YEnvelopeComputer produces, and the editing
 * and storing of the points. The curve tests build small envelopes with results that can be worked
 * out by hand, and compare single readings, rendered blocks and slopes with them. The editing
 * tests run several operations in a row on one envelope, so later expectations depend on the
 * earlier steps.
 */
#include "base/YException.h"
#include "base/xml/YStoreContext.h"
#include "dsp/envelopes/YEnvelopeComputer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Point = YEnvelopePoint;
using enum YCurveType;

std::vector<double> Collect(const YEnvelope& envelope, double Point::*member) {
    std::vector<double> values;
    for (const Point& point : envelope.points)
        values.push_back(point.*member);
    return values;
}

TEST(YEnvelopeComputer, CurvesFollowTheirClosedFormsAtAnyScale) {
    // `t` is the position as a fraction of the width, and `expected` the fraction of the way from
    // the first value to the second. For the saw at c = 0.25 there are 4 teeth, so t = 0.3 is 1.2
    // teeth in and gives 0.2; a negative c mirrors that to 0.8.
    const struct {
        YCurveType type;
        double c, cx, t, expected;
    } cases[] = {
        {Quadratic, 0, 0, 0.3, 0.3},
        {Quadratic, 1, 0, 0.3, 0.09},
        {FourthOrder, 0.5, 0, 0.5, 0.28125},
        {FourthOrder, -1, 0, 0.3, 1 - std::pow(0.7, 4)},
        {Exponential, std::log(2) / 3, 0, 0.6, 0.2}, // A quarter circle.
        {Bezier, 1, -1, 0.25, 0.75},
        {Bezier, -1, 1, 0.75, 0.25},
        {Bezier, 1, 0, 0.5, 0.75},
        {Double, 0.5, 0, 0.25, 0.28125 / 2},
        {Double, 0.5, 0, 0.75, 1 - 0.28125 / 2},
        {SmoothBySegments, 0, 0, 0.25, 0.15625},
        {SmoothByPoints, 0, 0, 0.25, 0.15625},
        {Stairs, 0.25, 0, 0.7, 0.5},
        {Stairs, 0.1, 0, 0.7, 0},
        {Pulses, 0.25, 0, 0.1, 1},
        {Pulses, 0.25, 0, 0.2, 0},
        {Pulses, -0.25, 0, 0.1, 0},
        {Saw, 0.25, 0, 0.3, 0.2},
        {Saw, -0.25, 0, 0.3, 0.8},
        {Triangles, 0.25, 0, 0.2, 0.6},
        {Sines, 0.125, 0, 1.0 / 3, 0.25},
        {Sines, 0.25, 0, 3.0 / 7, 1},
    };
    // The second scale stands for an axis that counts samples, where a small offset added to a
    // large x loses digits.
    for (const auto& [start, width] : {std::pair(0.0, 1.0), std::pair(1920000.0, 20.0)}) {
        for (const auto& [type, c, cx, t, expected] : cases) {
            YEnvelopeComputer computer({{{.x = start, .y = 2, .cx = cx, .c = c, .type = type}, {start + width, -1}}});
            EXPECT_NEAR(computer.ValueAt(start + t * width), 2 - 3 * expected, 1e-8) << GetCurveTypeInfo(type).name;
            // A segment excludes its end, so even stairs and pulses give the next point's value
            // here.
            EXPECT_EQ(computer.ValueAt(start + width), -1);
            EXPECT_EQ(computer.ValueAt(start - 1), 2);
        }
    }
}

TEST(YEnvelopeComputer, RenderAgreesWithSingleReadings) {
    YEnvelope envelope;
    // Thirteen points, an eighth apart, take each of the 12 curve types in turn, and every other
    // point has a rounded corner.
    for (int i = 0; i <= 12; ++i) {
        envelope.points.push_back({.x = i / 8.0,
                                   .y = std::sin(i),
                                   .cx = 0.3,
                                   .c = 0.25,
                                   .smoothX1 = i % 2 * 0.4,
                                   .type = YCurveType(i % 12)});
    }
    // Sample 96 of the block lies at -0.125 + 96 / 256 = 0.25.
    envelope.InsertPoint({.x = 0.25, .y = -1}); // A jump, exactly on a sample.

    YEnvelopeComputer computer(envelope);
    std::vector<double> block(500);
    // A reading further along comes first, so the render has to find its way back to an earlier x.
    computer.ValueAt(1);
    computer.Render(block, -0.125, 1.0 / 256);
    // Reading backwards makes the computer step to earlier segments as well. The block also covers
    // both outsides, before x = 0 and after 1.5.
    for (int i = 499; i >= 0; --i)
        ASSERT_NEAR(block[i], computer.ValueAt(-0.125 + i / 256.0), 1e-12) << i;

    // With a step of zero the whole block reads the same x, and at a jump the later point counts.
    computer.Render(block, 0.25, 0);
    EXPECT_EQ(block.back(), -1);
}

// The chords have slopes 1, 2 and 4. By segments, the middle curve takes the slopes next to it, 1
// and 4. By points, it takes the slope between each point's neighbours: (3 - 0) / 2 = 1.5 and (7 -
// 1) / 2 = 3.
TEST(YEnvelopeComputer, SmoothSegmentsTakeTheirNeighboursSlopes) {
    for (const auto& [type, startSlope, endSlope] :
         {std::tuple(SmoothBySegments, 1.0, 4.0), {SmoothByPoints, 1.5, 3}}) {
        YEnvelopeComputer computer({{{0, 0}, {.x = 1, .y = 1, .type = type}, {2, 3}, {3, 7}}});
        EXPECT_NEAR((computer.ValueAt(1 + 1e-6) - 1) * 1e6, startSlope, 1e-4);
        EXPECT_NEAR((3 - computer.ValueAt(2 - 1e-6)) * 1e6, endSlope, 1e-4);
    }
}

TEST(YEnvelopeComputer, AnUprightTangentDoesNotThrowTheCurveFarOutOfRange) {
    const Point smooth{.x = 0.5, .y = 0.8, .type = SmoothBySegments};
    // Four sources of a near-vertical slope beside a smooth curve or rounded corner: the steep end
    // of an exponential, the jump of a saw, a neighbour only 1e-10 away, and a steep segment under
    // full smoothing.
    const YEnvelope envelopes[] = {
        {{{.c = 0.5, .type = Exponential}, smooth, {1, 0}}},
        {{{.c = 0.25, .type = Saw}, smooth, {1, 0}}},
        {{{0.5 - 1e-10, 0}, {.x = 0.5, .y = 0.8, .type = SmoothByPoints}, {1, 0}}},
        {{{0.4999, 0}, {.x = 0.5, .y = 1, .flags = 0, .c = -1, .smoothX1 = 1, .smoothX2 = 1}, {1, 0}}},
    };
    for (const YEnvelope& envelope : envelopes) {
        double values[100];
        YEnvelopeComputer(envelope).Render(values, 0, 0.01);
        // The points stay within 0..1. The bounds leave room for some overshoot, but not for the
        // huge values that such slopes would produce unchecked.
        EXPECT_LT(std::ranges::max(values), 4) << &envelope - envelopes;
        EXPECT_GT(std::ranges::min(values), -3) << &envelope - envelopes;
    }
}

TEST(YEnvelopeComputer, CornersAreRoundedBetweenTheHandles) {
    // The corner of 1 - |x|, from -0.5 to 0.25: the middle of a Bezier curve, and of a Hermite cubic.
    YEnvelope envelope{{{-1, 0}, {.x = 0, .y = 1, .flags = 0, .smoothX1 = 1, .smoothX2 = 0.5}, {1, 0}}};
    // The Bezier curve runs from (-0.5, 0.5) over the corner (0, 1) to (0.25, 0.75). At t = 0.5
    // that is x = -0.0625 and y = 0.125 + 0.5 + 0.1875 = 0.8125. The next two readings lie outside
    // the handles, on the straight lines.
    EXPECT_NEAR(envelope.GetValue(-0.0625), 0.8125, 1e-12);
    EXPECT_NEAR(envelope.GetValue(-0.6), 0.4, 1e-12);
    EXPECT_NEAR(envelope.GetValue(0.3), 0.7, 1e-12);
    envelope.points[1].smoothingType = YSmoothingType::Cubic;
    // A Hermite cubic's middle is the mean of its ends, 0.625, plus width times slope difference
    // over 8: 0.75 * 2 / 8.
    EXPECT_NEAR(envelope.GetValue(-0.125), 0.625 + 0.75 / 4, 1e-12);
}

TEST(YEnvelopeComputer, DegenerateEnvelopesAndTheZeroTail) {
    // Without points the value is the middle of the range, and a single point holds its value
    // everywhere, even at infinity.
    EXPECT_EQ((YEnvelope{.minY = 2, .maxY = 4}.GetValue(0)), 3);
    EXPECT_EQ((YEnvelope{{{0.5, 0.3}}}.GetValue(INFINITY)), 0.3);
    // The last curve type has the value 11, so 12 is the first invalid one.
    EXPECT_THROW(YEnvelopeComputer({{{.type = YCurveType(12)}, {1, 1}}}), YException);

    YEnvelope envelope{{{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}};
    EXPECT_EQ(YEnvelopeComputer(envelope).GetZeroTailStart(), 2);
    // The sides are locked by default, so the right side is rounded too, half way to the next
    // point, and the zero tail starts only at 2.5.
    envelope.points[2].smoothX1 = 1;
    EXPECT_EQ(YEnvelopeComputer(envelope).GetZeroTailStart(), 2.5);
    envelope.points[4].y = 1;
    EXPECT_EQ(YEnvelopeComputer(envelope).GetZeroTailStart(), YEnvelopeSegment::Endless);
}

TEST(YEnvelope, ClampPointsRestoresOrderAndFollowsAPoint) {
    YEnvelope envelope;
    envelope.AddEndPoints(0, 5);
    envelope.InsertPoint({0.6, 0});
    const int dragged = envelope.InsertPoint({0.3, 0});
    // The point is dragged past its neighbour at 0.6. It keeps its index and is held 1e-10 before
    // that neighbour.
    envelope.points[dragged].x = 0.9;
    EXPECT_EQ(envelope.ClampPoints(dragged), 1);
    EXPECT_EQ(Collect(envelope, &Point::x), (std::vector<double>{0, 0.6 - 1e-10, 0.6, 1}));
    EXPECT_EQ(envelope.points[3].y, 1);

    envelope.points.push_back({2, 0}); // No room behind the end point.
    // -1 reports that the followed point itself was dropped.
    EXPECT_EQ(envelope.ClampPoints(4), -1);
    EXPECT_EQ(envelope.GetCount(), 4);

    envelope.points = {{0.8, 0, Point::Locked}, {0.2, 0, Point::FixedX}, {0.2, 1, Point::FixedX | Point::FixedY}};
    // Sorting moves the followed point from the front to the end. Of the two points at 0.2, the
    // one with both coordinates fixed is expected first.
    EXPECT_EQ(envelope.ClampPoints(0), 2);
    EXPECT_EQ(Collect(envelope, &Point::y), (std::vector{1.0, 0.0, 0.0}));
}

TEST(YEnvelope, PointOperations) {
    YEnvelope envelope{.points = {{0, 2}, {2, 4}, {2, 4}, {2, 4}, {5, 6, Point::FixedY}}, .minY = -1};
    envelope.RemoveDuplicatePoints();
    envelope.FitValues();
    EXPECT_EQ(Collect(envelope, &Point::y), (std::vector{2.0, 0.0, 1.0}));

    for (const auto& [x, segment] : {std::pair(-0.5, -1), {0, 0}, {2.5, 1}, {5, 3}})
        EXPECT_EQ(envelope.FindSegment(x), segment);
    // The range reaches half way to the nearer neighbour, on both sides: the point at 2 has
    // neighbours at 0 and 5, which gives 1..3. An end point mirrors its one neighbour, so 0 gets
    // -1..1.
    for (const auto& [index, left, right] : {std::tuple(0, -1.0, 1.0), {1, 1, 3}, {2, 3.5, 6.5}}) {
        EXPECT_EQ(envelope.GetSmoothingRange(index).left, left);
        EXPECT_EQ(envelope.GetSmoothingRange(index).right, right);
    }

    envelope.SelectAll();
    envelope.DeleteSelected();
    EXPECT_EQ(envelope.CountSelected(), 1);
    EXPECT_TRUE(envelope.AllValuesEqual(1));
}

TEST(YEnvelopePoint, CurvatureText) {
    for (const auto& [type, c, text] : {std::tuple(Double, -0.125, "-12%"),
                                        {Bezier, 0.5, "25% x 50%"},
                                        {Stairs, 0.5, "16 stairs"},
                                        {Saw, 0.1, "1 tooth"}})
        EXPECT_EQ((Point{.cx = 0.25, .c = c, .type = type}.GetCurvatureText()), text);
}

// Loads a hand-written item with missing, excessive and unknown values, then stores the result and
// loads it again. The curvature 7 becomes 1, the last point is pulled from (9, -3) to (4, 0), and
// the point present before loading disappears.
TEST(YEnvelope, StoredForm) {
    YXMLItem item;
    item.LoadFromString(R"(<e SnapToGridY="1" MaxX="4"><Point fixed="1" c="7" SmoothX1="0.5" SmoothX2="0.1"/>
        <Point x="2" y="0.25" Type="Free 1" cx="-0.5" Flags="0" SmoothX2="0.75" SmoothingType="Mode 2"/>
        <Point x="9" y="-3" Type="Unknown" Flags="1"/></e>)");
    YEnvelope loaded{.points = {{0.5, 0.5}}, .storeRanges = true};
    YStoreContext loading = YStoreContext::Loading(item);
    loaded.Serialize(loading);

    const YEnvelope expected{.points = {{0, 0, 0x0D, 0, 1, 0.5, 0.5, Exponential},
                                        {2, 0.25, 0, -0.5, 0, 0, 0.75, Bezier, YSmoothingType::Cubic},
                                        {4, 0, 1, 0, 0, 0, 0, Quadratic}},
                             .maxX = 4,
                             .snapToGridY = true,
                             .storeRanges = true};
    EXPECT_EQ(loaded, expected);

    YStoreContext storing = YStoreContext::Storing(item);
    loaded.Serialize(storing);
    // Values that loading restores by itself are left out. SmoothX2 is one of them here, because
    // the first point's locked sides make it follow SmoothX1.
    for (const char* implied : {"x", "Type", "SmoothX2"})
        EXPECT_FALSE(item.FindSubItem("Point")->HasAttribute(implied));
    loaded.Serialize(loading);
    EXPECT_EQ(loaded, expected);
}

} // namespace
