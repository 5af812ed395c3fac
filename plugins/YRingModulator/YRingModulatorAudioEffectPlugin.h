#pragma once

#include "dsp/generator/YClickRemover.h"
#include "dsp/generator/YSignalGenerator.h"
#include "plugin/effect/YAudioEffectPlugin.h"

/// Multiplies the signal by two oscillators: by one after the other, or by their sum.
class YRingModulatorAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    static constexpr int kOscillatorCount = 2;

    /// This parameter is followed by those of each oscillator.
    enum { kModulate };
    enum OscillatorParameter { kGroup, kEnable, kDepth, kFrequency, kPhase, kParametersPerOscillator };
    static constexpr int IndexOf(int oscillator, OscillatorParameter parameter) {
        return kModulate + 1 + oscillator * kParametersPerOscillator + parameter;
    }

    YRingModulatorAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void StoreCustom(YStoreContext& context) override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void ProcessSilence(int count) override;
    void RandomizeSpecialPresets() override;

    YSignalGenerator& Generator(int oscillator) { return oscillators_[oscillator].generator; }

private:
    struct Oscillator {
        YSignalGenerator generator;
        /// Cycles, and cycles per sample.
        double phase = 0, step = 0;

        void Advance(int count) { phase = YWaveTable::Wrap(phase + count * step); }
    };

    bool IsEnabled(int oscillator) const { return Parameter(IndexOf(oscillator, kEnable)).IsOn(); }
    /// Multiplies by the sum of the oscillators from `first` to `last`, at the mean of their depths.
    void Modulate(float* const* channels, int count, int first, int last);

    std::array<Oscillator, kOscillatorCount> oscillators_;
    YClickRemover clickRemover_;
};
