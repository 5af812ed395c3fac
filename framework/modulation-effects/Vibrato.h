#pragma once

#include "modulation-effects/YChunk.h"

#include <vector>

namespace YAudioFilters {

/// A delay line that is read between its samples, at another delay for every sample. Only `Prepare` allocates.
class Vibrato {
public:
    enum class Interpolation {
        /// Catmull-Rom, over 4 samples.
        Cubic,
        /// A windowed sinc over 37 samples, flat to 0.66 of half the sample rate and 6 dB down at 0.83.
        Sinc
    };

    /// An interpolation reads ahead of the delayed instant, so a delay cannot be shorter than this many samples.
    static constexpr int GetShortestDelay(Interpolation interpolation) {
        return interpolation == Interpolation::Sinc ? 20 : 3;
    }

    /// Sizes the line for delays up to `longestDelay` samples, and silences it.
    void Prepare(int longestDelay, Interpolation interpolation);

    /// Delays sample i of one chunk by delays[i] samples, and adds that times feedback[i] to what enters the line.
    /// The output may be the input.
    void Process(const float* input, const float* delays, float* output, int count, YChunkRamp feedback = {});

    bool IsSilent() const;

private:
    template <class Reader>
    void Run(Reader read, const float* input, const float* delays, float* output, int count, YChunkRamp feedback);
    void Write(const float* input, int count);

    /// A ring whose size is a power of two, followed by a copy of its start, so that no read wraps.
    std::vector<float> ring_;
    int mask_ = 0, position_ = 0;
    Interpolation interpolation_ = Interpolation::Cubic;
};

} // namespace YAudioFilters
