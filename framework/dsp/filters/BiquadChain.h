#pragma once

#include "dsp/filters/Filter.h"

#include <span>

/// One channel's way through a chain of sections: a state for each section, and where its samples come from and go.
/// The destination may be the source.
struct YBiquadChannel {
    YBiquadState* states = nullptr;
    const float* source = nullptr;
    float* destination = nullptr;
};

/// Filters `count` samples of every channel through the sections in series, in double precision; without sections it
/// copies. Channels are taken in pairs, and a pair costs no more than one: hand over all channels, and all sections,
/// in one call. Real-time safe.
void ProcessBiquads(std::span<const YAudioFilters::Filter> sections, std::span<const YBiquadChannel> channels,
                    int count);

inline void ProcessBiquads(std::span<const YAudioFilters::Filter> sections, YBiquadState* states, const float* source,
                           float* destination, int count) {
    const YBiquadChannel channel{states, source, destination};
    ProcessBiquads(sections, {&channel, 1}, count);
}

/// Two different chains of the same length, each on its own channel, for the price of one.
void ProcessBiquadPair(std::span<const YAudioFilters::Filter> firstSections, const YBiquadChannel& first,
                       std::span<const YAudioFilters::Filter> secondSections, const YBiquadChannel& second, int count);
