#pragma once

#include "dsp/filters/Delay.h"
#include "dsp/filters/Filter.h"
#include "plugin/effect/YAudioEffectPlugin.h"

/// Adds a share of left minus right, band-limited and delayed at will, to the left channel and takes it from the right
/// one, so that their sum stays as it is. Anything but two channels passes through.
class YStereoExpanderAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kDepth, kHighPassFrequency, kLowPassFrequency, kResonance, kDelay, kDelayDepth };

    YStereoExpanderAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    bool IsSilent() const override;
    int GetTailSize() const override { return 2048; }
    void LoadSettings(YXMLItem& item) override;

private:
    // Filters and delay are linear, so one of each on the difference does for both channels.
    std::array<YAudioFilters::Filter, 2> band_;
    std::array<YBiquadState, 2> bandStates_;
    YAudioFilters::Delay delay_;
    bool filtered_ = false;
};
