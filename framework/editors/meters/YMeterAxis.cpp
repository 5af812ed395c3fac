/*
 * Draws a scale whose ends match those of a meter bar, although the two are separate controls. The
 * panel's orientation decides which way it runs, the renderer supplies ticks and labels, and each
 * paint works out the bar's place afresh, so the scale follows a changed layout when it is next
 * painted.
 */
#include "editors/meters/YMeterAxis.h"

#include "editors/meters/YMeterPanel.h"
#include "gui/graphics/YDrawer.h"
#include "gui/graphics/YFont.h"

#include <algorithm>

namespace {

/// In unscaled units: the room across a scale for its ticks, and for its labels along a row.
constexpr int kTickRoom = 6, kRowHeight = 14;

} // namespace

std::unique_ptr<YAxisRenderer> YMeterAxis::MakeDecibelScale() {
    return std::make_unique<YAxisRendererVolumedB>();
}

std::unique_ptr<YAxisRenderer> YMeterAxis::MakeLoudnessScale(double minimum, double maximum, int step) {
    return std::make_unique<YAxisRendererVolumedBValues>(minimum, maximum, step, false);
}

YMeterAxis::YMeterAxis(YControl* parent, const YString& id, YMeterPanel& panel, std::unique_ptr<YAxisRenderer> renderer)
    : YControl(parent, id), renderer_(std::move(renderer)), panel_(panel) {
    SetControlType(YControlType::NoBackground);
    tabStop = false;
    inputEnabled = false;
    // Stretches along the bars and keeps its content size across them.
    layoutRatio = IsHorizontal() ? YPerAxis<int>{100, 0} : YPerAxis<int>{0, 100};
}

bool YMeterAxis::IsHorizontal() const {
    return panel_.GetOrientation() == YMeterPanel::Orientation::Rows;
}

YSize YMeterAxis::GetContentSize() const {
    if (IsHorizontal())
        return {1, ScaleY(kRowHeight)};
    // As wide as the widest label.
    int width = 0;
    // Only a renderer with a list of labels can be measured; with another kind the width is the
    // tick room alone.
    if (const auto* list = dynamic_cast<const YAxisRendererList*>(renderer_.get()))
        for (const auto& label : list->GetLabels())
            if (label->content->text)
                width = std::max(width, GetStyle().GetFont(YStdFont::Small).GetTextWidth(*label->content->text));
    return {width + ScaleX(kTickRoom), 1};
}

YRect YMeterAxis::GetScaleRect() const {
    YRect rect = GetInclusiveClientRect();
    // Without a visible bar to line up with, the scale fills the whole control.
    if (!bar_ || !bar_->IsVisibleOnScreen())
        return rect;
    // Both positions are absolute, so their difference brings the bar into the axis's coordinates:
    // a bar at 120 beside an axis at 100 starts at 20.
    const YRect bar = bar_->GetInclusiveClientRect().Moved(bar_->GetAbsolutePosition() - GetAbsolutePosition());
    if (IsHorizontal())
        rect.left = bar.left, rect.right = bar.right;
    else
        rect.top = bar.top, rect.bottom = bar.bottom;
    return rect;
}

void YMeterAxis::PaintContent(YDrawer& drawer) {
    const YRect scale = GetScaleRect();
    if (scale.IsEmpty())
        return;
    YAxisSettings settings;
    settings.tickLength = ScaleX(3);
    settings.minimalGap = ScaleX(6);
    renderer_->Draw(drawer, scale, IsHorizontal() ? YAxisOrientation::Horizontal : YAxisOrientation::Vertical,
                    settings);
}
