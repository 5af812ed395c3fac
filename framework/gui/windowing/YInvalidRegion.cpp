/*
 * Gathers areas to repaint as at most eight separate rectangles until Take hands them over.
 */
#include "gui/windowing/YInvalidRegion.h"

#include <algorithm>
#include <utility>

void YInvalidRegion::Add(YRect area) {
    constexpr size_t kMaximalCount = 8;
    if (area.IsEmpty())
        return;
    // Each union may reach rectangles that the area missed before, so the search starts afresh. A
    // full list gives up its first rectangle, wherever that lies.
    for (;;) {
        const bool full = areas_.size() == kMaximalCount;
        const auto absorbed =
            std::ranges::find_if(areas_, [&](const YRect& other) { return full || other.Intersects(area); });
        if (absorbed == areas_.end())
            break;
        area = YRect::Union(area, *absorbed);
        areas_.erase(absorbed);
    }
    areas_.push_back(area);
}

std::vector<YRect> YInvalidRegion::Take() {
    return std::exchange(areas_, {});
}
