/*
 * Runs each channel through a high shelf and then a high-pass, as two biquads. The coefficients
 * are shared while every channel has its own state, so Setup must come first and a channel's
 * samples must come in stream order.
 */
#include "dsp/loudness/YKWeighting.h"

#include <cmath>

void YKWeighting::Setup(double sampleRate) {
    using YAudioFilters::FilterType;
    sections_[0].Setup(FilterType::HighShelf, 4, 1501.5, sampleRate, 0.7072);
    sections_[1].Setup(FilterType::HighPass, 0, 38.05, sampleRate, 0.5);
    // The standard's high-pass has the numerator 1, -2, 1, which leaves it 0.043 dB above unity.
    sections_[1].Scale(std::pow(10.0, 0.00216));
    Reset();
}

void YKWeighting::Process(int channel, const float* source, float* destination, int count) {
    ProcessBiquads(sections_, states_[channel].data(), source, destination, count);
}

void YKWeighting::Process(int channels, const float* const* sources, float* const* destinations, int count) {
    std::array<YBiquadChannel, kMaxChannels> ways;
    for (int i = 0; i < channels; ++i)
        ways[i] = {states_[i].data(), sources[i], destinations[i]};
    // Only the first `channels` entries were filled in above, so no more are passed on.
    ProcessBiquads(sections_, std::span(ways).first(channels), count);
}
