/*
 * Draws the equalizer's response as a curve with a translucent fill towards 0 dB. Draw samples
 * GetResponseAt once for each visible pixel column into rows_, then paints both the fill and the
 * stroke from those samples. The core's response is only read.
 */
#include "editors/equalizer/YEqualizerResponseGraph.h"

#include "editors/equalizer/YEqualizerEditorCore.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YClipGuard.h"

#include <algorithm>
#include <cmath>

double YEqualizerResponseGraph::GetResponseAt(const YGraphEditor& editor, double logFrequency) const {
    const double decibels = core_.GetResponse().GetMagnitudeAt(std::pow(10.0, logFrequency));
    // Sorted because std::clamp needs its lower bound first, whichever way round the editor's
    // range is given.
    const double low = std::min(editor.rangeY.minimum, editor.rangeY.maximum),
                 high = std::max(editor.rangeY.minimum, editor.rangeY.maximum);
    // A zero of the response is minus infinity, drawn at the bottom.
    return std::isnan(decibels) ? low : std::clamp(decibels, low, high);
}

void YEqualizerResponseGraph::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const YRect& area = editor.GetGraphArea();
    if (area.IsEmpty())
        return;
    const YClipGuard clip(drawer, area);
    const YRect bounds = drawer.GetClipRect();
    if (bounds.IsEmpty())
        return;

    const YColor line = GetColor(editor, drawer);
    // With an opaque line and the default factor this is 72 * 256 >> 8 = 72.
    const YColor fill = line.WithAlpha(fillFactor * (line.Alpha() + 1) >> 8);
    const double baseline = editor.ToPixelY(editor.FromRealY(0));
    const int baseRow = int(std::floor(baseline + 0.5));

    // Both edges are inclusive: columns 10 to 19 need 10 entries. Columns outside the clip are not
    // computed.
    rows_.resize(size_t(bounds.right - bounds.left + 1));
    for (int x = bounds.left; x <= bounds.right; ++x) {
        const double value = GetResponseAt(editor, editor.ToRealX(editor.PixelToX(x)));
        rows_[size_t(x - bounds.left)] = editor.ToPixelY(editor.FromRealY(value));
    }
    for (int x = bounds.left; x <= bounds.right; ++x) {
        // The curve may run above or below 0 dB, hence the min and max for the rectangle.
        const int row = int(std::floor(rows_[size_t(x - bounds.left)] + 0.5));
        drawer.FillRectangle({x, std::min(row, baseRow), x, std::max(row, baseRow)}, fill);
    }
    // Two sub-pixel strokes half a pixel apart make a smooth line of about two pixels.
    for (const double offset : {-0.5, 0.5}) {
        drawer.MoveToF({double(bounds.left), rows_.front() + offset});
        for (int x = bounds.left + 1; x <= bounds.right; ++x)
            drawer.LineToF({double(x), rows_[size_t(x - bounds.left)] + offset}, line);
    }
}
