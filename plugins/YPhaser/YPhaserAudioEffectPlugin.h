#pragma once

#include "modulation-effects/YModulationPluginBase.h"
#include "plugins/YPhaser/YAllPassChain.h"

/// Mixes each channel with a copy from a chain of all-pass stages that the LFO sweeps between two frequencies.
class YPhaserAudioEffectPlugin final : public YModulationPluginBase {
public:
    enum {
        kDryWet,
        kMinFrequency,
        kMaxFrequency,
        kRate,
        kFeedback,
        kStages,
        kPhaseDifference,
        kSaturation,
        kShapeMode,
        kInvertFeedback,
        kSync
    };

    YPhaserAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void ProcessSilence(int count) override;
    int GetTailSize() const override { return 1024; }

private:
    std::array<YAllPassChain, kMaxChannels / 2> chains_;
    double feedback_ = 0;
};
