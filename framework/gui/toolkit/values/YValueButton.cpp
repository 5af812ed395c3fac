/*
 * Maps mouse input on a small value field to a step drag, a menu, a cycle step, typing or a reset.
 * A left press only decides whether a drag begins; the release either ends that drag or counts as
 * a click, so OnClick runs on release. Both look at the same modes and must stay in agreement.
 * Whatever is not decided here goes to HandleStepInput and then to the base class.
 */
#include "gui/toolkit/values/YValueButton.h"

#include "gui/toolkit/YControlHelp.h"

YValueButton::YValueButton(YControl* parent, const YString& id, Value value)
    : YControlValue(parent, id, YControlType::Edit, std::move(value)) {
    constexpr int kMostStepsForMenu = 19;
    // The count is read only for a discrete value. With 19 steps a click opens the menu, with 20
    // the field is dragged instead.
    menuMode = IsDiscrete() && GetValue()->GetCount() <= kMostStepsForMenu;
    valueBarOpacity = 50;
    hoverLook = true;
}

void YValueButton::AppendHelp(YXMLItem& collector) const {
    YControlValue::AppendHelp(collector);
    DescribeControl(collector, "Value button",
                    "Value button is an alternative to the tracker and its main advantage is that it is very small. In "
                    "some cases the button simply serves as a clickable item and a menu is shown when clicked. However "
                    "mouse wheel and other controls still do work.");
    DescribeDragging(collector);
    if (typingAllowed)
        DescribeGestures(collector, {"<control>Shift + left mouse button</control> or <control>double-click using left "
                                     "mouse button</control> lets you edit the value as text."});
}

void YValueButton::OnClick(const YSystemEvent& event) {
    if (cycleMode && !event.Has(YButtons::Ctrl))
        Cycle(1);
    else if (menuMode)
        OpenValueMenu();
    else if (WantsTyping(event.buttons, false))
        TypeValue();
}

bool YValueButton::HandleMouseEvent(const YSystemEvent& event) {
    switch (event.kind) {
    case YSystemEvent::LeftDown:
        // No drag may begin where OnClick has something to do, because the release would then end
        // the drag and the click would be lost.
        if (!menuMode && !cycleMode && !WantsTyping(event.buttons, false))
            BeginStepDrag(event, kCoarseSteps);
        return true;
    case YSystemEvent::MiddleDown: BeginStepDrag(event, 1); return true;
    case YSystemEvent::RightDown:
        if (cycleMode && !event.Has(YButtons::Ctrl))
            Cycle(-1);
        else
            ResetToDefault();
        return true;
    case YSystemEvent::LeftUp:
        if (IsDragging())
            EndDrag();
        else
            OnClick(event);
        return true;
    case YSystemEvent::MiddleUp: EndDrag(); return true;
    case YSystemEvent::LeftDoubleClick:
        // Unhandled, the double click comes back from YSystemWindow as a second press, so fast
        // clicks still cycle or drag.
        if (!typingAllowed)
            return false;
        // The button comes up over another window, so this one must not wait for it.
        CancelMouseCapture();
        TypeValue();
        return true;
    default: return HandleStepInput(event) || YControlValue::HandleMouseEvent(event);
    }
}

YControl::Cursor YValueButton::GetCursor(YPoint) const {
    return menuMode || cycleMode ? YStdCursor::Link : GetStepCursor(false);
}
