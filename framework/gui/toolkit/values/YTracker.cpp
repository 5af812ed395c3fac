/*
 * Sets one value, or the two ends of an interval, from the pointer's place on the track. `Press`
 * chooses between a step drag, typing, a reset and a position drag. Moves then feed
 * `FollowPointer` or the base's step handling, and `Release` ends the drag or opens the text
 * entry. The left button means the lower end and the right one the upper, whereas steps by wheel,
 * key or step drag choose the end by Alt.
 */
#include "gui/toolkit/values/YTracker.h"

#include "gui/toolkit/YControlHelp.h"

YTracker::YTracker(YControl* parent, const YString& id, Value value, Value maxValue)
    : YControlValue(parent, id, YControlType::Tracker, std::move(value), std::move(maxValue)) {
    hoverLook = true;
}

YSize YTracker::GetContentSize() const {
    constexpr int kLeastTrackLength = 48;
    YSize size = YControlValue::GetContentSize();
    // Room for the text alone would leave nothing for the track beside it.
    if (textStrip && !sizingText.IsEmpty())
        size.width += ScaleX(kLeastTrackLength);
    return size;
}

YControlFace YTracker::GetFace() const {
    YControlFace face = YControlValue::GetFace();
    face.valueButton = textStrip;
    face.valueTextWidth = GetSizingWidth();
    return face;
}

void YTracker::AppendHelp(YXMLItem& collector) const {
    YControlValue::AppendHelp(collector);
    DescribeControl(collector, GetValue(End::Maximum) ? "Interval tracker" : "Tracker",
                    "Tracker (also known an slider) is an alternative to common knob control. However the tracker is "
                    "typically quite small, easy to use and capable of quite high precision and in most cases provides "
                    "immediate text or similar representation of value you are editing.");
    if (!GetValue(End::Maximum)) {
        DescribeDragging(collector);
        return DescribeRestoringAndTyping(collector);
    }
    DescribeGestures(
        collector,
        {"<control>Click/drag using left mouse button</control> to change the bottom limit.",
         typingAllowed ? "<control>Shift + left mouse button</control> lets you edit the bottom value as text."
                       : nullptr,
         "<control>Click/drag using right mouse button</control> to change the top limit.",
         typingAllowed ? "<control>Shift + right mouse button</control> lets you edit the top value as text." : nullptr,
         "<control>Mouse wheel</control>, <control>arrow keys</control> and vertical drag using <control>middle mouse "
         "button</control> or using <control>left mouse button while holding Ctrl</control> modifies the bottom limit "
         "more accurately.",
         kRestoreHelp,
         "<control>Home key</control> configures minimal possible value, conversely <control>End key</control> setups "
         "maximal one to the bottom limit. Hold <control>Alt key</control> to apply remarked tasks to the top limit."});
}

bool YTracker::IsOverText(YPoint point) const {
    return GetStyle().GetTrackerValueButtonRect(*this).Contains(point);
}

void YTracker::FollowPointer(const YSystemEvent& event, End end) {
    SetNormalizedValue(GetStyle().GetTrackerValueAt(*this, ToLocal(event).x), end);
}

void YTracker::Press(const YSystemEvent& event, End end) {
    // Tested before typing, so Ctrl drags even from over the text. `end` plays no part in a step
    // drag: Alt decides at each move.
    if (event.Has(YButtons::Ctrl))
        return BeginStepDrag(event, 1);
    if (WantsTyping(event.buttons, IsOverText(ToLocal(event))))
        return;
    // This makes the right button a reset on a tracker without a maximum.
    if (!GetValue(end))
        return ResetToDefault();
    // The drag must begin before the value jumps to the pointer, as Escape returns to the position
    // where the drag began.
    BeginPositionDrag();
    FollowPointer(event, end);
}

void YTracker::Release(const YSystemEvent& event, End end) {
    // A drag that ends over the text only ends; it doesn't type.
    if (IsDragging())
        EndDrag();
    else if (WantsTyping(event.buttons, IsOverText(ToLocal(event))))
        TypeValue(end);
}

bool YTracker::HandleMouseEvent(const YSystemEvent& event) {
    switch (event.kind) {
    case YSystemEvent::LeftDown:
    case YSystemEvent::LeftDoubleClick: Press(event, End::Value); return true;
    case YSystemEvent::RightDown: Press(event, End::Maximum); return true;
    case YSystemEvent::MiddleDown: BeginStepDrag(event, 1); return true;
    case YSystemEvent::LeftUp: Release(event, End::Value); return true;
    case YSystemEvent::RightUp: Release(event, End::Maximum); return true;
    case YSystemEvent::MiddleUp: EndDrag(); return true;
    case YSystemEvent::MouseMove:
        // The moves of a step drag are left to `HandleStepInput` below.
        if (!IsDragging() || IsStepDragging())
            break;
        // The drag doesn't record its end, so the held button tells it. With both buttons down,
        // the lower end follows.
        FollowPointer(event, IsButtonHeld(YButtons::Left) ? End::Value : End::Maximum);
        return true;
    default: break;
    }
    // Chosen anew for each event, so pressing Alt during a step drag switches to the upper end.
    // Without a maximum, Alt changes nothing here.
    const End target = GetValue(End::Maximum) && event.Has(YButtons::Alt) ? End::Maximum : End::Value;
    return HandleStepInput(event, target, kCoarseSteps) || HandleRestoreKey(event) ||
           YControlValue::HandleMouseEvent(event);
}

YControl::Cursor YTracker::GetCursor(YPoint pointInControl) const {
    if (IsDragging())
        return IsStepDragging() ? YStdCursor::Hollow : YStdCursor::Arrow;
    // No event comes with this call, so the state of Shift is queried to show whether a click
    // would type.
    return WantsTyping(QueryMouseButtons(), IsOverText(pointInControl)) ? YStdCursor::Link
                                                                        : YControlValue::GetCursor(pointInControl);
}
