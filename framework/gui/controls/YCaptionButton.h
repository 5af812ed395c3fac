#pragma once

#include "base/events/YEvent.h"
#include "gui/controls/content/YContent.h"

/// Describes a button in the caption of a window or panel, such as "Bypass". It is not a control: the caption bar makes
/// one for it. After a change, call `UpdateCaptionBar` on the control that holds it.
class YCaptionButton : public YEventTarget {
public:
    /// A switch keeps its state in `variable`, or without one in itself.
    YCaptionButton(YString buttonName, YContent buttonContent, bool isSwitch = false, bool* variable = nullptr)
        : name(std::move(buttonName)), content(std::move(buttonContent)), switchable(isSwitch), variable_(variable) {}

    bool IsSwitched() const { return variable_ ? *variable_ : ownValue_; }
    void SetSwitched(bool on) { (variable_ ? *variable_ : ownValue_) = on; }
    void SetSwitchedReference(bool* variable) { variable_ = variable; }

    YString name, help;
    YContent content;
    /// Shown instead while switched, unless it is empty.
    YContent secondContent;
    /// In unscaled units; keeps a button whose text changes from changing its size.
    YSize minimumClientSize;
    bool visible = true, enabled = true;
    bool switchable;
    /// A click can also switch it off.
    bool unswitchable = true;
    /// Stands apart from the buttons to its right.
    bool separated = false;
    /// Its state is part of the window's, under `name`.
    bool storesState = false;

    /// Posted after a click with either button. The sender is the control that holds it.
    YEvent<YOnItemParams<YCaptionButton*>> itemEvent;

private:
    bool* variable_;
    bool ownValue_ = false;
};
