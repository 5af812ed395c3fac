#pragma once

#include "dsp/dynamics/YGainCompensator.h"
#include "dsp/envelopes/YEnvelopeComputer.h"
#include "dsp/filters/YFilterCascade.h"
#include "plugin/effect/YAudioEffectPlugin.h"

/// Sends every sample through a drawn transfer curve; then come a DC blocker and an automatic gain control.
class YWaveShaperAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kDepth, kGain, kOutputGain, kMode, kAGC, kAsymmetric, kDCBlocker };

    YWaveShaperAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override { computer_.Compute(shape_); }
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void StoreCustom(YStoreContext& context) override;

    /// Spans 0..1 on both axes, which stands for -1..1 when asymmetric. An editor changes it under the lock, and then
    /// calls `NotifyChangedAndUpdate`.
    YEnvelope& Shape() { return shape_; }

private:
    void ResetShape();
    template <class Axis>
    void ProcessShaping(const float* const* inputs, float* const* outputs, int count);
    void BlockDC(float* const* buffers, int count);

    YEnvelope shape_;
    YEnvelopeComputer computer_;
    YFilterCascade dcBlocker_;
    std::array<YBiquadStateArray, kMaxChannels> dcStates_;
    YGainCompensator gainControl_;
};
