#pragma once

#include "gui/controls/YControl.h"

/// Paints a window's controls in layers. Each control paints into a bitmap of its own, on a copy of what its ancestors
/// painted there, so a meter that changes all the time never makes the panels behind it paint again.
class YRenderer_YBitmap {
public:
    explicit YRenderer_YBitmap(YBitmap& backBuffer) : backBuffer_(backBuffer) {}

    /// Marks an area for the next paint. A control without a layer marks the ancestor whose layer it shows.
    static void InvalidateRect(YControl& control, const YRect& rect);

    /// Paints what is marked, and all that lies on top of it.
    void PaintInvalidated(YControl& root, bool everything);

private:
    static bool HasLayer(const YControl& control);
    /// `exposed` is where the parent has been painted over, and `backdrop` the nearest ancestor with a layer.
    void PaintTree(YControl& control, const YRect& exposed, const YControl* backdrop);
    void RenderControl(YControl& control, const YRect& area, const YControl* backdrop);

    YBitmap& backBuffer_;
};
