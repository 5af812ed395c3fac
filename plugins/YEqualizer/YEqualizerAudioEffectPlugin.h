#pragma once

#include "dsp/equalizer/YEqualizerProcessor.h"
#include "dsp/spectrum/YSpectralAnalyzerAdvanced.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugin/parameters/YEqualizerAutomation.h"

/// A six-band parametric equalizer with an output gain, soft saturation and a spectrum analyzer.
class YEqualizerAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kDepth, kGain, kSoftSaturation };

    YEqualizerAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void ProcessSilence(int count) override { analyzer_.ProcessSilence(count); }
    int GetTailSize() const override;
    void StoreCustom(YStoreContext& context) override;
    void SettingsLoaded() override;
    void Randomize(double amount) override;

    /// An editor changes it under the lock, and then calls `SendChangedRange` and `NotifyChangedAndUpdate`.
    YEqualizerProcessor& Equalizer() { return equalizer_; }
    YEqualizerAutomation& BandAutomation() { return bandAutomation_; }
    YSpectralAnalyzerAdvanced& Analyzer() { return analyzer_; }

private:
    void LoadThreeBandState(const YXMLItem& item);

    YEqualizerProcessor equalizer_;
    YEqualizerAutomation bandAutomation_{equalizer_, [this] { RequestUpdate(); }};
    std::array<YEqualizerChannelState, kMaxChannels> channels_;
    YSpectralAnalyzerAdvanced analyzer_;
};
