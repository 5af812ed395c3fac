#pragma once

#include "dsp/filters/YFilterCascade.h"
#include "dsp/kernels/YParameterRamp.h"
#include "plugin/effect/YBlockState.h"

/// A Butterworth high-pass or low-pass with resonance, for all channels. Real-time safe.
class YBandPassFilter {
public:
    enum class Side { HighPass, LowPass };

    explicit YBandPassFilter(Side side) : side_(side) {}

    void Reset() { states_.fill({}); }
    /// The frequency is log10 Hz. `order` counts steps of 12 dB per octave; 0 is one pole, which has no Q.
    /// A Q of 1 / sqrt 2 gives no resonance.
    void Setup(double logFrequency, double q, int order, double sampleRate);

    /// While one of the ramps moves, the filter is designed anew for every sample; otherwise it is as set up.
    /// The outputs may be the inputs.
    void Process(const YRamp& logFrequency, const YRamp& q, const float* const* inputs, float* const* outputs,
                 int channelCount, int count);

private:
    void Design(YFilterCascade& cascade, double frequency, double q) const;

    Side side_;
    int order_ = 1;
    double sampleRate_ = 0;
    YFilterCascade still_, sweeping_;
    std::array<YBiquadStateArray, kMaxChannels> states_{};
};
