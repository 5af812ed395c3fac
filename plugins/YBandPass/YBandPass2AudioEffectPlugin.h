#pragma once

#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugins/YBandPass/YBandPassFilter.h"

/// A high-pass and a low-pass of 6 to 120 dB per octave, then a gain and a dry/wet mix.
class YBandPass2AudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kDepth, kGain, kHighPass, kLowPass = kHighPass + 4 };
    /// The parameters of a filter, counted from `kHighPass` or `kLowPass`.
    enum { kEnable, kFrequency, kQ, kSlope };

    YBandPass2AudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    bool IsSilent() const override { return std::abs(lastSample_) < 1e-8f; }
    int GetTailSize() const override { return 16384; }

private:
    struct Stage {
        int firstParameter;
        YBandPassFilter filter;
        bool on = false;
    };

    std::array<Stage, 2> stages_{{{kHighPass, YBandPassFilter(YBandPassFilter::Side::HighPass)},
                                  {kLowPass, YBandPassFilter(YBandPassFilter::Side::LowPass)}}};
    float lastSample_ = 0;
};
