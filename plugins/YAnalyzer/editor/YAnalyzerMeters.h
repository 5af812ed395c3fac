#pragma once

#include "editors/meters/YMeterPanel.h"
#include "plugins/YAnalyzer/YAnalyzerAudioEffectPlugin.h"

class YLevelMeterItem;
class YLoudnessMeterItem;

/// The analyzer's meters, beside the spectrum: the input's peaks on a dB scale, and its loudness in LU, whose menu
/// chooses momentary, short-term or integrated loudness. They run while it lives.
class YAnalyzerMeters : public YMeterPanel {
public:
    YAnalyzerMeters(YControl* parent, YAnalyzerAudioEffectPlugin& effect);

    YAnalyzerAudioEffectPlugin::Meters& GetMeters() const { return meters_; }
    YLevelMeterItem& GetPeak() const { return *peak_; }
    YLoudnessMeterItem& GetLoudness() const { return *loudness_; }

private:
    YAnalyzerAudioEffectPlugin::Meters& meters_;
    YLevelMeterItem* peak_;
    YLoudnessMeterItem* loudness_;
};
