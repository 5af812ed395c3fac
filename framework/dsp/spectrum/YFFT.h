#pragma once

#include <memory>

/// A real FFT of N = 2^order points, in place. The spectrum is packed into the same N floats: the DC value, the Nyquist
/// value, then the real and imaginary parts of bins 1 .. N/2 - 1. The forward transform is never scaled.
/// Transforms allocate nothing, but share a work buffer: one thread at a time.
class YFFT {
public:
    enum class Scaling { DivideInverseBySize, None };

    explicit YFFT(int size = 0, Scaling scaling = Scaling::DivideInverseBySize);
    YFFT(YFFT&&) noexcept;
    YFFT& operator=(YFFT&&) noexcept;
    ~YFFT();

    /// Rounds down to a power of two. Below 2 the size is 0, and the transforms do nothing.
    void SetSize(int size);
    int GetSize() const;
    /// A further factor on the result of Inverse.
    void SetGain(float gain) { gain_ = gain; }

    void Forward(float* data);
    void Inverse(float* data);

    /// spectrum *= filter, both in the packed layout: the circular convolution of the two signals.
    void MultiplySpectra(float* spectrum, const float* filter) const;

private:
    struct Plan;
    std::unique_ptr<Plan> plan_;
    Scaling scaling_;
    float gain_ = 1;
};
