/*
 * Paints the axis of a renderer that it does not own into the whole content rectangle, and stays
 * out of keyboard focus and input. Without a renderer it paints nothing.
 */
#include "editors/graphs/YStaticAxis.h"

YStaticAxis::YStaticAxis(YControl* parent, const YString& id, YAxisRenderer* axis) : YControl(parent, id), axis_(axis) {
    SetControlType(YControlType::Static);
    tabStop = false;
    inputEnabled = false;
    minimumClientSize = {12, 12};
    SetSizeByStyle();
    SetFont(YStdFont::Small);
}

void YStaticAxis::SetAxis(YAxisRenderer* axis) {
    axis_ = axis;
    Invalidate();
}

void YStaticAxis::PaintContent(YDrawer& drawer) {
    if (!axis_)
        return;
    const YRect rect = GetContentRect();
    if (rect.IsEmpty())
        return;
    // Scaling a copy keeps `settings` unscaled, so repeated paints do not multiply the factor.
    YAxisSettings scaled = settings;
    scaled.minimalGap = ScaleX(settings.minimalGap);
    scaled.tickLength = ScaleX(settings.tickLength);
    // A square control counts as vertical.
    axis_->Draw(drawer, rect, rect.Width() > rect.Height() ? YAxisOrientation::Horizontal : YAxisOrientation::Vertical,
                scaled);
}
