#pragma once

#include "base/text/YString.h"

#include <array>
#include <cstdint>

class YStoreContext;

/// An additive waveform, and the few musical settings from which its harmonics can be made up.
struct YHarmonics {
    static constexpr int MaxCount = 256;
    using Values = std::array<float, MaxCount>;

    int count = 32;       ///< How many harmonics sound.
    Values magnitudes{1}; ///< 0..1, the square root of the amplitude. Index 0 is the fundamental.
    Values phases{};      ///< In cycles; 0 is a sine.

    double harmonicity = 0.5;         ///< Favours dissonant (-1) or consonant (1) harmonics.
    double slope = -0.5;              ///< Favours low (-1) or high (1) harmonics.
    double fullness = 0.5;            ///< How likely a harmonic is to sound, 0..1.
    double fundamentalMinimum = 0.75; ///< 0..1.
    uint64_t seed = 0;

    double sampleRatio = 1;      ///< An analysed sample's share against the made-up harmonics, 0..1.
    double samplePosition = 0.2; ///< Where in the sample the analysis starts, 0..1.
    YString sampleFilePath;

    /// Post-processing; sharpen is -1..1 and the others 0..1.
    double sharpen = 0, noise = 0, clean = 0, compress = 0, harmonize = 0;

    /// Back to the defaults, with a new seed. The path stays.
    void Reset();
    /// Takes the next seed from the random state that all generators share.
    void NewSeed();
    /// From an amount of 1 up, draws new settings and a new seed; below, lets the settings drift by that much.
    void Randomize(double amount);
    /// Makes up harmonics from the settings, blends them into the present ones by `weight`, and post-processes.
    void Synthesize(double weight);

    void Serialize(YStoreContext& context);
};
