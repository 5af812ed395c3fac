#pragma once

#include "editors/graphs/YAxisRenderer.h"
#include "gui/controls/YControl.h"

/// An axis beside graphs or meters that are not graph editors: the labels and ticks of a renderer over the whole
/// range, across when the control is wider than high and down otherwise. In the small font.
class YStaticAxis : public YControl {
public:
    /// The renderer is not owned, and may be null; set it with `SetAxis` later.
    YStaticAxis(YControl* parent, const YString& id = {}, YAxisRenderer* axis = nullptr);

    /// Ticks of 2 pixels at the right or bottom, and 10 pixels between labels, in unscaled units.
    YAxisSettings settings;

    YAxisRenderer* GetAxis() const { return axis_; }
    void SetAxis(YAxisRenderer* axis);

    void PaintContent(YDrawer& drawer) override;

private:
    YAxisRenderer* axis_;
};
