/*
 * Runs a function graph and a vertical-lines graph inside one graph editor, in a window opened on
 * a test desktop. The fixture adds both graphs to the editor before the window opens, so each test
 * just sets data on its graph. One test asks the graph for values directly, the other lets the
 * desktop paint and reads pixels from the screenshot.
 */
#include "editors/graphs/YGraphEditor.h"
#include "editors/modulation/YFunctionGraph.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class FunctionGraphTest : public ::testing::Test {
protected:
    FunctionGraphTest() {
        editor.minimumClientSize = {400, 200};
        editor.layoutRatio = {0, 0};
        editor.AddGraph(graph);
        editor.AddGraph(lines);
        desktop.Open(window);
    }

    YTest::Desktop desktop;
    YFunctionGraph graph;
    // Both graphs are declared before the window that holds the editor, so they are destroyed
    // after it.
    YVerticalLinesGraph lines;
    YWindow window{nullptr, "Graphs"};
    YGraphEditor& editor = window.AddLayout<YLayoutVertical>().Create<YGraphEditor>("editor");
};

TEST_F(FunctionGraphTest, TheCurveStaysInsideTheRangeAndAGapInItLiesAtTheBottom) {
    graph.SetFunction([](double x) {
        if (x < 0.25)
            return -3.0;
        if (x < 0.5)
            return std::numeric_limits<double>::quiet_NaN();
        return x < 0.75 ? 0.4 : 7.0;
    });
    for (const auto& [x, shown] : {std::pair{0.1, 0.0}, {0.3, 0.0}, {0.6, 0.4}, {0.9, 1.0}})
        EXPECT_EQ(graph.Evaluate(editor, x), shown) << x;
    // Without clamping the 7.0 comes back as it is, but the gap still yields 0, because NaN has no
    // height to show.
    graph.clampToRange = false;
    EXPECT_EQ(graph.Evaluate(editor, 0.9), 7);
    EXPECT_EQ(graph.Evaluate(editor, 0.3), 0);
}

// Ten positions go in and kMaxLines must remain; a second call replaces the list by the single
// line at 0.37.
TEST_F(FunctionGraphTest, ALineShowsWhereItsPositionIsAndKeepsAtMostItsRoom) {
    const double positions[] = {0.37, 0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9, 0.95};
    lines.SetPositions(positions);
    EXPECT_EQ(lines.GetPositions().size(), size_t(YVerticalLinesGraph::kMaxLines));
    lines.SetPositions(std::span(positions, 1));
    ASSERT_EQ(lines.GetPositions().size(), 1u);
    editor.Invalidate();
    desktop.Advance(20);

    const YBitmap picture = desktop.Screenshot(editor);
    const YRect& area = editor.GetGraphArea();
    const int at = int(std::lround(editor.ToPixelX(editor.FromRealX(0.37))));
    // Off the grid's lines, the column of the line differs from its neighbour the whole way down.
    int differing = 0;
    for (int y = area.top + 2; y < area.bottom - 2; ++y)
        differing += picture.GetPixel({at, y}) != picture.GetPixel({at + 3, y});
    // Two rows at each end are left out. For an area 200 rows high, 196 are compared and more than
    // 150 must differ.
    EXPECT_GT(differing, (area.bottom - area.top) * 3 / 4) << "column " << at;
}

} // namespace
