/*
 * Keeps a row of buttons in a control's caption as one child marked as frame decoration. Prepare
 * finds or creates that child, and Refresh lays it out anew from the owner's flags and its list of
 * button records. Buttons stay in buttons_ under their id and are reused, so a button that is no
 * longer wanted is hidden, not deleted. A click on an own button is posted, then changes the
 * record's state, posts the record's event and has the owner update its caption.
 */
#include "gui/controls/YCaptionBar.h"

#include "gui/controls/content/YControlContent.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"

namespace {
constexpr int kSeparation = 8;
}

class YCaptionBar::Button final : public YControlContent {
public:
    Button(YControl* parent, const YString& id) : YControlContent(parent, id) {
        SetControlType(YControlType::CaptionButton);
        tabStop = false;
        hoverLook = true;
        // The action may delete this button, and with it the function.
        clicked_.Add(this, [this](const YOnItemParams<bool>& click) {
            // The temporary copy lives until the call ends. Without onRightClick a right click
            // runs onClick, so only Help tells the two mouse buttons apart.
            std::function(click.item && onRightClick ? onRightClick : onClick)();
        });
    }

    YDrawState GetDrawState() const override {
        YDrawState state = YControlContent::GetDrawState();
        // A switched button looks pressed even while no mouse button is down.
        state.pressed = state.pressed || switched;
        return state;
    }

    bool HandleMouseEvent(const YSystemEvent& event) override {
        // The frame counts as part of the button, which it does not for the base's click events.
        const bool right = event.kind == YSystemEvent::RightUp;
        // A release outside the button posts nothing; the base gets the event either way.
        if ((right || event.kind == YSystemEvent::LeftUp) && ContainsPoint({event.x, event.y}))
            clicked_.Post({this, right});
        return YControlContent::HandleMouseEvent(event);
    }

    std::function<void()> onClick, onRightClick;
    // Null for the standard buttons.
    const YCaptionButton* record = nullptr;
    bool switched = false;

private:
    YEvent<YOnItemParams<bool>> clicked_;
};

YCaptionBar& YCaptionBar::Prepare(YControl& control, const YRect& rect) {
    // Holds until the bar has its position, size and buttons.
    const YLayoutSuspendGuard suspended(control);
    YCaptionBar* bar = Find(control);
    if (!bar)
        bar = &control.Create<YCaptionBar>();
    bar->SetPosition(rect.TopLeft());
    bar->SetCurrentSize(rect.Size());
    bar->Refresh();
    return *bar;
}

YCaptionBar* YCaptionBar::Find(const YControl& control) {
    for (const auto& child : control.GetChildren())
        if (auto* bar = child->frameDecoration ? dynamic_cast<YCaptionBar*>(child.get()) : nullptr)
            return bar;
    return nullptr;
}

void YCaptionBar::Remove(YControl& control) {
    if (YCaptionBar* bar = Find(control))
        control.DeleteChild(*bar);
}

YCaptionBar::YCaptionBar(YControl* parent) : YPanel(parent, "CaptionPanel", false) {
    overlay = frameDecoration = keptOnClear = true;
    enableSaveState = adaptSize = listedInOverview = false;
    // So that a window can be dragged by it.
    passPresses = true;
    doubleClickEvent.Add(this, &YCaptionBar::OnDoubleClick);
}

YControl* YCaptionBar::GetSpecialCaptionButton(const YCaptionButton& record) const {
    // Visibility matters because a hidden button keeps its old record. When the first of two
    // records goes, "Button0" takes over the second, while the hidden "Button1" still points to it
    // too.
    for (const auto& [id, button] : buttons_)
        if (button->record == &record && button->IsVisible())
            return button;
    return nullptr;
}

void YCaptionBar::Refresh() {
    RemoveLayouts();
    PlaceStandardButtons();
    const auto& records = GetParent()->GetOwnedObjects();
    // Each layout takes its room from the right, so going backwards keeps the list's order from
    // left to right. The id comes from the place in the whole list, so hiding one record does not
    // rename the others.
    for (int index = int(records.size()) - 1; index >= 0; --index)
        if (records[size_t(index)]->visible)
            PlaceOwnButton(*records[size_t(index)], index);

    // After RemoveLayouts, only the buttons placed in this pass have an owner layout again; the
    // rest are hidden.
    for (const auto& [id, button] : buttons_) {
        button->SetVisible(button->GetOwnerLayout() != nullptr);
        button->SetSizeByStyle();
        button->ComputeMinimalSize();
    }
}

// The order of the calls is the order from the right edge. Close, Maximize and Minimize need a
// root control, while Collapse and Help can also appear on a panel.
void YCaptionBar::PlaceStandardButtons() {
    YControl& owner = *GetParent();
    const YFlags<YCaptionFlag> flags = owner.GetCaptionButtons();
    if (owner.IsRoot() && flags.Has(YCaptionFlag::Close))
        PlaceStandardButton("Close", YStdIcon::Close, [&owner] { owner.OnCloseRequest(); });
    if (CanMaximize() && !owner.IsCollapsed())
        PlaceStandardButton("Maximize", YStdIcon::Maximize, [&owner] { owner.OnMaximizeButton(); }).switched =
            owner.IsMaximized();
    if (owner.IsRoot() && flags.Has(YCaptionFlag::Minimize) && owner.CanMinimize())
        PlaceStandardButton("Minimize", YStdIcon::Minimize, [&owner] { owner.MinimizeWindow(); });
    if (owner.collapsable)
        PlaceStandardButton("Collapse", YStdIcon::Collapse, [&owner] { owner.ToggleCollapsed(); });
    if (flags.Has(YCaptionFlag::Help) && !owner.useParentHelp)
        PlaceStandardButton("Help", YStdIcon::Help, [&owner] { owner.OnHelpButtonClick(); }).onRightClick = [&owner] {
            owner.OnHelpButtonRightClick();
        };
}

YCaptionBar::Button& YCaptionBar::PlaceStandardButton(const YString& id, YStdIcon icon,
                                                      const std::function<void()>& onClick) {
    Button& button = PlaceButton(id, icon);
    button.onClick = onClick;
    return button;
}

void YCaptionBar::PlaceOwnButton(YCaptionButton& record, int index) {
    // The first button placed has nothing to its right, so it gets no gap.
    if (record.separated && !GetLayouts().empty())
        AddLayout<YLayoutOccupyBorder>(0, 0, kSeparation, 0);
    const bool switched = record.switchable && record.IsSwitched();
    Button& button = PlaceButton("Button" + YString::FromInteger(index),
                                 switched && !record.secondContent->IsEmpty() ? record.secondContent : record.content);
    button.record = &record;
    button.switched = switched;
    button.minimumClientSize = record.minimumClientSize;
    button.SetHelp(record.help);
    button.SetEnabled(record.enabled);
    button.onClick = [this, clicked = &record] { OnOwnButtonClick(clicked); };
}

YCaptionBar::Button& YCaptionBar::PlaceButton(const YString& id, YContent content) {
    // A new id starts as a null pointer, and the reference puts the created button straight into
    // the map.
    Button*& button = buttons_[id];
    if (!button)
        button = &Create<Button>(id);
    content.Edit().alignment = YAlignment::Center;
    button->SetContent(std::move(content));
    AddLayout<YLayoutRight>().AddControl(*button);
    return *button;
}

void YCaptionBar::OnOwnButtonClick(YCaptionButton* record) {
    YControl& owner = *GetParent();
    // The click was posted, and the record may have gone since.
    const auto& records = owner.GetOwnedObjects();
    // Compares addresses only, so a deleted record is not read.
    if (std::ranges::find(records, record, &std::unique_ptr<YCaptionButton>::get) == records.end())
        return;
    // With unswitchable set, each click toggles. Without it, a record that is on gives false ||
    // true and stays on.
    if (record->switchable)
        record->SetSwitched(!record->IsSwitched() || !record->unswitchable);
    record->itemEvent.Post({&owner, record});
    owner.UpdateCaptionBar();
}

// Shared by the button and the double click; the button also requires that the owner is not
// collapsed.
bool YCaptionBar::CanMaximize() const {
    const YControl& owner = *GetParent();
    return owner.IsRoot() && owner.GetCaptionButtons().Has(YCaptionFlag::Maximize) && !owner.GetBackgroundBitmap() &&
           owner.resizable.x && owner.resizable.y && !owner.IsEmbedded();
}

void YCaptionBar::OnDoubleClick() {
    // Collapsing takes precedence where the owner could do both.
    if (GetParent()->collapsable)
        GetParent()->ToggleCollapsed();
    else if (CanMaximize())
        GetParent()->OnMaximizeButton();
}
