#pragma once

#include "dsp/envelopes/YEnvelope.h"

#include <array>

/// What is done to the generator's waveform after its sources are mixed, in the order of the members.
struct YWaveOperations {
    /// Harmonics 2 to 8.
    static constexpr int HarmonicCount = 7;

    double phase = 0;    ///< Delay in cycles, -1..1.
    double skew = 0;     ///< Squeezes the cycle towards its ends or its middle, -1..1.
    double fullSkew = 0; ///< Squeezes the cycle towards its start or its end, -1..1.
    double halve = 0;    ///< Lengthens one half at the cost of the other, -1..1.
    /// Copies of the waveform at 2 to 8 times the frequency: levels -1..1, and phases in cycles.
    std::array<double, HarmonicCount> harmonicLevels{}, harmonicPhases{};

    bool transformEnable = false;
    YEnvelope transform; ///< Maps phase to phase, 0..1.
    bool amplitudeTransformEnable = false;
    YEnvelope amplitudeTransform; ///< Maps the finished values, -1..1.

    YWaveOperations();

    /// Switches every operation off; the two curves keep their points.
    void Reset();
    void Serialize(YStoreContext& context);
};
