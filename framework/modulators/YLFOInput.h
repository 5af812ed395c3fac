#pragma once

#include "plugin/effect/YBlockState.h"

/// The audio that a modulator listens to in one sub-block.
struct YLFOInput {
    /// Longer blocks are measured piece by piece, in buffers on the stack.
    static constexpr int kPieceLength = 256;

    std::array<const float*, kMaxChannels> channels{};
    int channelCount = 0, count = 0;

    /// At most `kPieceLength` samples.
    YLFOInput GetPiece(int offset) const;
    /// For each sample, the sum of the channels' squares. Always finite, so that no bad input stays in a detector.
    void SumSquares(float* power) const;
};
