#pragma once

#include "dsp/filters/BiquadChain.h"

#include <array>

/// Weights a signal roughly as the ear does, so that a level detector behind it follows the loudness. Real-time safe.
class YPsychoAcousticPrefilter {
public:
    static constexpr int kSectionCount = 4;
    using State = std::array<YBiquadState, kSectionCount>;

    void Setup(double sampleRate);
    /// Each channel's states are a `State`.
    void Process(std::span<const YBiquadChannel> channels, int count) const {
        ProcessBiquads(sections_, channels, count);
    }

private:
    std::array<YAudioFilters::Filter, kSectionCount> sections_;
};
