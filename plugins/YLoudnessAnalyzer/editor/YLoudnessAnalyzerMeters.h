#pragma once

#include "editors/meters/YMeterPanel.h"
#include "plugins/YLoudnessAnalyzer/YLoudnessAnalyzerAudioEffectPlugin.h"

class YLevelMeterItem;
class YLoudnessBarItem;
class YMeterAxis;
class YSelector;
class YTracker;

/// The loudness analyzer's meters, row under row: the sample and true peaks of each channel, then momentary,
/// short-term and integrated loudness and the loudness range, each under the scale of the chosen mode; and under them
/// the choice of mode and the offset. The meters run while it lives.
class YLoudnessAnalyzerMeters : public YMeterPanel {
public:
    static constexpr int kModeCount = 3;

    YLoudnessAnalyzerMeters(YControl* parent, YLoudnessAnalyzerAudioEffectPlugin& effect);

    YLevelMeterItem& GetPeakRow(bool truePeak) const { return *peaks_[truePeak]; }
    /// Momentary, short-term, integrated, range.
    YLoudnessBarItem& GetLoudnessRow(int row) const { return *loudness_[row]; }
    /// Of a row, the scale of a mode.
    YMeterAxis& GetScale(int row, int mode) const { return *scales_[row][mode]; }
    YSelector& GetModeSelector() const { return *modeSelector_; }
    YTracker& GetOffsetSlider() const { return *offsetSlider_; }

    /// Also takes up a mode or an offset that a host has loaded.
    void Update() override;

private:
    static constexpr int kLoudnessRows = 4;

    void AddControls(YLayout& row);
    void OnEdited();
    /// Shows the effect's mode and offset in the meters and controls.
    void ApplyMode();

    YLoudnessAnalyzerAudioEffectPlugin& effect_;
    YLoudnessAnalyzerAudioEffectPlugin::Meters& meters_;
    std::array<YLevelMeterItem*, 2> peaks_{};
    std::array<YLoudnessBarItem*, kLoudnessRows> loudness_{};
    std::array<std::array<YMeterAxis*, kModeCount>, kLoudnessRows> scales_{};
    YSelector* modeSelector_ = nullptr;
    YTracker* offsetSlider_ = nullptr;
    /// What the controls edit, and what the meters show.
    int mode_ = -1;
    /// The mode whose scales are shown.
    int scalesMode_ = -1;
    double offset_ = 0;
};
