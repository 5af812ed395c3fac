// The draggable marker line, on an imaginary screen.

#include "editors/equalizer/YLineGraphVertical.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Puts one marker, bound to logFrequency at 1 kHz, into an editor in an open window, and collects
// the values it posts in `posted`.
class LineGraphTest : public ::testing::Test {
protected:
    LineGraphTest() : desktop(YTest::BuiltInStyle("Default", 1)) {
        // The same range as the marker's own axis, so that a position from 0 to 1 means the same
        // place to the editor, the marker and At.
        editor.rangeX = {std::log10(20.0), std::log10(20000.0)};
        editor.minimumClientSize = {500, 300};
        editor.layoutRatio = {0, 0};
        editor.AddGraph(marker);
        marker.changeEvent.Add(&window, [&](const YOnItemParams<double>& params) { posted.push_back(params.item); });
        desktop.Open(window);
    }
    // Turns a position on the axes into a screen point. Positions outside 0 to 1 are allowed and
    // lie beyond the graph, which the tests use to drag past its ends.
    YPoint At(double position, double y = 0.5) const {
        return editor.GetScreenPosition() +
               YPoint{int(std::lround(editor.ToPixelX(position))), int(std::lround(editor.ToPixelY(y)))};
    }
    // The marker's mapping written out again without its clamp, so the tests don't lean on
    // ToPosition to find the line.
    YPoint AtFrequency(double hertz) const { return At((std::log10(hertz) - std::log10(20.0)) / 3); }
    YBitmap Picture() { return desktop.Screenshot(editor); }

    YTest::Desktop desktop;
    double logFrequency = 3; // 1 kHz
    std::vector<double> posted;
    // The graph outlives the window, which stores the editor's state when it closes.
    YLineGraphVerticalLogFrequency marker{&logFrequency};
    YWindow window{nullptr, "Marker"};
    YLayoutVertical& column = window.AddLayout<YLayoutVertical>();
    YGraphEditor& editor = column.Create<YGraphEditor>("editor");
};

TEST(LineGraphPositions, TheLogFrequencyMarkerKeepsToTwentyHertzToTwentyKilohertz) {
    const YLineGraphVerticalLogFrequency marker;
    const double low = std::log10(20.0), high = std::log10(20000.0);
    // The last two cases, 1 Hz and 1 MHz, lie outside the axis and must land on its ends.
    const struct { double value, position; } cases[] = {{low, 0}, {3, (3 - low) / 3}, {high, 1}, {0, 0}, {6, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(marker.ToPosition(c.value), c.position, 1e-12) << c.value;
    EXPECT_DOUBLE_EQ(marker.FromPosition(0), low);
    EXPECT_DOUBLE_EQ(marker.FromPosition(1), high);
    EXPECT_DOUBLE_EQ(marker.FromPosition(-1), low);
    EXPECT_DOUBLE_EQ(marker.FromPosition(2), high);
    // Inside the axis the two mappings undo each other.
    EXPECT_NEAR(marker.FromPosition(marker.ToPosition(3)), 3, 1e-12);
}

TEST_F(LineGraphTest, DrawsALineAtTheValueAndWidensItWhileHovered) {
    const YBitmap before = Picture();
    const int x = marker.GetColumn(editor);
    EXPECT_NEAR(x, editor.ToPixelX((3 - std::log10(20.0)) / 3), 1);
    const int y = editor.GetGraphArea().Center().y;
    // Without a value the line is gone but the rest of the editor stays, which gives the
    // background that the other pictures are compared with.
    marker.SetValue(nullptr);
    editor.Invalidate();
    const YBitmap without = Picture();
    EXPECT_NE(before.GetPixel({x, y}), without.GetPixel({x, y})) << "the line is drawn at its value";
    EXPECT_EQ(before.GetPixel({x + 10, y}), without.GetPixel({x + 10, y}));
    EXPECT_EQ(before.GetPixel({x + 1, y}), without.GetPixel({x + 1, y})) << "one pixel wide at rest";

    marker.SetValue(&logFrequency);
    // Two pixels off the line is still within the grab distance of 3; the 20 pixels used further
    // down are not.
    desktop.MoveMouse(AtFrequency(1000) + YPoint{2, 0});
    EXPECT_TRUE(marker.IsHovered());
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::ArrowLR));
    const YBitmap hovered = Picture();
    EXPECT_NE(hovered.GetPixel({x + 1, y}), without.GetPixel({x + 1, y})) << "wider while hovered";
    EXPECT_NE(hovered.GetPixel({x - 1, y}), without.GetPixel({x - 1, y}));

    desktop.MoveMouse(AtFrequency(1000) + YPoint{20, 0});
    EXPECT_FALSE(marker.IsHovered());
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::Arrow));
}

TEST_F(LineGraphTest, DraggingMovesTheValueWithinTheAxisAndPostsEachChange) {
    desktop.Drag(AtFrequency(1000), AtFrequency(100));
    // The mouse moves in whole pixels, so the value only comes close to log10 of 100: on a graph
    // 500 pixels wide a column is worth 3 / 500 = 0.006.
    EXPECT_NEAR(logFrequency, 2, 0.01);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back(), logFrequency);
    EXPECT_FALSE(marker.IsDragged());

    // Each drag has to start where the one before left the line, or the press would miss it. The
    // results can be compared closely because FromPosition clamps to the ends of the axis.
    desktop.Drag(AtFrequency(100), At(-0.5));
    EXPECT_DOUBLE_EQ(logFrequency, std::log10(20.0)) << "never below 20 Hz";
    desktop.Drag(At(0), At(1.5));
    EXPECT_DOUBLE_EQ(logFrequency, std::log10(20000.0)) << "never above 20 kHz";

    // Away from the line the press is not the marker's.
    posted.clear();
    // The line now stands at the right end, far from 0.3, so the press is refused and the moves
    // that follow are not a drag.
    desktop.Drag(At(0.3), At(0.6));
    EXPECT_DOUBLE_EQ(logFrequency, std::log10(20000.0));
    EXPECT_TRUE(posted.empty());
}

TEST_F(LineGraphTest, WithoutAValueItNeitherDrawsNorTakesTheMouse) {
    marker.SetValue(nullptr);
    editor.Invalidate();
    const YBitmap empty = Picture();
    const int y = editor.GetGraphArea().Center().y;
    // Hiding the graph altogether gives the reference picture: an unbound marker must look the
    // same as no marker.
    marker.flags.Clear(YGraphFlag::Visible);
    editor.Invalidate();
    const YBitmap none = Picture();
    // Shown again before the mouse is tried, so that what follows tests the absent value and not
    // the hidden graph.
    marker.flags.Set(YGraphFlag::Visible);
    // One row across the whole graph is enough, as a vertical line at any column would cross it.
    for (int x = editor.GetGraphArea().left; x <= editor.GetGraphArea().right; ++x)
        ASSERT_EQ(empty.GetPixel({x, y}), none.GetPixel({x, y})) << x;
    desktop.Drag(AtFrequency(1000), AtFrequency(100));
    // Still the initial value: the marker no longer points to logFrequency, so the drag has
    // nothing to write to.
    EXPECT_DOUBLE_EQ(logFrequency, 3);
    EXPECT_TRUE(posted.empty());
    desktop.MoveMouse(AtFrequency(1000));
    EXPECT_TRUE(desktop.ShowsCursor(YStdCursor::Arrow));
}

} // namespace
