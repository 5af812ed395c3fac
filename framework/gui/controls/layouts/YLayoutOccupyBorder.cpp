/*
 * Insets the area on each side before it is passed on, and has the sums of opposite margins
 * reserved in the size computation.
 */
#include "gui/controls/layouts/YLayoutOccupyBorder.h"

#include "base/YException.h"
#include "base/xml/YXMLItem.h"

void YLayoutOccupyBorder::AddControl(YControl&) {
    ThrowNotImplemented("add control to occupy-space layout");
}

void YLayoutOccupyBorder::LoadFromXML(const YXMLItem& element) {
    YLayout::LoadFromXML(element);
    left_ = element.GetAttributeInt("x1", left_);
    top_ = element.GetAttributeInt("y1", top_);
    right_ = element.GetAttributeInt("x2", right_);
    bottom_ = element.GetAttributeInt("y2", top_);
}

YRect YLayoutOccupyBorder::Arrange(const YRect& area) {
    const int left = area.left + left_, top = area.top + top_;
    // The far edges are held at the near ones, so margins too wide for the area cannot turn the
    // rectangle inside out: 0..9 with 6 on both sides gives 6..6.
    return {left, top, std::max(area.right - right_, left), std::max(area.bottom - bottom_, top)};
}

void YLayoutOccupyBorder::ComputeSize(YLayoutSize& size, SizeComputer) {
    size.TakeStrip(YAxis::X, left_ + right_);
    size.TakeStrip(YAxis::Y, top_ + bottom_);
    size.need.height = std::max(size.need.height, top_ + bottom_);
    size.ClearGaps();
}
