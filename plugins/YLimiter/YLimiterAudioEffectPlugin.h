#pragma once

#include "dsp/kernels/YCurveShaper.h"
#include "dsp/kernels/YRelaxed.h"
#include "plugin/effect/YAudioEffectPlugin.h"

/// A saturating clipper without detector or look-ahead, followed by a generator of the harmonics 2 to 5.
class YLimiterAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum {
        kGain,
        kOutputGain,
        kDepth,
        kThreshold,
        kEvenHarmonics,
        kMode,
        kHarmonics,
        kHarmonicsGain,
        kH2,
        kH3,
        kH4,
        kH5
    };

    YLimiterAudioEffectPlugin();

    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void StoreCustom(YStoreContext& context) override;

    /// False in the mode "Disabled".
    bool IsShaping() const;
    /// The transfer curve. Takes the lock.
    YCurveShaper GetShaper() const;
    /// The smoothed peak amplitude at the curve's input, measured while an editor is open. Any thread.
    double GetInputLevel() const { return inputLevel_; }

private:
    void Shape(const YRamp& wet, const float* const* inputs, float* const* outputs, int count);
    void AddHarmonics(double depth, float* const* buffers, int count) const;

    YCurveShaper shaper_;
    double inputGain_ = 1;
    YRelaxed<double> inputLevel_;
};
