#pragma once

#include "gui/controls/YPanel.h"
#include "plugins/YNotepad/YNotepadAudioEffectPlugin.h"

class YKeyboardControl;
class YMultiLineEdit;

/// The note: a field of many lines in the chosen font, with an on-screen keyboard under it for hosts that keep the
/// keys to themselves. Every edit reaches the effect at once, so that a host may save at any time; a note or a font
/// that a host loads reaches the field on its timer. No other thread touches the field.
class YNotepadField : public YContainer {
public:
    static constexpr int kRefreshMilliseconds = 100;

    YNotepadField(YControl* parent, const YString& id, YNotepadAudioEffectPlugin& effect);
    ~YNotepadField() override;

    YMultiLineEdit& GetEdit() const { return *edit_; }
    YKeyboardControl& GetKeyboard() const { return *keyboard_; }
    /// Takes up what the host has changed.
    void Update();

    void Initialize() override;

private:
    void OnTimer() override { Update(); }
    void OnEdited();

    YNotepadAudioEffectPlugin& effect_;
    YMultiLineEdit* edit_;
    YKeyboardControl* keyboard_;
    /// The note as the field and the effect last agreed on it.
    YString shownNote_;
};
