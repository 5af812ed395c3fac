/*
 * Turns presses by mouse or Enter into clicks, and clicks into state changes, events and the end
 * of a dialog. Each input source has its own pressed flag, which Press sets and Release clears;
 * only a release that ends such a press and hits the button goes on to Click. The switched state
 * lives in the button's own cell or, for a group, in a shared integer, so painting, content and
 * storage ask IsSwitched instead of reading either directly.
 */
#include "gui/toolkit/buttons/YButton.h"

#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"

namespace {

struct StandardButton {
    const char* caption;
    YStdIcon icon;
    YModalValue modalValue;
};

/// In the order of `YButton::Kind`.
constexpr StandardButton kStandardButtons[] = {
    {"Ok", YStdIcon::Ok, YModalValue::Ok},
    {"Cancel", YStdIcon::Cancel, YModalValue::Cancel},
    {"Close", YStdIcon::Cancel, YModalValue::Cancel},
    {"Yes", YStdIcon::Ok, YModalValue::Yes},
    {"No", YStdIcon::Cancel, YModalValue::No},
    {"Process", YStdIcon::Process, YModalValue::None},
};

/// Of a flat button's tint.
constexpr int kPressedOpacity = 230, kHoverOpacity = 30, kRestingOpacity = 10;
constexpr int kTintRadius = 3;

} // namespace

YButton::YButton(YControl* parent, const YString& id, YContent content) : YControlContent(parent, id) {
    SetControlType(YControlType::Button);
    hoverLook = true;
    SetContent(std::move(content));
    SetSizeByStyle();
}

YButton::YButton(YControl* parent, const YString& id, Kind kind) : YButton(parent, id) {
    // The kind is the row number: Close is 2 and takes the third row, which shares its icon and
    // modal value with Cancel. A new kind needs a row at the same position.
    const StandardButton& standard = kStandardButtons[size_t(kind)];
    SetContent(YContent(TranslateString(standard.caption), standard.icon));
    modalValue = standard.modalValue;
}

bool YButton::IsSwitched() const {
    // A group variable takes precedence, and the button's own state is then neither read nor
    // written.
    return groupVariable_ ? *groupVariable_ == groupValue_ : switched_.Get();
}

void YButton::SetSwitched(bool on) {
    // More than a shortcut: switching off a group button that is already off must not store the
    // off value, since that would deselect the member that is on.
    if (on == IsSwitched())
        return;
    if (groupVariable_)
        return SetGroupState(on ? groupValue_ : offValue_);
    switched_.Set(on);
    Invalidate();
}

void YButton::SetSwitchedReference(bool* variable) {
    switched_.Bind(variable);
    Invalidate();
}

void YButton::SelectInGroup(bool on) {
    // In a group a click normally asks for on, which changes nothing if the button is on already.
    // Only a selected button with unswitchable set asks for off: with group value 2 and off value
    // -1, the variable goes from 2 to -1.
    SetSwitched(groupVariable_ ? !(unswitchable && IsSwitched()) : on);
}

void YButton::SetGroupVariable(int* variable) {
    groupVariable_ = variable;
    Invalidate();
}

void YButton::SetGroupValue(int value) {
    groupValue_ = value;
    Invalidate();
}

void YButton::JoinGroup(int& variable, int value) {
    switchable = true;
    groupValue_ = value;
    SetGroupVariable(&variable);
}

void YButton::SetGroupState(int value) {
    *groupVariable_ = value;
    // The other members have no notice of the write, so the whole window is searched for buttons
    // to repaint, among them the one that has just lost the selection.
    InvalidateGroupIn(GetRoot());
}

void YButton::InvalidateGroupIn(YControl& control) const {
    // Membership is decided by the address of the variable; two groups whose variables hold equal
    // numbers stay apart.
    if (auto* button = dynamic_cast<YButton*>(&control); button && button->groupVariable_ == groupVariable_)
        button->Invalidate();
    for (const auto& child : control.GetChildren())
        InvalidateGroupIn(*child);
}

void YButton::SetSecondaryContent(YContent content) {
    ContentChanged(content);
    switchedContent_ = std::move(content);
    Invalidate();
}

void YButton::ClearSwitchedContent() {
    switchedContent_.reset();
    Invalidate();
}

void YButton::SetDefault() {
    isDefault_ = true;
    SetFont(YStdFont::Bold);
    RegisterKeyControl();
}

void YButton::Click(YPoint point) {
    if (switchable) {
        // The argument matters only outside a group. The change event follows even when the click
        // has left a group's selection as it was.
        SelectInGroup(!IsSwitched());
        FireChangeEvent();
    }
    clickEvent.Post({this, point.x, point.y});
    // Must stay last, because ending the window may destroy the button.
    if (modalValue != YModalValue::None)
        EndModal(modalValue);
}

YContent YButton::GetContent() const {
    return switchedContent_ && IsSwitched() ? *switchedContent_ : YControlContent::GetContent();
}

void YButton::ContentChanged(YContent& content) {
    content.Edit().alignment = YAlignment::Center;
}

void YButton::LoadFromXML(const YXMLItem& element) {
    YControlContent::LoadFromXML(element);
    if (element.GetAttributeInt("default") != 0)
        SetDefault();
    // The current values serve as defaults, so an absent attribute leaves its setting alone.
    switchable = element.GetAttributeInt("switchable", switchable) != 0;
    unswitchable = element.GetAttributeInt("unswitchable", unswitchable) != 0;
    SetSwitched(element.GetAttributeInt("switched", IsSwitched()) != 0);
    SetGroupValue(element.GetAttributeInt("switchedvalue", groupValue_));
    SetOffValue(element.GetAttributeInt("unswitchedvalue", offValue_));
    if (const YString* name = element.FindAttribute("modalvalue"))
        modalValue = kModalValues.Parse(*name);
    if (const YString* flag = element.FindAttribute("showbackground"))
        SetButtonLook(flag->ToInteger() != 0);
}

YDrawState YButton::GetDrawState() const {
    YDrawState state = YControlContent::GetDrawState();
    // A button that is switched on looks the same as one held down.
    state.pressed = IsSwitched() || IsPressed();
    return state;
}

void YButton::PaintBackground(YDrawer& drawer) {
    if (GetControlType() != YControlType::NoBackground)
        return YControlContent::PaintBackground(drawer);
    if (tint == Tint::Never)
        return;

    // A pressed button lies on the style's selection. With a colour of its own it has inverted content instead, on a
    // tint that is inverted back.
    const YDrawState state = GetDrawState();
    // Assigned before the returns below, so that the inversion is also taken back once the button
    // is no longer pressed.
    invertedColors = state.pressed && highlightColor != YStdColor::Shape;
    if (state.pressed && !invertedColors)
        return GetStyle().DrawListItem(*this, drawer, GetRect(), {.selected = true, .current = true});
    // At rest a flat button shows no tint unless it is set to Always.
    if (!state.pressed && !state.hover && tint != Tint::Always)
        return;
    const YColor color = drawer.GetColor(highlightColor);
    const YColor fill = state.pressed ? color.Inverted().WithOpacity(kPressedOpacity)
                                      : color.WithOpacity(state.hover ? kHoverOpacity : kRestingOpacity);
    drawer.FillRoundRectangle(GetRect(), ScaleY(kTintRadius), fill.WithOpacity(drawer.GetStateAlpha()));
}

bool YButton::HandleMouseEvent(const YSystemEvent& event) {
    const YPoint point{event.x, event.y};
    switch (event.kind) {
    case YSystemEvent::LeftDown:
    case YSystemEvent::LeftDoubleClick: Press(pressedByMouse_, point); return true;
    case YSystemEvent::LeftUp: Release(pressedByMouse_, point, ContainsPoint(point)); return true;
    // Drops the press without a click. If the mouse comes back with its button still down and lets
    // go, Release finds the flag clear and does nothing.
    case YSystemEvent::MouseLeave: Release(pressedByMouse_, point, false); return false;
    case YSystemEvent::ControlFocusLost: Release(pressedByKey_, point, false); return false;
    default: return HandleEnterKey(event) || YControlContent::HandleMouseEvent(event);
    }
}

bool YButton::HandleMouseButton(const YSystemEvent& event) {
    return HandleEnterKey(event) || YControlContent::HandleMouseButton(event);
}

bool YButton::HandleEnterKey(const YSystemEvent& event) {
    if ((event.kind != YSystemEvent::KeyDown && event.kind != YSystemEvent::KeyUp) || event.key != YKey::Return)
        return false;
    // A button that gets disabled or hidden while Enter is down still gives up its press, but
    // without a click. The event then counts as not handled.
    const bool usable = IsEnabledEffective() && IsVisibleOnScreen();
    if (event.kind == YSystemEvent::KeyUp)
        Release(pressedByKey_, {event.x, event.y}, usable);
    else if (usable)
        Press(pressedByKey_, {event.x, event.y});
    return usable;
}

void YButton::Press(bool& holder, YPoint point) {
    // Read before the flag is set, so that a repeated key-down, or the second source joining the
    // first, does not report another press.
    const bool wasPressed = IsPressed();
    holder = true;
    Invalidate();
    if (!wasPressed)
        OnPress(point);
}

// A release alone is no click: the Enter that has just closed a menu or dialog comes up on the button that opened it.
void YButton::Release(bool& holder, YPoint point, bool hit) {
    if (!std::exchange(holder, false))
        return;
    // Nothing here may touch the button after OnRelease, since a click can destroy it.
    Invalidate();
    OnRelease(point, hit);
}

void YButton::OnRelease(YPoint point, bool hit) {
    if (hit)
        Click(point);
}

bool YButton::StoreState(YXMLItem& element) const {
    const bool stored = YControlContent::StoreState(element);
    if (!groupVariable_ && !switchable)
        return stored;
    element.SetAttributeInt("switched", IsSwitched());
    return true;
}

void YButton::LoadState(const YXMLItem& element) {
    YControlContent::LoadState(element);
    // In a group only the member stored as on writes to the variable. A stored 0 is passed over,
    // so the order in which members load cannot wipe out the selection.
    if (!groupVariable_ && switchable)
        SetSwitched(element.GetAttributeInt("switched", IsSwitched()) != 0);
    else if (groupVariable_ && element.GetAttributeInt("switched") != 0)
        SetSwitched(true);
}
