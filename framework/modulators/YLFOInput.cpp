/*
 * Cuts a modulator's audio into short pieces and adds up the channels' power, sample by sample.
 */
#include "modulators/YLFOInput.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>

YLFOInput YLFOInput::GetPiece(int offset) const {
    // The last piece takes what is left: of 600 samples, offset 512 gives 88.
    YLFOInput piece{.channelCount = channelCount, .count = std::min(kPieceLength, count - offset)};
    for (int c = 0; c < channelCount; ++c)
        piece.channels[c] = channels[c] + offset;
    return piece;
}

void YLFOInput::SumSquares(float* power) const {
    constexpr float kHighestPower = 1e12f;
    MultiplyFloatVectors(power, channels[0], channels[0], count);
    for (int c = 1; c < channelCount; ++c)
        MultiplyAddFloatVectors(power, channels[c], channels[c], count);
    ClampFloats(power, count, 0, kHighestPower);
}
