/*
 * Turns presses into step drags of the base class: coarse with the left button, one step per pixel
 * with the middle one. Moves, wheel and keys fall through to the base handlers, in the order of
 * the last case.
 */
#include "gui/toolkit/values/YRotator.h"

#include "gui/toolkit/YControlHelp.h"

YRotator::YRotator(YControl* parent, const YString& id, Value value)
    : YRotator(parent, id, YControlType::Rotator, std::move(value)) {
    // Set only here: a derived class that uses the protected constructor keeps its own ratio.
    layoutRatio.x = 0;
}

YRotator::YRotator(YControl* parent, const YString& id, YControlType type, Value value)
    : YControlValue(parent, id, type, std::move(value)) {}

void YRotator::AppendHelp(YXMLItem& collector) const {
    YControlValue::AppendHelp(collector);
    DescribeControl(collector, "Knob", "Knob is an alternative to trackers, which simulates physical knobs.");
    DescribeDragging(collector);
    DescribeRestoringAndTyping(collector);
}

bool YRotator::HandleMouseEvent(const YSystemEvent& event) {
    const bool typing = WantsTyping(event.buttons, IsOverText(ToLocal(event)));
    switch (event.kind) {
    case YSystemEvent::LeftDown:
    case YSystemEvent::LeftDoubleClick:
        if (!typing)
            BeginStepDrag(event, kCoarseSteps);
        return true;
    case YSystemEvent::MiddleDown: BeginStepDrag(event, 1); return true;
    case YSystemEvent::RightDown: ResetToDefault(); return true;
    case YSystemEvent::LeftUp:
        // The drag is looked at first, so one that ends over the text types nothing.
        if (IsDragging())
            EndDrag();
        else if (typing)
            TypeValue();
        return true;
    case YSystemEvent::MiddleUp: EndDrag(); return true;
    default: return HandleStepInput(event) || HandleRestoreKey(event) || YControlValue::HandleMouseEvent(event);
    }
}
