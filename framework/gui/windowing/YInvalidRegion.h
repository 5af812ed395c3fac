#pragma once

#include "gui/graphics/YGeometry.h"

#include <vector>

/// What a window must copy to the screen, as a few rectangles that do not overlap: two meters at opposite edges
/// must not cost all that lies between them.
class YInvalidRegion {
public:
    void Add(YRect area);
    bool IsEmpty() const { return areas_.empty(); }
    /// Empties the region.
    std::vector<YRect> Take();

private:
    std::vector<YRect> areas_;
};
