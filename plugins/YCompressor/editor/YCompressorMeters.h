#pragma once

#include "editors/graphs/YAxisRenderer.h"
#include "editors/meters/YMeterPanel.h"

class YCompressorAudioEffectPlugin;

/// The compressor's output level and its gain reduction, in two rows over a decibel scale, "dBaxis", that lines up
/// with their bars. Each reads out the most since the last reset: the highest output and the lowest gain.
class YCompressorMeters final : public YMeterPanel {
public:
    /// The effect must outlive the meters.
    YCompressorMeters(YControl* parent, YCompressorAudioEffectPlugin& effect);

    /// The most since the last reset, as an amplitude and as a gain.
    double GetPeak() const { return peak_; }
    double GetLeastGain() const { return leastGain_; }

private:
    YCompressorAudioEffectPlugin& compressor_;
    /// The bars' scale: the square root of the amplitude.
    YAxisRendererVolumedB axis_;
    double peak_ = 0, leastGain_ = 1;
};
