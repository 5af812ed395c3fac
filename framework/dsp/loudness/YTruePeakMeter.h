#pragma once

#include "dsp/dynamics/YMeterBallistics.h"

#include <vector>

/// The sample peak and the true peak (ITU-R BS.1770, annex 2) of up to eight channels. The true peak is that of the
/// signal interpolated to at least 192 kHz, by a polyphase filter. Only Prepare allocates.
class YTruePeakMeter {
public:
    /// Starts from silence, with empty bars.
    void Prepare(double sampleRate);
    /// The oversampling factor; at 1 the true peak is the sample peak.
    int GetFactor() const { return factor_; }

    void ProcessBlock(int channel, const float* samples, int count);
    /// For audio that was skipped.
    void ProcessSilence(int channel, int count);

    /// Any thread may read and reset these.
    YMeterBallistics samplePeak, truePeak;

private:
    /// Of the whole filter, at most.
    static constexpr int kTaps = 513, kLongestPhase = kTaps / 2 + 1, kChunkLength = 256;

    /// The samples that the filter still needs, followed by room for a chunk.
    using Window = std::array<float, kLongestPhase + kChunkLength>;

    float InterpolateChunk(Window& window, const float* samples, int count) const;

    int factor_ = 1, phaseLength_ = 1;
    /// Phase after phase, each with the tap of the oldest sample first.
    std::vector<float> phases_;
    std::array<Window, YMeterBallistics::kMaxChannels> windows_{};
};
