#include "gui/controls/content/YProgressBar.h"

#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"

#include <cmath>

namespace {

/// Rounded half up, and kept within what a number can show.
int ToPercent(double progress) {
    return std::isnan(progress) ? 0 : int(std::clamp(std::floor(progress * 100 + 0.5), -1e9, 1e9));
}

} // namespace

YProgressBar::YProgressBar(YControl* parent, const YString& id, double minimum, double maximum)
    : YControl(parent, id), minimum_(minimum), maximum_(maximum), value_(minimum) {
    SetControlType(YControlType::ProgressBar);
    tabStop = false;
    cursorFromParent = true;
    layoutRatio.y = 0;
    SetSizeByStyle();
}

void YProgressBar::SetValue(double value) {
    if (value == value_)
        return;
    const double before = GetProgress();
    value_ = value;
    const double after = GetProgress();
    if (ToPercent(before) != ToPercent(after) || !(after >= 0 && after <= 1 && before >= 0))
        return Invalidate();

    // The text stays, so only the end of the bar changes. The style's frame shifts that by a few pixels.
    constexpr int kFrameAllowance = 8;
    const int last = GetWidth() - 1;
    InvalidateRect(YRect{int(last * before), 0, int(last * after), GetHeight() - 1}.Normalized().Inset(
        -ScaleX(kFrameAllowance), 0));
}

void YProgressBar::SetRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    Invalidate();
}

double YProgressBar::GetProgress() const {
    return minimum_ == maximum_ ? 1 : (value_ - minimum_) / (maximum_ - minimum_);
}

void YProgressBar::LoadFromXML(const YXMLItem& element) {
    YControl::LoadFromXML(element);
    minimum_ = element.GetAttributeDouble("mmin", minimum_);
    maximum_ = element.GetAttributeDouble("mmax", maximum_);
    value_ = element.GetAttributeDouble("value", value_);
}

void YProgressBar::PaintContent(YDrawer& drawer) {
    YContent(YString::FromInteger(ToPercent(GetProgress())) + u'%', kCenteredLabelText)
        ->Paint(drawer, GetInclusiveClientRect());
}

void YProgressBar::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    collector.SetAttribute("controlname", TranslateString("Progress-bar"));
    collector.SetAttribute("control", TranslateString("Progressbar shows state during a time consuming operation. The "
                                                      "operation shall finish when the percentage reaches 100%."));
}
