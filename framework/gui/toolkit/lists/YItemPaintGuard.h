#pragma once

#include "gui/graphics/YClipGuard.h"

/// Confines a drawer to an item's rectangle for a scope, and draws disabled there when the item is.
class YItemPaintGuard {
public:
    YItemPaintGuard(YDrawer& drawer, const YRect& rect, bool enabled)
        : drawer_(drawer), saved_(drawer.GetDrawState()), clip_(drawer, rect) {
        YDrawState state = saved_;
        state.enabled &= enabled;
        drawer.SetDrawState(state);
    }
    ~YItemPaintGuard() { drawer_.SetDrawState(saved_); }

private:
    YDrawer& drawer_;
    YDrawState saved_;
    YClipGuard clip_;
};
