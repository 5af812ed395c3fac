/*
 * Lays out the enabled frequency areas as bars in rows and paints them with a frame and a name.
 * GetAreaRect looks at the whole set for every bar, since the rows in use decide its place and,
 * with maximizeRows, its height. Draw follows the order of the items, so a later bar covers an
 * earlier one where they overlap.
 */
#include "editors/equalizer/YFrequencyAreasGraph.h"

#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YClipGuard.h"

#include <algorithm>
#include <cmath>

namespace {

/// A frame that stands out from the fill: much lighter on a dark colour, much darker on a light one.
YColor Contrasting(YColor color) {
    YHSV hsv = color.GetHSV();
    // A value of 60 becomes 240 and one of 200 becomes 20; the limits keep the sum within a byte.
    hsv.value = uint8_t(hsv.value < 128 ? std::min(255, hsv.value + 180) : std::max(0, hsv.value - 180));
    YColor frame;
    frame.SetHSV(hsv);
    return frame.WithAlpha(color.Alpha());
}

} // namespace

YRect YFrequencyAreasGraph::GetAreaRect(const YGraphEditor& editor, size_t index) const {
    const YRect& area = editor.GetGraphArea();
    const YFrequencyArea& item = areas_.items[index];
    if (!item.IsEnabled() || area.IsEmpty())
        return {0, 0, -1, -1};
    // Only the span of rows in use counts: bars of height 1 in rows 2 and 3 give lowest 2, highest
    // 4 and two used rows, so empty rows 0 and 1 take no space.
    int lowest = YFrequencyArea::kMaxRows, highest = 0;
    for (const YFrequencyArea& other : areas_.items)
        if (other.IsEnabled())
            lowest = std::min(lowest, other.row), highest = std::max(highest, other.row + other.height);
    const int used = std::max(1, highest - lowest);
    const int height =
        areas_.maximizeRows ? std::max(1, (area.bottom - area.top + 1) / used) : editor.ScaleY(areas_.rowHeight);
    int first = item.row - lowest;
    // Mirrors the bar within the used rows: of three, a bar of height 1 at 0 moves to 2.
    if (areas_.invertRows)
        first = used - first - item.height;
    // The bottom edge is inclusive, hence the + 1: with bottom 99 and rows of 20 pixels, the first
    // bar covers 80 to 99.
    const int top = areas_.fromTop ? area.top + first * height : area.bottom + 1 - (first + item.height) * height;
    const auto column = [&](double logFrequency) {
        return int(std::floor(editor.ToPixelX(editor.FromRealX(logFrequency)) + 0.5));
    };
    return {column(std::min(item.minimum, item.maximum)), top, column(std::max(item.minimum, item.maximum)),
            top + item.height * height - 1};
}

void YFrequencyAreasGraph::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const YRect& area = editor.GetGraphArea();
    if (area.IsEmpty())
        return;
    const YClipGuard clip(drawer, area);
    const YFont& font = drawer.GetFont(YStdFont::Small);
    for (size_t i = 0; i < areas_.items.size(); ++i) {
        const YRect rect = GetAreaRect(editor, i);
        if (rect.IsEmpty())
            continue;
        const YFrequencyArea& item = areas_.items[i];
        const YColor color(item.color);
        // An areas alpha of 0.5 at full opacity and an opaque colour gives 127; the frame then
        // gets 254 and the text the limit of 255.
        const int alpha = std::clamp(int(areas_.alpha * opacity * 255), 0, 255) * (color.Alpha() + 1) >> 8;
        drawer.FillRectangle(rect, color.WithAlpha(alpha));
        drawer.Rectangle(rect, Contrasting(color).WithAlpha(std::min(255, alpha * 2)));
        const YClipGuard inside(drawer, rect.Inset(1, 1));
        drawer.AlignedTextOut(font, rect.Inset(1, 1), item.name, kCenteredLabelText,
                              Contrasting(color).WithAlpha(std::min(255, alpha * 3)));
    }
}
