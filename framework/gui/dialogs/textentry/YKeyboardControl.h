#pragma once

#include "gui/controls/YControl.h"
#include "gui/toolkit/buttons/YCheckBoxGroup.h"
#include "gui/toolkit/edits/YEdit.h"

/// The on-screen keyboard, for touch screens and for hosts that keep the keys to themselves. It has the keys that its
/// edit's filter accepts, and sends what a real one would. Without a parent it can be made a window.
class YKeyboardControl : public YControl {
public:
    YKeyboardControl(YControl* parent, const YString& id, const YCharFilter::Interface& filter, bool withTabAndEnter);
    /// Suits that edit, and types into it: `layout.Create<YKeyboardControl>("Keyboard", edit)`.
    YKeyboardControl(YControl* parent, const YString& id, YEdit& edit);

    YControlRef<YEdit> target;
    /// Gets each key before the target does.
    YControlRef<> listener;

    /// Room for other controls, above and below the keys.
    YLayout& GetTopLayout() const { return top_; }
    YLayout& GetBottomLayout() const { return bottom_; }

private:
    /// A column of keys, whose share of the free width is `ratio`.
    YLayout& AddBlock(const YString& id, int ratio);
    void AddSpacer();
    void AddLetters(const YCharFilter::Interface& filter);
    void AddSpecialKeys(bool withTabAndEnter);
    YLayout& AddRow(YLayout& block, const YString& id, int leftIndent, int rightIndent);
    void AddKeyRow(YLayout& block, const YString& characters, const YCharFilter::Interface& filter, int leftIndent = 0,
                   int rightIndent = 0);
    YButton& AddCharacterKey(YLayout& row, const YString& id, char16_t character, const YCharFilter::Interface& filter);

    bool WantsCapital() const;
    void OnCharacterKey(char16_t character);
    void OnSpecialKey(int key);
    void Send(YSystemEvent event);

    YLayout& top_;
    YLayout& bottom_;
    YLayout& blocks_;
    bool autoCaps_ = true, capsLock_ = false;
    YCheckBoxGroup capsGroup_;
};

/// Opens a keyboard over the edit, with a copy of its text that is written back when the window closes.
void OpenKeyboard(YEdit& edit);
