#include "editors/meters/YMeterAxis.h"

#include "editors/meters/YMeterPanel.h"
#include "gui/graphics/YDrawer.h"

namespace {

/// In unscaled units: the room across a scale for its labels and ticks.
constexpr int kColumnWidth = 26, kRowHeight = 14;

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
    layoutRatio = IsHorizontal() ? YPerAxis<int>{100, 0} : YPerAxis<int>{0, 100};
}

bool YMeterAxis::IsHorizontal() const {
    return panel_.GetOrientation() == YMeterPanel::Orientation::Rows;
}

YSize YMeterAxis::GetContentSize() const {
    return IsHorizontal() ? YSize{1, ScaleY(kRowHeight)} : YSize{ScaleX(kColumnWidth), 1};
}

YRect YMeterAxis::GetScaleRect() const {
    YRect rect = GetInclusiveClientRect();
    if (!bar_ || !bar_->IsVisibleOnScreen())
        return rect;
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
