#pragma once

#include "dsp/generator/YWaveTable.h"

class YStoreContext;

/// A cycle made of equally long steps, each with a level and a curve.
struct YStepSequence {
    static constexpr int MaxCount = 32;
    /// The top of the host's scale for a step's type. It lies one past the curves, and plays as the last of them.
    static constexpr int MaxType = 37;

    std::array<float, MaxCount> values;    ///< -1..1; at first 1 and -1 in turn.
    std::array<uint8_t, MaxCount> types{}; ///< Indices of the curves in YWaveShapes; 0 is flat.
    int count = 8;
    bool baseLowest = true; ///< Curves rise from -1 instead of 0.
    double depth = 0;       ///< The steps' share of the generator's waveform, 0..1.

    YStepSequence();

    /// The gain scales the steps' levels, not the base that the curves rise from.
    void Render(std::span<float, YWaveTable::Size> output, double gain) const;
    void Serialize(YStoreContext& context);
};
