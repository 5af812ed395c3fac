#pragma once

#include "gui/controls/content/YStatic.h"
#include "plugins/YTuner/YTunerAudioEffectPlugin.h"

/// The tuner's read-out: the nearest note, large, over a needle of its deviation from -100 to +100 cents, the cents
/// and the frequency, and the notes that were last played in tune. It looks for a new pitch on its timer; without
/// one the last stays shown.
class YTunerDisplay : public YStatic {
public:
    static constexpr int kRefreshMilliseconds = 40;

    YTunerDisplay(YControl* parent, const YString& id, YTunerAudioEffectPlugin& effect);

    /// Takes the effect's latest reading.
    void Update();
    /// Empty until the first pitch.
    const YString& GetMarkup() const { return markup_; }
    static YString MakeMarkup(const YTunerAudioEffectPlugin::Reading& reading, const std::vector<YString>& history);

    void Initialize() override;

private:
    void OnTimer() override { Update(); }

    YTunerAudioEffectPlugin& effect_;
    YString markup_;
};
