#pragma once

#include "dsp/dynamics/YPsychoAcousticPrefilter.h"
#include "dsp/equalizer/YEqualizerProcessor.h"
#include "dsp/filters/YHilbertPair.h"

/// What a level detector listens through. Its four stages, each of which may be off, are a loudness weighting, a
/// band-pass, an equalizer, and a rectifier without ripple. The caller owns the channels' histories and holds the lock.
/// Real-time safe.
class YDynamicsProcessorSideChain {
public:
    static constexpr int kMaxChannels = 8;
    static constexpr double kLowestEdge = 20, kHighestEdge = 20000, kLowestQ = 0.05, kHighestQ = 10;

    /// The edges are in Hz. One within 1 Hz of its end of the range switches its section off.
    struct BandPass {
        bool enabled = false;
        double lowEdge = kLowestEdge, highEdge = kHighestEdge;
        double lowPassQ = 0.707, highPassQ = 0.5;
    };

    struct ChannelState {
        YPsychoAcousticPrefilter::State prefilter{};
        YBiquadState lowPass{}, highPass{};
        YEqualizerChannelState equalizer{};
        YHilbertPair::State splitter{};
    };

    /// `UpdateBandPass` follows a change.
    BandPass bandPass;
    bool psychoAcousticPrefiltering = false, equalizerEnabled = false;
    /// Replaces the signal by its magnitude, as the sum of four rectified copies that lie 45 degrees apart.
    bool threePhaseFiltering = false;
    /// `RecomputeEqualizer` follows a change.
    YEqualizerProcessor equalizer;

    YDynamicsProcessorSideChain() { equalizer.globalFilters = YEqualizerBase::GlobalFilters(); }

    /// Leaves the equalizer's bands as they are.
    void ResetSettings();
    /// An absent key leaves its setting as it is.
    void Store(YStoreContext& context);

    /// Designs every stage.
    void SetSampleRate(double sampleRate);
    void UpdateBandPass();
    void RecomputeEqualizer() { equalizer.UpdateFilters(); }
    static void ResetChannel(ChannelState& state) { state = {}; }

    /// False when `Process` would only copy.
    bool IsActive() const;
    /// One channel for each of `states`. The outputs may be the inputs.
    void Process(std::span<ChannelState> states, const float* const* inputs, float* const* outputs, int count) const;

private:
    void Rectify(YHilbertPair::State& state, float* samples, int count) const;

    double sampleRate_ = 0;
    YPsychoAcousticPrefilter prefilter_;
    YAudioFilters::Filter lowPass_, highPass_;
    bool lowPassActive_ = false, highPassActive_ = false;
    YHilbertPair splitter_;
};
