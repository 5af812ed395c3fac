/*
 * Changes a value by single steps or through a menu. The arrow buttons and the Up and Down keys
 * share `StepBy`, while the wheel goes through the base's `Step`. A click or Return opens the
 * menu, but only for a discrete value; other events go on to the base class.
 */
#include "gui/toolkit/values/YSwitcher.h"

#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/buttons/YRepeaterButton.h"

YSwitcher::YSwitcher(YControl* parent, const YString& id, Value value)
    : YControlValue(parent, id, YControlType::Switcher, std::move(value)) {
    AddArrow("Up", YStdIcon::Right, 1);
    AddArrow("Down", YStdIcon::Left, -1);
}

void YSwitcher::AddArrow(const YString& id, YStdIcon icon, int steps) {
    auto& arrow = AddLayout<YLayoutRight>().Create<YRepeaterButton>(id, icon);
    arrow.SetButtonLook(false);
    arrow.SetSizeByStyle();
    arrow.useParentHelp = true;
    arrow.clickEvent.Add(this, [this, steps] { StepBy(steps); });
}

void YSwitcher::StepBy(int steps) {
    // Without a value this commits false, which does nothing. Outside a gesture, a step that
    // changes the value is framed as a gesture of its own.
    Commit(GetValue() && GetValue()->StepAccelerated(steps, 0));
}

void YSwitcher::AppendHelp(YXMLItem& collector) const {
    YControlValue::AppendHelp(collector);
    DescribeControl(collector, "Switcher",
                    "Switcher is an alternative to tracker or knob controls, but it has only a limited set of values.");
    DescribeGestures(collector,
                     {"<control>Left mouse button</control> shows a menu with list of all possible values. This "
                      "function might be unavailable in certain cases when the number of possible values is too high.",
                      "<control>Up</control> and <control>down</control> arrow keys, <control>buttons</control> in the "
                      "control and <control>mouse-wheel</control> increase or decrease the value."});
}

bool YSwitcher::HandleMouseEvent(const YSystemEvent& event) {
    // Acts on the release, and only inside the control, so a press can be called off by moving
    // away first.
    if (event.kind == YSystemEvent::LeftUp && IsDiscrete() && GetInclusiveClientRect().Contains(ToLocal(event)))
        OpenValueMenu();
    else if (event.kind == YSystemEvent::MouseWheel)
        Step(event.GetWheelSteps());
    else
        return HandleKey(event) || YControlValue::HandleMouseEvent(event);
    return true;
}

bool YSwitcher::HandleKey(const YSystemEvent& event) {
    const bool opensMenu = event.key == YKey::Return && IsDiscrete();
    if (!opensMenu && event.key != YKey::Up && event.key != YKey::Down)
        return false;
    // The release of a key handled here is claimed too, though it does nothing; events of other
    // kinds are passed on.
    if (event.kind != YSystemEvent::KeyDown)
        return event.kind == YSystemEvent::KeyUp;
    if (opensMenu)
        OpenValueMenu();
    else
        StepBy(event.key == YKey::Up ? 1 : -1);
    return true;
}

YControl::Cursor YSwitcher::GetCursor(YPoint pointInControl) const {
    return IsDiscrete() ? YStdCursor::Link : YControlValue::GetCursor(pointInControl);
}
