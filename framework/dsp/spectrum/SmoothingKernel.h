#pragma once

#include "dsp/spectrum/YFFT.h"

#include <span>
#include <vector>

/// Smooths a curve with a Gaussian that has fallen to e^-4 at its radius. Output and input may be the same array.
/// Keeps its work buffers between calls: one thread at a time.
class SmoothingKernel {
public:
    explicit SmoothingKernel(double radius = 0) { SetRadius(radius); }

    /// In points. The taps are rebuilt only when the radius, rounded up, changes.
    void SetRadius(double radius);
    int GetRadius() const { return static_cast<int>(taps_.size() / 2); }
    /// 2 * radius + 1 weights that add up to 1.
    std::span<const float> GetTaps() const { return taps_; }

    /// The peak-preserving envelope: each point becomes the largest of its weighted neighbours and itself.
    void Apply(float* output, const float* input, int count);
    /// The weighted mean, with the first and last value continued past the ends. The FFT is faster for wide kernels,
    /// but leaves noise about 140 dB below the curve's peak, which can make a quiet point negative.
    void Convolve(float* output, const float* input, int count, bool allowFFT = true);
    /// As Convolve, for one period of a periodic curve.
    void ConvolveCircular(float* output, const float* input, int count, bool allowFFT = true);

private:
    enum class Ends { Held, Wrapped };
    void Extend(const float* input, int count, Ends ends);
    void ConvolveExtended(float* output, int count, bool allowFFT);
    void PrepareSpectrum(int size);

    std::vector<float> taps_{1}, extended_, spectrum_;
    YFFT fft_;
};
