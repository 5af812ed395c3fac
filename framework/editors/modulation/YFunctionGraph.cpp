/*
 * Paints a curve sampled from a function, and vertical lines at given positions, into a graph
 * editor. Both clip to the graph area and turn real values into the editor's normalised scale
 * before they become pixels. The curve calls its function anew at each paint, whereas the lines
 * use positions copied in beforehand.
 */
#include "editors/modulation/YFunctionGraph.h"

#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YClipGuard.h"

#include <algorithm>
#include <cmath>

namespace {

/// About 39%, the alpha of fills and level lines against their curve.
YColor Fainter(YColor color, int factor) {
    // An opaque 255 with factor 100 gives 256 * 100 / 256 = 100.
    return color.WithAlpha(((color.Alpha() + 1) * factor) >> 8);
}

constexpr int kLineFactor = 100;

} // namespace

double YFunctionGraph::Evaluate(const YGraphEditor& editor, double x) const {
    const double y = function_ ? function_(x) : 0;
    // NaN and infinity become the range's minimum even without clamping, so the pixel conversion
    // gets a finite number.
    if (!clampToRange || !std::isfinite(y))
        return std::isfinite(y) ? y : editor.rangeY.minimum;
    // The range may run downwards, and `std::clamp` needs its lower bound first.
    return std::clamp(y, std::min(editor.rangeY.minimum, editor.rangeY.maximum),
                      std::max(editor.rangeY.minimum, editor.rangeY.maximum));
}

void YFunctionGraph::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const YRect& area = editor.GetGraphArea();
    if (area.IsEmpty() || !function_)
        return;
    const YClipGuard clip(drawer, area);
    const YColor color = GetColor(editor, drawer);

    line_.clear();
    for (int column = area.left; column <= area.right; ++column) {
        const double x = editor.ToRealX(editor.PixelToX(column));
        line_.push_back({double(column), editor.ToPixelY(editor.FromRealY(Evaluate(editor, x)))});
    }
    if (drawFill) {
        fill_.clear();
        for (const YPointF& point : line_)
            fill_.push_back({int(point.x), int(std::lround(point.y))});
        // The two bottom corners close the curve into an area.
        fill_.push_back({area.right, area.bottom});
        fill_.push_back({area.left, area.bottom});
        drawer.FillPolygon(fill_, Fainter(color, fillFactor));
    }
    if (drawLine)
        drawer.PolyLineF(line_, color);
}

void YVerticalLinesGraph::SetPositions(std::span<const double> positions) {
    // Positions beyond the eighth are dropped.
    count_ = int(std::min(positions.size(), positions_.size()));
    std::copy_n(positions.begin(), count_, positions_.begin());
}

void YVerticalLinesGraph::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const YRect& area = editor.GetGraphArea();
    if (area.IsEmpty())
        return;
    const YClipGuard clip(drawer, area);
    const YColor color = Fainter(GetColor(editor, drawer), kLineFactor);
    for (const double position : GetPositions()) {
        const double normalised = editor.FromRealX(position);
        const YGraphEditor::View& view = editor.GetVisibleX();
        // Written as a negation so that a NaN position is skipped too.
        if (!(normalised >= view.start && normalised <= view.end))
            continue;
        double x = editor.ToPixelX(normalised);
        if (snapToPixels)
            x = std::floor(x + 0.5);
        drawer.MoveToF({x, double(area.top)});
        drawer.LineToF({x, double(area.bottom)}, color);
    }
}
