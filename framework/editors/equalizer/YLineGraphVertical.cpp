/*
 * Draws and drags a vertical marker whose value lives outside the graph and is reached through a
 * pointer. A press near the line starts a drag; each move turns the mouse column into a position
 * and, by FromPosition, into a value that is stored and posted if it changed. ToPosition leads
 * back from the value to the column for drawing and hit tests. The log-frequency variant replaces
 * these two mappings and sets the read-out.
 */
#include "editors/equalizer/YLineGraphVertical.h"

#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YClipGuard.h"
#include "values/YReadOuts.h"

#include <algorithm>
#include <cmath>

// The 0 returned without a value is also a real column, so callers here check value_ first.
int YLineGraphVertical::GetColumn(const YGraphEditor& editor) const {
    return value_ ? int(std::lround(editor.ToPixelX(ToPosition(*value_)))) : 0;
}

bool YLineGraphVertical::IsNear(const YGraphEditor& editor, YPoint point) const {
    return value_ && editor.GetGraphArea().Contains(point) && std::abs(point.x - GetColumn(editor)) <= kGrabDistance;
}

void YLineGraphVertical::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const YRect& area = editor.GetGraphArea();
    if (!value_ || area.IsEmpty())
        return;
    const YClipGuard clip(drawer, area);
    const YColor color = GetColor(editor, drawer);
    // An opaque colour gives 30720 >> 8 = 120, and the side lines drawn on hover or drag get 60.
    const int alpha = (color.Alpha() * 120 + 120) >> 8;
    const int x = GetColumn(editor);
    const auto line = [&](int column, int lineAlpha) {
        drawer.MoveTo({column, area.top});
        drawer.LineTo({column, area.bottom + 1}, color.WithAlpha(lineAlpha));
    };
    line(x, alpha);
    if (hovered_ || dragged_) {
        line(x - 1, alpha / 2);
        line(x + 1, alpha / 2);
    }
    if (dragged_ && format)
        editor.SetHoverText(format(*value_));
}

bool YLineGraphVertical::HandleMouse(YGraphEditor& editor, const YSystemEvent& event) {
    if (!value_) {
        // Drops a drag whose value was unbound midway, so that binding another value does not
        // resume it.
        hovered_ = dragged_ = false;
        return false;
    }
    const YPoint point = editor.ToLocal(event);
    switch (event.kind) {
    case YSystemEvent::LeftDown:
        if (!IsNear(editor, point))
            return false;
        dragged_ = true;
        editor.Invalidate();
        return true;
    case YSystemEvent::LeftUp:
        if (!dragged_)
            return false;
        dragged_ = false;
        // The pointer may have left the line behind at the end of the axis, so hovering is tested
        // anew.
        hovered_ = IsNear(editor, point);
        editor.Invalidate();
        return true;
    case YSystemEvent::MouseMove: {
        if (!dragged_) {
            // Hovering only changes how the line looks; others may still want the move.
            if (const bool near = IsNear(editor, point); near != hovered_) {
                hovered_ = near;
                editor.Invalidate();
            }
            return false;
        }
        const double value = FromPosition(std::clamp(editor.PixelToX(point.x), 0.0, 1.0));
        // Pulling on past the end of the axis yields the same value and posts nothing more.
        if (value != *value_) {
            *value_ = value;
            changeEvent.Post({&editor, value});
        }
        editor.Invalidate();
        return true;
    }
    default: return false;
    }
}

std::optional<YControl::Cursor> YLineGraphVertical::GetCursor(const YGraphEditor& editor, YPoint point) const {
    // During a drag the cursor stays even where the pointer has outrun the line.
    if (value_ && (dragged_ || IsNear(editor, point)))
        return YControl::Cursor(YStdCursor::ArrowLR);
    return {};
}

namespace {

const double kLowestLogFrequency = std::log10(20.0);
const double kHighestLogFrequency = std::log10(20000.0);

} // namespace

YLineGraphVerticalLogFrequency::YLineGraphVerticalLogFrequency(double* logFrequency)
    : YLineGraphVertical(logFrequency) {
    format = FormatFrequencyFromLog10;
}

double YLineGraphVerticalLogFrequency::ToPosition(double value) const {
    // The axis spans three decades, from about 1.301 to 4.301, so 1 kHz, stored as 3, lies at
    // 0.566.
    return std::clamp((value - kLowestLogFrequency) / 3, 0.0, 1.0);
}

double YLineGraphVerticalLogFrequency::FromPosition(double position) const {
    return std::clamp(3 * position + kLowestLogFrequency, kLowestLogFrequency, kHighestLogFrequency);
}
