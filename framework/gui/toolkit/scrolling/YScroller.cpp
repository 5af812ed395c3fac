/*
 * Shows a container through a view that two scroll bars move. Each run of Initialize measures what
 * the container needs, gives the bars their ranges and places the container, shifted by minus the
 * bars' positions. A bar's change event leads to Actualise, which measures the container again.
 * Both bars exist from the start, and an axis that does not scroll has a hidden one.
 */
#include "gui/toolkit/scrolling/YScroller.h"

#include "base/xml/YXMLItem.h"
#include "gui/controls/YXmlLoader.h"
#include "gui/controls/layouts/YLayoutCorner.h"

namespace {

constexpr YPerAxis<const char*> kBarNames{"hscrollbar", "vscrollbar"};
constexpr int kScrollStep = 16;

} // namespace

YScroller::YScroller(YControl* parent, const YString& id, YPerAxis<bool> bars, YControlType type)
    : YControl(parent, id), bars_{&Create<YScrollBar>(kBarNames.x, YAxis::X),
                                  &Create<YScrollBar>(kBarNames.y, YAxis::Y)},
      container_(Create<YContainer>("container")) {
    SetControlType(type);
    tabStop = sizeToChildren = false;
    helpContainer = true;
    auto& frame = AddLayout<YLayoutCorner>();
    frame.space = GetMetric(YStdSize::ScrollerLayoutSpace);
    for (YAxis axis : kAxes) {
        YScrollBar& bar = *bars_[axis];
        bar.increase = kScrollStep;
        bar.SetVisible(bars[axis]);
        bar.changeEvent.Add(this, &YScroller::Actualise);
        frame.Place(bar, axis == YAxis::X ? YLayoutCorner::Target::Bottom : YLayoutCorner::Target::Right);
    }
    SetSizeByStyle();
}

void YScroller::Actualise() {
    container_.ComputeMinimalSize();
}

void YScroller::LoadFromXML(const YXMLItem& element) {
    // The element's children are what scrolls.
    YXMLItem attributes(element.GetName());
    // The copy has no children, so the base class loads the attributes without creating the
    // scrolled controls here.
    attributes.SetAttributes(element.GetAttributes());
    YControl::LoadFromXML(attributes);
    YXmlLoader::CreateChildren(container_, element, false);
    for (YAxis axis : kAxes)
        bars_[axis]->SetVisible(element.GetAttributeInt(kBarNames[axis], bars_[axis]->IsVisible()) != 0);
}

// An axis with a visible bar asks for 0, since it can scroll. With only the vertical bar visible,
// the width is the container's minimum plus the clearance.
YSize YScroller::GetContentSize() const {
    YSize size;
    // The layout keeps this clear beside a bar, but does not ask for it.
    const int clearance = GetMetric(YStdSize::DefLayoutSpace) + GetMetric(YStdSize::ScrollerLayoutSpace);
    for (YAxis axis : kAxes)
        if (!bars_[axis]->IsVisible())
            Along(size, axis) =
                Along(container_.minimumSize, axis) + (bars_[Across(axis)]->IsVisible() ? clearance : 0);
    return size;
}

YSize YScroller::MeasureContainer(YSize) const {
    return container_.minimumSize;
}

void YScroller::Initialize() {
    YControl::Initialize();
    const YSize view = Larger(GetClientRect().Size(), {}), needed = MeasureContainer(view);
    YSize size = view;
    container_.scrollOffset = {};
    for (YAxis axis : kAxes) {
        YScrollBar& bar = *bars_[axis];
        if (bar.IsVisible() && Along(view, axis) < Along(needed, axis)) {
            // This posts no event, so it cannot lead back to Actualise. The position may be
            // clamped here, so the offset below must be read afterwards.
            bar.SetRange(0, Along(needed, axis), bar.GetScrollPosition(), Along(view, axis));
            Along(size, axis) = Along(needed, axis);
            Along(container_.scrollOffset, axis) = -bar.GetScrollPosition();
        } else {
            bar.Reset();
        }
    }
    // On an axis that does not scroll, the container gets exactly the view's length, even if it
    // needs more.
    container_.PlaceInRect(YRect::FromSize(size));
}

bool YScroller::HandleMouseEvent(const YSystemEvent& event) {
    // With nothing to scroll, the wheel is for a scroller further out.
    if (event.kind == YSystemEvent::MouseWheel && bars_.y->IsEnabled())
        return bars_.y->HandleMouseEvent(event);
    return YControl::HandleMouseEvent(event);
}
