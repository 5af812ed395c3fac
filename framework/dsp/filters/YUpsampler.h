#pragma once

#include "dsp/filters/YFFTFilter.h"
#include "dsp/filters/YFilterCascade.h"

#include <vector>

/// Lets an effect run on one channel at a multiple of the host's rate. For each block: Upsample, let the effect read
/// GetUpBuffer() and write GetDownBuffer(), Downsample. Allocates only when a block is longer than any before.
class YUpsampler {
public:
    enum class Phase {
        /// A windowed sinc cut at 0.49 of the host's rate; has latency.
        Linear,
        /// A Butterworth filter of order 20, at 20 kHz for a host rate of 44.1 kHz.
        Minimum
    };

    /// Designs the filters, which start from silence. A factor below 2 means off: blocks are then only copied.
    void PrepareForProcessing(double sampleRate, int factor, Phase phase = Phase::Linear);
    int GetFactor() const { return factor_; }
    /// Of the way up and down together, in whole samples at the host's rate.
    int GetLatency() const;

    /// Fills the up buffer with count * factor samples, and clears as many in the down buffer.
    void Upsample(const float* input, int count);
    /// Valid from one Upsample to the next.
    float* GetUpBuffer() { return up_.data(); }
    float* GetDownBuffer() { return down_.data(); }
    /// Turns the down buffer into `count` samples, as many as went up; they replace the output or are added to it.
    void Downsample(float* output, int count, bool accumulate = false);

private:
    struct Direction {
        YFFTFilter::State fir;
        YBiquadStateArray iir;
    };

    void LowPass(Direction& direction, float* samples, int count);

    int factor_ = 1;
    Phase phase_ = Phase::Linear;
    YFFTFilter fir_;
    YFilterCascade iir_;
    Direction upward_, downward_;
    std::vector<float> up_, down_;
};
