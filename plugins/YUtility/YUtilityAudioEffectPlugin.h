#pragma once

#include "dsp/filters/Delay.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugins/YUtility/YDCBlockerCascade.h"
#include "plugins/YUtility/YExpression.h"
#include "plugins/YUtility/YLevelDetectors.h"
#include "plugins/YUtility/YUtilityParameters.h"

/// A chain of small stages, each switched on by itself: panoramas and gains, DC blocker, polarity and swap, delay, RMS,
/// envelope, maths, a typed expression, and mid/side coding.
class YUtilityAudioEffectPlugin final : public YAudioEffectPlugin, public YUtilityParameters {
public:
    YUtilityAudioEffectPlugin();

    void InitProcessing() override;
    void ParameterChanged(int index) override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    int GetTailSize() const override;
    void LoadSettings(YXMLItem& item) override;

private:
    struct Channel {
        YDCBlockerCascade dcBlocker;
        YAudioFilters::Delay delay;
        YRMSDetector rms;
        YEnvelopeDetector envelope;
        YExpressionVariables variables;
    };

    bool IsOn(int index) const { return Parameter(index).IsOn(); }
    int GetDelayLength(double seconds, double samples) const {
        return int(seconds * SampleRate() + 0.5) + int(samples);
    }
    void CompileExpression();

    void ProcessChannelPanorama(const float* const* inputs, float* const* outputs, int count);
    void ProcessVolumeAndPanorama(float* const* buffers, int count);
    void ProcessMaths(float* const* buffers, int count);
    void ProcessExpression(float* const* buffers, int count);

    std::vector<Channel> channels_;
    bool delaying_ = false;
    /// None when the text does not compile.
    std::optional<YExpression> expression_;
    YString compiledText_;
};
