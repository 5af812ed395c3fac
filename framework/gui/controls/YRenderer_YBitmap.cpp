#include "gui/controls/YRenderer_YBitmap.h"

#include "base/YException.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/graphics/YDrawerToYBitmap.h"

bool YRenderer_YBitmap::HasLayer(const YControl& control) {
    return control.IsRoot() || control.controlType_ != YControlType::Empty;
}

void YRenderer_YBitmap::InvalidateRect(YControl& control, const YRect& rect) {
    if (HasLayer(control))
        control.dirtyRect_ = YRect::Union(control.dirtyRect_, rect);
    else
        InvalidateRect(*control.parent_, rect.Moved(control.absolutePosition_ - control.parent_->absolutePosition_));
}

void YRenderer_YBitmap::PaintInvalidated(YControl& root, bool everything) {
    PaintTree(root, everything ? root.GetRect() : YRect(), nullptr);
}

void YRenderer_YBitmap::PaintTree(YControl& control, const YRect& exposed, const YControl* backdrop) {
    YRect area = YRect::Union(std::exchange(control.dirtyRect_, {}), exposed);
    if (!control.visible_ || control.paintingBounds_.IsEmpty() || control.GetEffectiveSize().IsEmpty())
        return;

    if (HasLayer(control) && control.layer_.GetSize() != control.GetEffectiveSize()) {
        control.layer_ = YBitmap(control.GetEffectiveSize(), YColors::Black);
        area = control.GetRect();
    }
    area = YRect::Intersect(area, control.paintingBounds_);
    if (HasLayer(control)) {
        if (!area.IsEmpty())
            RenderControl(control, area, backdrop);
        backdrop = &control;
    }

    const bool alive = control.ForEachChild([&](YControl& child) {
        const YRect inChild = area.Moved(control.absolutePosition_ - child.absolutePosition_);
        PaintTree(child, YRect::Intersect(inChild, child.GetRect()), backdrop);
    });
    if (alive && control.paintCallback.HasHandlers())
        control.paintCallback.Call({&control});
}

void YRenderer_YBitmap::RenderControl(YControl& control, const YRect& area, const YControl* backdrop) {
    YBitmap& layer = control.layer_;
    const YRect inWindow = area.Moved(control.absolutePosition_);
    layer.SetClipRect(area);
    if (backdrop)
        layer.CopyBlit(area, backdrop->layer_, inWindow.TopLeft() - backdrop->absolutePosition_);
    else if (control.controlType_ != YControlType::Window)
        layer.FillRect(area, YColors::Black);

    // One control that fails must not keep the others from being painted.
    GuardEntry("YRenderer_YBitmap::RenderControl", [&] {
        YDrawerUsingStyle<YDrawerToYBitmap> drawer(std::as_const(control), layer);
        control.paintedPressed_ = drawer.GetDrawState().pressed;
        control.PaintBackground(drawer);
        if (!control.collapsed_)
            control.PaintContent(drawer);
    });
    layer.ResetClipRect();
    backBuffer_.CopyBlit(inWindow, layer, area.TopLeft());
}
