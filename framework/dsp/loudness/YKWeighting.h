#pragma once

#include "dsp/filters/BiquadChain.h"

#include <array>

/// The K-weighting prefilter of ITU-R BS.1770, designed for any sample rate, with the states of eight channels.
/// Real-time safe.
class YKWeighting {
public:
    static constexpr int kMaxChannels = 8;

    /// The weight of a channel's power in the loudness: surround channels, from the fourth on, count 1.5 dB more.
    static constexpr double GetChannelWeight(int channel) { return channel < 3 ? 1.0 : 1.41; }

    /// Designs the filter and resets every channel.
    void Setup(double sampleRate);
    void Reset() { states_ = {}; }
    void Reset(int channel) { states_[channel] = {}; }

    /// A destination may be its source.
    void Process(int channel, const float* source, float* destination, int count);
    void Process(int channels, const float* const* sources, float* const* destinations, int count);

    std::span<const YAudioFilters::Filter> GetSections() const { return sections_; }

private:
    std::array<YAudioFilters::Filter, 2> sections_;
    std::array<std::array<YBiquadState, 2>, kMaxChannels> states_{};
};
