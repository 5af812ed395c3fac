/*
 * Keeps a position within an integer range and turns clicks, drags, the wheel and keys into
 * changes of it. ClampPosition limits new positions by the range and the page size, so these must
 * be set first. ComputeThumb works out the thumb for both drawing and hit tests.
 */
#include "gui/toolkit/scrolling/YScrollBar.h"

#include "base/xml/YXMLItem.h"

#include <cmath>

// In the class, position_ must be declared after minimum_, maximum_ and pageSize_, since
// ClampPosition reads them during construction.
YScrollBar::YScrollBar(YControl* parent, const YString& id, YAxis axis, int minimum, int maximum, int position,
                       int pageSize, int step)
    : YControl(parent, id), increase(step), minimum_(minimum), maximum_(maximum), pageSize_(pageSize),
      position_(ClampPosition(position)) {
    tabStop = false;
    useParentHelp = true;
    layoutPlacement = YAlignment::Center;
    SetOrientation(axis);
}

void YScrollBar::SetOrientation(YAxis axis) {
    axis_ = axis;
    SetControlType(axis == YAxis::X ? YControlType::HScrollBar : YControlType::VScrollBar);
    layoutRatio[axis] = 100;
    layoutRatio[Across(axis)] = 0;
    SetSizeByStyle();
}

int YScrollBar::ClampPosition(int64_t position) const {
    // The maximum is inclusive and the page must fit: 0 to 99 with a page of 10 ends at position
    // 90. With a page of 0 and a maximum of INT_MAX the sum would exceed an int, hence the cap.
    const int64_t last = std::min<int64_t>(int64_t{maximum_} - pageSize_ + 1, INT_MAX);
    // The minimum is applied last, so it wins when the page is longer than the range.
    return int(std::max<int64_t>(std::min(position, last), minimum_));
}

void YScrollBar::SetRange(int minimum, int maximum, int position, int pageSize, bool fire) {
    minimum_ = minimum;
    maximum_ = maximum;
    // The outer bound keeps the page from going below 0, even if the range length does.
    pageSize_ = int(std::max<int64_t>(std::min<int64_t>(pageSize, GetRangeLength()), 0));
    position_ = ClampPosition(position);
    Invalidate();
    if (fire)
        FireChangeEvent();
    SetEnabled(pageSize_ < GetRangeLength());
}

void YScrollBar::Reset(bool fire) {
    minimum_ = position_ = 0;
    maximum_ = pageSize_ = 100;
    Invalidate();
    if (fire)
        FireChangeEvent();
    SetEnabled(false);
}

void YScrollBar::SetScrollPosition(int64_t position, bool fire) {
    const int clamped = ClampPosition(position);
    if (std::exchange(position_, clamped) == clamped)
        return;
    Invalidate();
    if (fire)
        FireChangeEvent();
}

void YScrollBar::LoadFromXML(const YXMLItem& element) {
    // Comes first, as SetOrientation resets layoutRatio and the size; run later, it would
    // overwrite whatever the base class had loaded into them.
    SetOrientation(element.GetAttributeInt("vertical", 1) != 0 ? YAxis::Y : YAxis::X);
    YControl::LoadFromXML(element);
    minimum_ = element.GetAttributeInt("mmin", minimum_);
    maximum_ = element.GetAttributeInt("mmax", maximum_);
    // std::clamp needs an upper limit no lower than the lower one, so a negative range length
    // counts as 0.
    pageSize_ = int(
        std::clamp<int64_t>(element.GetAttributeInt("pagesize", pageSize_), 0, std::max<int64_t>(GetRangeLength(), 0)));
    increase = element.GetAttributeInt("increase", increase);
    position_ = ClampPosition(element.GetAttributeInt("position", position_));
}

// Works in pixels along the axis. With a minimum of 0, a range length of 100, a track of 200 and
// arrows of 10, position 40 with a page of 20 gives 80 to 120 in the track, thus 90 to 130.
// Without a range the thumb fills the track.
YScrollBar::Span YScrollBar::ComputeThumb(int arrowSize, int minimalLength) const {
    const double range = double(GetRangeLength()), track = std::max(GetBarLength() - 2 * arrowSize, 0);
    const auto toTrack = [&](double position) { return std::clamp((position - minimum_) / range, 0.0, 1.0) * track; };
    double start = range > 0 ? toTrack(position_) : 0;
    double end = range > 0 ? toTrack(double(position_) + pageSize_) : track;

    if (end - start + 1 < minimalLength) {
        // Grows the thumb about its middle, then pushes it back into the track. For a minimal
        // length of 31, 100 to 110 becomes 90 to 120, and 195 to 200 in a track of 200 becomes 170
        // to 200.
        const double length = minimalLength - 1;
        start = std::max(std::min((start + end - length) / 2, track - length), 0.0);
        end = std::min(start + length, track);
    }
    return {arrowSize + int(std::lround(start)), arrowSize + int(std::lround(end))};
}

YRect YScrollBar::GetLocator(int arrowSize, int minimalLength) const {
    // Kept so that GetPart looks for the thumb with the length it was last given here.
    minimalThumbLength_ = minimalLength;
    const Span thumb = ComputeThumb(arrowSize, minimalLength);
    YRect rect = GetRect();
    Low(rect, axis_) = thumb.start;
    High(rect, axis_) = thumb.end;
    return rect;
}

YScrollBar::Part YScrollBar::GetPart(YPoint point) const {
    const int arrowSize = GetStyle().GetScrollBarArrowSize(*this), length = GetBarLength();
    const int offset = std::max(std::min(Along(point, axis_), length - 1), 0);
    if (offset < arrowSize)
        return Part::BackArrow;
    if (offset > length - arrowSize)
        return Part::ForwardArrow;
    const Span thumb = ComputeThumb(arrowSize, minimalThumbLength_);
    return offset < thumb.start ? Part::BackPage : offset > thumb.end ? Part::ForwardPage : Part::Thumb;
}

void YScrollBar::Operate(Part part) {
    switch (part) {
    case Part::BackArrow: return StepBack(true);
    case Part::BackPage: return PageBack(true);
    case Part::Thumb: return;
    case Part::ForwardPage: return PageForward(true);
    case Part::ForwardArrow: return StepForward(true);
    }
}

// Measured from the grab, as a thumb that is drawn longer than its page does not start at its position.
void YScrollBar::DragThumb(YPoint point) {
    const int track = GetBarLength() - 2 * GetStyle().GetScrollBarArrowSize(*this);
    // With a range length of 100, a track of 200 and a grab at position 40, 50 pixels lead to 65.
    // As nothing accumulates, a pointer that overshoots and returns finds the same position again.
    if (track > 0)
        SetScrollPosition(grab_->position + GetRangeLength() * (Along(point, axis_) - grab_->offset) / track, true);
}

bool YScrollBar::HandleMouseEvent(const YSystemEvent& event) {
    const YPoint point = ToLocal(event);
    switch (event.kind) {
    case YSystemEvent::LeftDown:
    case YSystemEvent::LeftDoubleClick:
        if (const Part part = GetPart(point); part == Part::Thumb)
            grab_ = {Along(point, axis_), position_};
        else
            Operate(part);
        return true;
    case YSystemEvent::MouseMove:
        if (!IsButtonHeld(YButtons::Left))
            return false;
        // Without a grab, moving with the button held repeats the step, until the thumb lies under
        // the pointer and Operate does nothing.
        if (grab_)
            DragThumb(point);
        else
            Operate(GetPart(point));
        return true;
    case YSystemEvent::LeftUp: grab_.reset(); return true;
    case YSystemEvent::MouseLeave: grab_.reset(); return false;
    case YSystemEvent::MouseWheel:
        // A disabled bar still swallows the wheel. On a vertical bar the sign turns: an increase
        // of 3 and 2 steps move by -6.
        if (IsEnabled())
            MoveBy(int64_t{increase} * event.GetWheelSteps() * (axis_ == YAxis::X ? 1 : -1), true);
        return true;
    default: return HandleKey(event) || YControl::HandleMouseEvent(event);
    }
}

bool YScrollBar::HandleKey(const YSystemEvent& event) {
    // Releases are swallowed for the keys that the switch handles, which relies on their codes
    // lying between these two.
    if (event.kind != YSystemEvent::KeyDown)
        return event.kind == YSystemEvent::KeyUp && event.key >= YKey::PageUp && event.key <= YKey::Down;
    switch (event.key) {
    case YKey::PageUp: PageBack(true); return true;
    case YKey::PageDown: PageForward(true); return true;
    case YKey::Home: MoveToMinimum(true); return true;
    case YKey::End: MoveToMaximum(true); return true;
    case YKey::Left:
    case YKey::Up: StepBack(true); return true;
    case YKey::Right:
    case YKey::Down: StepForward(true); return true;
    default: return false;
    }
}

YControl::Cursor YScrollBar::GetCursor(YPoint pointInControl) const {
    // During a drag the cursor stays that of the thumb, wherever the pointer is.
    switch (grab_ ? Part::Thumb : GetPart(pointInControl)) {
    case Part::Thumb: return YStdCursor::Move;
    case Part::BackArrow:
    case Part::ForwardArrow: return YStdCursor::Link;
    default: return YStdCursor::Arrow;
    }
}

bool YScrollBar::StoreState(YXMLItem& element) const {
    YControl::StoreState(element);
    element.SetAttributeInt("mmin", minimum_);
    element.SetAttributeInt("mmax", maximum_);
    element.SetAttributeInt("pos", position_);
    element.SetAttributeInt("pagesize", pageSize_);
    return true;
}

void YScrollBar::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    // An absent attribute keeps the present value, and SetRange limits the page and the position
    // that were stored.
    SetRange(element.GetAttributeInt("mmin", minimum_), element.GetAttributeInt("mmax", maximum_),
             element.GetAttributeInt("pos", position_), element.GetAttributeInt("pagesize", pageSize_));
}
