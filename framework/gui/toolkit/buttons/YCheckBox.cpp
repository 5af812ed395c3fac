/*
 * Keeps a check state that lives either in the box or in a bound variable, and draws it as a check
 * mark or, within a group, a radio button. Reads go through ReadBinding, which clamps to the valid
 * states, and plain writes go through Write. SetState stands above Write and hands a change to the
 * group if there is one. Clicks and Enter end in Toggle, which alone posts the change event.
 */
#include "gui/toolkit/buttons/YCheckBox.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "base/xml/YXMLItem.h"
#include "gui/toolkit/buttons/YCheckBoxGroup.h"

namespace {

YCheckBoxState ClampCheckState(int state) {
    return YCheckBoxState(std::clamp(state, int(YCheckBoxState::Off), int(YCheckBoxState::Grayed)));
}

YCheckBoxState ReadCheckState(const YXMLItem& element, const char* name, YCheckBoxState fallback) {
    return ClampCheckState(element.GetAttributeInt(name, int(fallback)));
}

YCheckBoxState ReadBinding(const YCheckBox::Binding& binding) {
    return std::visit(
        [](auto state) {
            // A null pointer reads as Off. The other values are clamped, since a variable or an
            // XML attribute can hold a number outside the enumeration.
            if constexpr (std::is_pointer_v<decltype(state)>)
                return state ? ClampCheckState(int(*state)) : YCheckBoxState::Off;
            else
                return ClampCheckState(int(state));
        },
        binding);
}

/// The variable of that type, if one is bound.
template <class State>
State* FindVariable(const YCheckBox::Binding& binding) {
    State* const* variable = std::get_if<State*>(&binding);
    return variable ? *variable : nullptr;
}

} // namespace

YCheckBox::YCheckBox(YControl* parent, const YString& id, YContent content, Binding state)
    : YControlContent(parent, id, std::move(content)), defaultState(ReadBinding(state)), state_(state) {
    SetControlType(YControlType::CheckBox);
    hoverLook = true;
    // Writes the clamped value back, so that a variable that began out of range agrees with what
    // the box shows.
    if (auto* variable = FindVariable<YCheckBoxState>(state_))
        *variable = defaultState;
    SetSizeByStyle();
}

YCheckBox::~YCheckBox() {
    if (group_)
        group_->Remove(*this);
}

YCheckBoxState YCheckBox::GetState() const {
    return ReadBinding(state_);
}

void YCheckBox::Write(YCheckBoxState state) {
    if (state == GetState())
        return;
    // A bound bool stores Grayed as true. A null pointer is not found by either lookup, so the
    // last branch replaces it and the box then holds its own state. That branch also turns a plain
    // bool into a YCheckBoxState, which has room for Grayed.
    if (auto* flag = FindVariable<bool>(state_))
        *flag = state != YCheckBoxState::Off;
    else if (auto* variable = FindVariable<YCheckBoxState>(state_))
        *variable = state;
    else
        state_ = state;
    Invalidate();
}

void YCheckBox::SetState(YCheckBoxState state) {
    // The requested value is not passed on: in a group, asking for Off on a box that is on selects
    // it as well.
    if (group_ && state != GetState())
        group_->Select(this);
    else
        Write(ClampCheckState(int(state)));
}

void YCheckBox::SetCheckReference(Binding state) {
    // A plain value does not replace a binding; it is written through the one in place.
    if (std::holds_alternative<bool>(state) || std::holds_alternative<YCheckBoxState>(state))
        return SetState(ReadBinding(state));
    // Compares the kind of binding and the address, not the value pointed to. Binding the same
    // variable again therefore does not disturb the group's selection.
    if (std::exchange(state_, state) != state && group_)
        group_->Select(this);
    Invalidate();
}

void YCheckBox::Toggle() {
    // With threeState the round is Off, On, Grayed, Off. A bound bool skips Grayed, because it
    // would store true again and the box could never get back to Off.
    const bool toGrayed = threeState && GetState() == YCheckBoxState::On && !FindVariable<bool>(state_);
    SetState(toGrayed ? YCheckBoxState::Grayed : IsChecked() ? YCheckBoxState::Off : YCheckBoxState::On);
    FireChangeEvent();
}

size_t YCheckBox::GetImageIndex(YCheckBoxState state) {
    // Clamping changes just the values that are no state, so a difference means the index would
    // fall outside the image array. GetFace cannot throw here, as GetState is clamped already.
    if (state != ClampCheckState(int(state)))
        throw YException(TranslateString("Invalid checkbox state to get image to."));
    return size_t(state);
}

void YCheckBox::SetStateImage(YCheckBoxState state, std::shared_ptr<const YBitmap> image, int opacity) {
    images_[GetImageIndex(state)] = {std::move(image), opacity};
    Invalidate();
}

const YBitmap* YCheckBox::GetStateImage(YCheckBoxState state) const {
    return images_[GetImageIndex(state)].bitmap.get();
}

void YCheckBox::LoadFromXML(const YXMLItem& element) {
    YControlContent::LoadFromXML(element);
    // Only the lowest bit counts: 1 and 3 turn it on, 0 and 2 turn it off.
    threeState = (element.GetAttributeInt("threestate", threeState) & 1) != 0;
    defaultState = ReadCheckState(element, "default", defaultState);
    // Falls back to the present state, not to the default just read, so an element with only a
    // default leaves the check mark alone.
    SetState(ReadCheckState(element, "check", GetState()));
}

YSize YCheckBox::GetContentSize() const {
    YSize size = YControlContent::GetContentSize();
    size.width += GetMetric(YStdSize::CheckBoxIconSize);
    return size;
}

int YCheckBox::ComputePlasticSize(YAxis given, int length) const {
    const int icon = GetMetric(YStdSize::CheckBoxIconSize);
    // The icon takes its share of the width only. If it is 16 wide and the box 100, the label is
    // laid out in 84; if the height is given, 16 is added to the label's width.
    return given == YAxis::X ? YControlContent::ComputePlasticSize(given, length - icon)
                             : YControlContent::ComputePlasticSize(given, length) + icon;
}

void YCheckBox::ClientRectChanged(YRect& content, YRect& client) {
    const int icon = GetMetric(YStdSize::CheckBoxIconSize);
    // Moves the label clear of the icon, by the same metric that the size calculations reserve.
    content.left += icon;
    client.left += icon;
}

YControlFace YCheckBox::GetFace() const {
    const StateImage& image = images_[GetImageIndex(GetState())];
    return {.check = GetState(), .radio = group_ != nullptr, .icon = image.bitmap.get(), .iconOpacity = image.opacity};
}

bool YCheckBox::HandleMouseEvent(const YSystemEvent& event) {
    switch (event.kind) {
    case YSystemEvent::LeftDown:
    case YSystemEvent::LeftDoubleClick:
        if (ContainsPoint({event.x, event.y}))
            Toggle();
        return true;
    case YSystemEvent::KeyDown:
    case YSystemEvent::KeyUp:
        if (event.key != YKey::Return)
            break;
        if (event.kind == YSystemEvent::KeyDown)
            Toggle();
        // The release of Enter is consumed too, though only the key going down toggles.
        return true;
    default: break;
    }
    return YControlContent::HandleMouseEvent(event);
}

bool YCheckBox::StoreState(YXMLItem& element) const {
    YControlContent::StoreState(element);
    element.SetAttributeInt("check", int(GetState()));
    return true;
}

void YCheckBox::LoadState(const YXMLItem& element) {
    YControlContent::LoadState(element);
    // Goes past the group on purpose: through SetState, restoring a box to Off would select it.
    Write(ReadCheckState(element, "check", defaultState));
}

YCheckBoxWithInfo::YCheckBoxWithInfo(YControl* parent, const YString& id, const YString& caption, const YString& info,
                                     Binding state)
    : YCheckBox(parent, id, YContent::FromMarkup(Format("<b>{0}</b><p>{1}", caption, info)), state) {
    GetContentHandle().Edit().alignment = YAlignment::Left;
}
