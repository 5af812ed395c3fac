#pragma once

#include "gui/graphics/YDrawer.h"

/// Sets a drawer's clip rectangle for a scope.
class YClipGuard {
public:
    /// With `intersect`, the clip can only get smaller.
    YClipGuard(YDrawer& drawer, const YRect& rect, bool intersect = true)
        : drawer_(drawer), saved_(drawer.GetClipRect()) {
        drawer.SetClipRect(intersect ? YRect::Intersect(rect, saved_) : rect);
    }
    YClipGuard(const YClipGuard&) = delete;
    YClipGuard& operator=(const YClipGuard&) = delete;
    ~YClipGuard() { drawer_.SetClipRect(saved_); }

private:
    YDrawer& drawer_;
    YRect saved_;
};
