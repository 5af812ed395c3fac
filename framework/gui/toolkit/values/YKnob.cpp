/*
 * Splits the content area at mid-height, with the label above and the value's text below, and
 * leaves dragging and typing to YRotator, which asks `IsOverText` whether a press turns the dial
 * or types.
 */
#include "gui/toolkit/values/YKnob.h"

#include "gui/controls/YDrawerUsingStyle.h"

YKnob::YKnob(YControl* parent, const YString& id, Value value)
    : YRotator(parent, id, YControlType::Knob, std::move(value)) {}

void YKnob::SetCaption(YContent caption) {
    label_ = std::move(caption);
    label_.Edit().textFlags = kCenteredLabelText;
    Invalidate();
}

YContent YKnob::GetShownLabel() const {
    YContent label = label_;
    if (GetFont() == YStdFont::Normal && label->font == YStdFont::Own)
        label.Edit().font = YStdFont::Bold;
    return label;
}

YSize YKnob::GetContentSize() const {
    YMeasuringDrawer drawer(*this);
    return Larger(YRotator::GetContentSize(), GetShownLabel()->MeasureContent(drawer));
}

void YKnob::PaintContent(YDrawer& drawer) {
    YRect upper = GetContentRect(), lower = upper;
    upper.bottom = lower.top = upper.Center().y;
    GetShownLabel()->Paint(drawer, upper);
    GetContent()->Paint(drawer, lower);
}

bool YKnob::IsOverText(YPoint point) const {
    // In a control 40 high, x from 41 on counts as text, and x up to 40 as the dial.
    return point.x > GetHeight() && GetInclusiveClientRect().Contains(point);
}
