#pragma once

#include "dsp/kernels/YParameterRamp.h"

#include <algorithm>
#include <array>

/// A ramp over one chunk, in the precision of the samples.
struct YChunkRamp {
    float start = 0, step = 0;

    float operator[](int sample) const { return start + float(sample) * step; }
    YChunkRamp operator-() const { return {-start, -step}; }
    bool IsZero() const { return start == 0 && step == 0; }
};

/// A part of a block, short enough for buffers on the stack. An effect that works in chunks takes blocks of any length
/// without allocating, and its intermediate signals stay in the first-level cache.
struct YChunk {
    static constexpr int kLongest = 256;
    using Buffer = std::array<float, kLongest>;

    /// Samples into the block.
    int start = 0;
    int length = 0;

    /// This chunk's part of a ramp over the block.
    YChunkRamp Slice(const YRamp& ramp) const { return {float(ramp.At(start)), float(ramp.step)}; }
};

/// Calls `process` with each chunk of a block in turn.
template <class Process>
void ForEachChunk(int count, Process process, int longest = YChunk::kLongest) {
    longest = std::min(longest, YChunk::kLongest);
    for (int start = 0; start < count; start += longest)
        process(YChunk{start, std::min(longest, count - start)});
}
