#pragma once

#include "dsp/filters/Delay.h"
#include "dsp/filters/Filter.h"
#include "modulation-effects/Vibrato.h"
#include "modulation-effects/YDelaySweep.h"
#include "modulation-effects/YModulationPluginBase.h"

/// Adds to each channel a copy that is delayed, filtered, saturated, and then swept in time by the LFO. The tape modes
/// delay the dry signal too, so that the copy passes through it.
class YFlangerAudioEffectPlugin final : public YModulationPluginBase {
public:
    enum {
        kMode,
        kDepth,
        kRange,
        kRate,
        kFeedback,
        kPhaseDifference,
        kDelay,
        kMinFrequency,
        kMaxFrequency,
        kJet,
        kJetPhase,
        kSaturation,
        kSync
    };

    YFlangerAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void StoreCustom(YStoreContext& context) override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    bool IsSilent() const override;

private:
    struct Channel {
        YAudioFilters::Delay preDelay, dryDelay;
        std::array<YBiquadState, 2> filters;
        YAudioFilters::Vibrato line;
    };

    std::span<Channel> Channels() { return std::span(channels_).first(ChannelCount()); }
    void UpdateDryDelay();
    /// Writes to the outputs what is to enter the swept lines.
    void ShapeInput(const float* const* inputs, float* const* outputs, int count);

    std::array<Channel, kMaxChannels> channels_;
    /// The low-pass and the high-pass.
    std::array<YAudioFilters::Filter, 2> filters_;
    YAudioFilters::Vibrato::Interpolation interpolation_{};
    YDelaySweep sweep_;
    bool delaysDry_ = false;
};
