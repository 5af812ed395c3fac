#pragma once

#include "gui/controls/YPanel.h"
#include "plugins/YAutoPitch/YAutoPitchAudioEffectPlugin.h"

class YButton;
class YPiano;
class YSelector;
class YStatic;

/// The notes that the tuning may aim at: an octave of keys to switch each one, a button for each root that sets the
/// chosen type of scale on it, and "Reset" back to all twelve. Beside it, the tuning indicator: the note aimed at, with
/// a red bar for how far the input lies from it and a green one for the output. Every change of the scale reaches the
/// host as one edit of each note that changed; notes that the host moves show on the timer.
class YAutoPitchScalePanel : public YContainer {
public:
    static constexpr int kRefreshMilliseconds = 40;

    YAutoPitchScalePanel(YControl* parent, const YString& id, YAutoPitchAudioEffectPlugin& effect);

    YPiano& GetPiano() const { return *piano_; }
    YButton& GetRootButton(int note) const { return *rootButtons_[note]; }
    YSelector& GetTypeSelector() const { return *typeSelector_; }
    YStatic& GetIndicator() const { return *indicator_; }
    const YString& GetIndicatorMarkup() const { return markup_; }
    static YString MakeIndicatorMarkup(const YAutoPitchAudioEffectPlugin::Tuning& tuning);

    /// Takes up the effect's scale and tuning.
    void Update();
    /// Sets the scale of the present type on this root.
    void ChooseRoot(int note);
    /// All twelve notes.
    void ResetScale();

    void Initialize() override;

private:
    void OnTimer() override { Update(); }
    void OnPianoClick();
    void ReportScaleChange();
    void ShowScale();

    YAutoPitchAudioEffectPlugin& effect_;
    YAutoPitchScale& scale_;
    YPiano* piano_;
    std::array<YButton*, YAutoPitchScale::kNoteCount> rootButtons_{};
    YSelector* typeSelector_;
    YStatic* indicator_;
    /// What the piano marks and lights, and what the selector shows.
    std::array<uint8_t, YAutoPitchScale::kNoteCount> marked_{}, lit_{};
    int type_ = 0;
    YString markup_;
};
