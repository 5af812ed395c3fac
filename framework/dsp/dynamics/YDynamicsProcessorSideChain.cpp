/*
 * Prepares the signal for a level detector in a fixed order: loudness prefilter, low-pass,
 * high-pass, equalizer, rectifier. Process copies the inputs to the outputs once, and the enabled
 * stages then work in place there, with histories that the caller passes in. SetSampleRate comes
 * before Process, as it designs the filters; while the rate is 0, the band-pass stays off whatever
 * its settings say.
 */
#include "dsp/dynamics/YDynamicsProcessorSideChain.h"

#include "base/xml/YStoreContext.h"
#include "dsp/filters/OverflowGuard.h"
#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Touches settings only: the band-pass sections keep running as designed until UpdateBandPass or
// SetSampleRate is called.
void YDynamicsProcessorSideChain::ResetSettings() {
    bandPass = {};
    psychoAcousticPrefiltering = threePhaseFiltering = equalizerEnabled = false;
}

void YDynamicsProcessorSideChain::Store(YStoreContext& context) {
    context.Store("EnabledSideChain", bandPass.enabled);
    context.StoreClamped("SideChainMinF", bandPass.lowEdge, kLowestEdge, kHighestEdge);
    context.StoreClamped("SideChainMaxF", bandPass.highEdge, kLowestEdge, kHighestEdge);
    context.StoreClamped("SideChainResonance", bandPass.lowPassQ, kLowestQ, kHighestQ);
    context.StoreClamped("SideChainMaxQ", bandPass.highPassQ, kLowestQ, kHighestQ);
    context.Store("DynamicsPsychoAcousticPrefiltering", psychoAcousticPrefiltering);
    context.Store("ThreePhaseFiltering", threePhaseFiltering);
    context.Store("SideChainEqEnabled", equalizerEnabled);
    if (auto child = context.Child("SideChainEq"))
        equalizer.Store(*child);
}

void YDynamicsProcessorSideChain::SetSampleRate(double sampleRate) {
    sampleRate_ = sampleRate;
    prefilter_.Setup(sampleRate);
    UpdateBandPass();
    equalizer.Prepare(sampleRate);
    splitter_.Design(sampleRate);
}

void YDynamicsProcessorSideChain::UpdateBandPass() {
    const bool enabled = bandPass.enabled && sampleRate_ > 0;
    // IsActive and Process read these flags and not `bandPass`. An edge of 19999.5 is 0.5 Hz from
    // the end and gives false; 19999 is exactly 1 Hz away and gives true.
    lowPassActive_ = enabled && std::abs(bandPass.highEdge - kHighestEdge) >= 1;
    highPassActive_ = enabled && std::abs(bandPass.lowEdge - kLowestEdge) >= 1;
    if (lowPassActive_)
        lowPass_.Setup(YAudioFilters::FilterType::LowPass, 0, bandPass.highEdge, sampleRate_, bandPass.lowPassQ);
    if (highPassActive_)
        highPass_.Setup(YAudioFilters::FilterType::HighPass, 0, bandPass.lowEdge, sampleRate_, bandPass.highPassQ);
}

bool YDynamicsProcessorSideChain::IsActive() const {
    return psychoAcousticPrefiltering || lowPassActive_ || highPassActive_ || equalizerEnabled || threePhaseFiltering;
}

void YDynamicsProcessorSideChain::Process(std::span<ChannelState> states, const float* const* inputs,
                                          float* const* outputs, int count) const {
    for (size_t c = 0; c < states.size(); ++c)
        CopyFloats(outputs[c], inputs[c], count);

    // Refilled for each stage, so a span from `inPlace` holds only until the next call. There must
    // be no more than kMaxChannels states.
    std::array<YBiquadChannel, kMaxChannels> channels;
    const auto inPlace = [&](auto getHistory) {
        for (size_t c = 0; c < states.size(); ++c)
            channels[c] = {getHistory(states[c]), outputs[c], outputs[c]};
        return std::span(channels).first(states.size());
    };
    if (psychoAcousticPrefiltering)
        prefilter_.Process(inPlace([](ChannelState& state) { return state.prefilter.data(); }), count);
    if (lowPassActive_)
        ProcessBiquads({&lowPass_, 1}, inPlace([](ChannelState& state) { return &state.lowPass; }), count);
    if (highPassActive_)
        ProcessBiquads({&highPass_, 1}, inPlace([](ChannelState& state) { return &state.highPass; }), count);
    for (size_t c = 0; c < states.size(); ++c) {
        if (equalizerEnabled)
            equalizer.ProcessChannel(states[c].equalizer, outputs[c], outputs[c], count);
        if (threePhaseFiltering)
            Rectify(states[c].splitter, outputs[c], count);
        // Recursive filters would carry a bad value into later blocks, so this channel's histories
        // are cleared too. The other channels keep theirs.
        if (SilenceOverflow(outputs[c], count))
            ResetChannel(states[c]);
    }
}

void YDynamicsProcessorSideChain::Rectify(YHilbertPair::State& state, float* samples, int count) const {
    constexpr int kPieceLength = 256;
    constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2, kScale = kDiagonal / 2;
    float a[kPieceLength], b[kPieceLength];
    // Pieces keep the buffers on the stack for any block length: 600 samples run as 256, 256 and
    // 88, with `state` joining them.
    for (int done = 0; done < count; done += kPieceLength) {
        const int length = std::min(kPieceLength, count - done);
        splitter_.Process(state, samples + done, a, b, length);
        for (int i = 0; i < length; ++i) {
            // For a = cos t and b = sin t, a + b and a - b have an amplitude of root 2, which
            // kDiagonal brings back to 1. At t = 0 the four magnitudes add up to 2.414, and kScale
            // makes that 0.854.
            const float diagonals = kDiagonal * (std::abs(a[i] + b[i]) + std::abs(a[i] - b[i]));
            samples[done + i] = kScale * (diagonals + std::abs(a[i]) + std::abs(b[i]));
        }
    }
}
