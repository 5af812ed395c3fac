#pragma once

#include "dsp/pitch/YAutoTuner.h"
#include "dsp/pitch/YPitchShifter.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugins/YAutoPitch/YAutoPitchScale.h"

/// Detects the pitch of the first channel, and shifts all channels towards the nearest note of a scale.
class YAutoPitchAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kTuningGroup, kDepth, kSpeed, kDetune, kEffectsGroup, kDryWet, kWidth, kKeepFormants, kFormantShift };

    /// What the tuning indicator shows, as note numbers: 57 is 440 Hz.
    struct Tuning {
        double input = 48, output = 48;
        /// The note of the scale that is aimed at, or `YAutoTuner::NoNote`.
        int nearest = 48;
    };

    YAutoPitchAudioEffectPlugin();
    ~YAutoPitchAudioEffectPlugin() override;

    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    bool IsSilent() const override { return false; }
    int GetLatency() const override { return fftSize_; }
    int GetTailSize() const override { return YPitchFFTBase::MaxFFTSize; }
    void StoreCustom(YStoreContext& context) override { scale_.Store(context); }

    YAutoPitchScale& Scale() { return scale_; }
    // These two take the lock.
    Tuning GetTuning() const;
    /// Restarts the analysis and the phases; the audio under way stays.
    void ResetProcessors();

private:
    class FFTProcessor;

    /// Once for each frame, with the fundamental in Hz, or 0 if it has none.
    void Correct(double fundamental, int hop);

    std::vector<std::unique_ptr<FFTProcessor>> processors_;
    int fftSize_ = 1024;
    YAutoTuner tuner_;
    YAutoPitchScale scale_{tuner_.allowedNotes};
    /// For all channels. The ratio is the correction alone.
    YPitchShifter::Settings settings_;
    /// The last fundamental that was found.
    double frequency_ = 0;
    Tuning tuning_;
};
