#pragma once

#include "gui/controls/content/YControlContent.h"
#include "values/YValueCell.h"

/// A push button. It can also be a switch, one of a radio group, or end its dialog.
/// With the control type `NoBackground` it is flat, and tinted only while hovered, pressed or switched on.
/// Bound variables must outlive it.
class YButton : public YControlContent {
public:
    enum class Kind { Ok, Cancel, Close, Yes, No, Process };
    /// When a flat button tints its background.
    enum class Tint { WhenActive, Always, Never };

    YButton(YControl* parent, const YString& id = {}, YContent content = YString());
    /// A dialog's standard button, with its caption, icon and modal value.
    YButton(YControl* parent, const YString& id, Kind kind);

    /// Posted on every click, after `changeEvent` when the button is `switchable`.
    YEvent<YOnClickParams> clickEvent;

    /// A click toggles it, or selects it in its group.
    bool switchable = false;
    /// A click on the selected button of a group stores the off value.
    bool unswitchable = false;
    /// A click ends the window with it, unless it is `None`.
    YModalValue modalValue = YModalValue::None;
    Tint tint = Tint::WhenActive;
    YStdColor highlightColor = YStdColor::Shape;

    bool IsSwitched() const;
    /// Posts no event. A button of a group is switched off by storing the off value.
    void SetSwitched(bool on);
    /// Keeps the switched state in the variable; null returns to the button's own.
    void SetSwitchedReference(bool* variable);
    /// What a click does to the state. A button of a group ignores `on`.
    void SelectInGroup(bool on);

    /// Buttons of a window that share a variable form a group, in which the one whose value it holds is switched on.
    void SetGroupVariable(int* variable);
    void SetGroupValue(int value);
    void SetOffValue(int value) { offValue_ = value; }
    /// Makes it a switchable member of a group.
    void JoinGroup(int& variable, int value);

    /// Shown while it is switched on.
    void SetSecondaryContent(YContent content);
    void ClearSwitchedContent();
    /// Makes it bold, and gives it the Enter key when no other control takes that.
    void SetDefault();
    bool IsDefault() const { return isDefault_; }

    /// The point is in the window's coordinates. Ending a window without a modal loop may destroy the button.
    virtual void Click(YPoint point = {});

    YContent GetContent() const override;
    void LoadFromXML(const YXMLItem& element) override;
    YDrawState GetDrawState() const override;
    void PaintBackground(YDrawer& drawer) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    bool HandleMouseButton(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint) const override { return YStdCursor::Link; }
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

protected:
    bool IsPressed() const { return pressedByMouse_ || pressedByKey_; }
    /// The mouse or Enter has pressed it, and the other was not holding it.
    virtual void OnPress(YPoint) {}
    /// `hit` is clear when the mouse let go beside the button, or the press was broken off.
    virtual void OnRelease(YPoint point, bool hit);
    void ContentChanged(YContent& content) override;

private:
    bool HandleEnterKey(const YSystemEvent& event);
    void Press(bool& holder, YPoint point);
    void Release(bool& holder, YPoint point, bool hit);
    void SetGroupState(int value);
    void InvalidateGroupIn(YControl& control) const;

    YValueCell<bool> switched_;
    std::optional<YContent> switchedContent_;
    int* groupVariable_ = nullptr;
    int groupValue_ = 0, offValue_ = -1;
    bool isDefault_ = false, pressedByMouse_ = false, pressedByKey_ = false;
};
