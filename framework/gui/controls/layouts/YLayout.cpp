#include "gui/controls/layouts/YLayout.h"

#include "base/xml/YXMLItem.h"

int YLayoutSize::TakeStrip(YAxis axis, int length) {
    const int excess = length - Along(need, axis);
    Along(used, axis) += length;
    Along(need, axis) = std::max(-excess, 0);
    return std::max(excess, 0);
}

YLayout::~YLayout() {
    while (!items_.empty())
        YLayout::Remove(*items_.back());
}

void YLayout::AddControl(YControl& control) {
    Add(control);
}

void YLayout::Add(YControl& control) {
    if (control.ownerLayout_)
        control.ownerLayout_->Remove(control);
    items_.push_back(&control);
    control.ownerLayout_ = this;
    control.layoutManaged_ = true;
    control.layoutSpace = 0;
    for (YAxis axis : kAxes)
        if (defaultBorder[axis] >= 0)
            control.layoutBorder[axis] = defaultBorder[axis];
}

void YLayout::Remove(YControl& control) {
    if (std::erase(items_, &control) == 0)
        return;
    control.ownerLayout_ = nullptr;
    control.layoutManaged_ = false;
}

void YLayout::LoadFromXML(const YXMLItem& element) {
    space = element.GetAttributeInt("layoutspace", space);
    defaultBorder.x = element.GetAttributeInt("deflayoutborderx", defaultBorder.x);
    defaultBorder.y = element.GetAttributeInt("deflayoutbordery", defaultBorder.y);
}

int YLayout::GetSpacing() const {
    return items_.empty() ? 0 : owner_.GetMetric(YStdSize::DefLayoutSpace) + space;
}

int YLayout::Measure(const YControl& item, YAxis axis, SizeComputer computer) {
    const int minimum = Along(item.minimumSize, axis), present = Along(item.GetEffectiveSize(), axis);
    const int borders = 2 * item.layoutBorder[axis];
    if (computer == SizeComputer::Current)
        return (item.plastic ? minimum : present) + borders;
    if (axis == YAxis::Y && item.IsCollapsed())
        return 0;
    return (item.layoutRatio[axis] == 0 && !item.plastic ? std::max(minimum, present) : minimum) + borders;
}

YElasticity YLayout::GetStretch(const YControl& item) {
    const YElasticity own = item.IsVisible() ? item.GetElasticity() : YElasticity();
    return {own.x && item.layoutRatio.x > 0, own.y && item.layoutRatio.y > 0};
}
