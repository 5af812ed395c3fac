#pragma once

#include "plugin/parameters/YParameterSpec.h"

#include <numbers>

// What the parameter tables of the modulation effects have in common.
namespace YParameters {

/// The common logarithm of a positive number, for tables: std::log10 is not constexpr.
consteval double Log10(double x) {
    double decades = 0;
    for (; x > 3; x /= 10)
        ++decades;
    for (; x < 0.3; x *= 10)
        --decades;
    // ln x = 2 artanh z
    const double z = (x - 1) / (x + 1);
    double series = 0;
    for (int n = 61; n > 0; n -= 2)
        series = series * z * z + 1.0 / n;
    return decades + 2 * z * series * std::numbers::log10e;
}

/// 20 Hz to 20 kHz, for `LogFrequencyTextCallback`.
consteval YParameterRange AudibleFrequency(double defaultHertz) {
    return Continuous(kLog20Hz, kLog20kHz, Log10(defaultHertz));
}

consteval YParameterSpec LFORate(double defaultHertz) {
    return {.id = "rate",
            .name = "Rate",
            .range = Continuous(Log10(0.01), kLog20Hz, Log10(defaultHertz)),
            .readout = LogFrequencyTextCallback,
            .help = "<name>Rate</name> defines speed of the low frequency oscillator. This is available only when "
                    "synchronization to host is disabled."};
}

/// By how many cycles each channel's LFO leads the one before.
consteval YParameterSpec PhaseDifference(double defaultCycles) {
    return {.id = "phasediff",
            .name = "Phase difference",
            .range = Continuous(-1, 1, defaultCycles),
            .readout = DegreesTextCallback,
            .flags = NoUpdate | Interpolated,
            .help = "<name>Phase difference</name> defines phase difference between particular channels. This is very "
                    "simple and often practical way to accomplish some kind of stereo expansion."};
}

} // namespace YParameters
