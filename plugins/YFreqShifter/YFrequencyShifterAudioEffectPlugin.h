#pragma once

#include "dsp/filters/Delay.h"
#include "dsp/filters/YHilbertPair.h"
#include "dsp/generator/YClickRemover.h"
#include "dsp/generator/YSignalGenerator.h"
#include "modulation-effects/YChunk.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugin/effect/YAudioPluginHostSync.h"

#include <optional>

/// Moves every frequency by the same number of hertz: two copies of the signal, a quarter period apart, are multiplied
/// by an oscillator at two phases a quarter period apart, and one sideband cancels in their sum. Echoes of the result
/// can be fed back, to be shifted again.
class YFrequencyShifterAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kDryWet, kShift, kWidth, kFeedback, kDelay, kCharacter, kPrefiltering, kSync, kSyncLength, kSyncType };

    YFrequencyShifterAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void StoreCustom(YStoreContext& context) override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void RandomizeSpecialPresets() override;
    int GetTailSize() const override { return -1; }

    // For the editor.

    YSignalGenerator& Generator() { return generator_; }
    /// Sets the Delay parameter to the delay that is now in use.
    void SetAsFeedbackDelay();

private:
    /// Takes out what a shift would push below 0 Hz or beyond half the sample rate.
    class Prefilter {
    public:
        /// Both in hertz.
        void Design(double shift, double sampleRate);
        void Process(float* samples, int count);

    private:
        /// None for a shift that is too small to need it.
        std::optional<YAudioFilters::FilterType> type_;
        std::array<YAudioFilters::Filter, 4> sections_;
        std::array<YBiquadState, 4> states_;
    };

    struct Channel {
        Prefilter prefilter;
        YHilbertPair::State hilbert;
        YAudioFilters::Delay echo;
        /// Cycles, and cycles per sample.
        double phase = 0, step = 0;
    };

    std::span<Channel> Channels() { return std::span(channels_).first(ChannelCount()); }
    /// In samples.
    int GetLongestDelay() const;
    double GetSynchronizedDelay(double tempo) const;
    void SetDelay(double samples);
    void Shift(Channel& channel, const float* input, float* output, YChunkRamp feedback, int count);

    YAudioPluginHostSync hostSync_;
    YHilbertPair hilbert_;
    /// What the pair is designed for at the present sample rate.
    std::optional<YHilbertPair::Character> character_;
    YSignalGenerator generator_;
    std::array<Channel, kMaxChannels> channels_;
    YClickRemover clickRemover_;
};
