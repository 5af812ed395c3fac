/*
 * Builds normalised Gaussian taps and slides them over a curve, either as a weighted maximum or as
 * a mean. Each call first copies the input with its margins into extended_, which lets the output
 * overwrite the input and spares the loops a test for the ends. Wide kernels can go through an
 * FFT, and the spectrum of the taps is kept for it until the taps or the transform size change.
 */
#include "dsp/spectrum/SmoothingKernel.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/Lanes.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int kWidestDirectRadius = 30;

} // namespace

void SmoothingKernel::SetRadius(double radius) {
    const int points = radius > 0 ? static_cast<int>(std::ceil(radius)) : 0;
    if (points == GetRadius())
        return;
    taps_.assign(2 * points + 1, 1.0f);
    double sum = 1;
    for (int k = 1; k <= points; ++k) {
        // For radius 2 the weights are 1, e^-1 and e^-4. With both sides they add up to 1.772, so
        // the centre tap becomes 0.564.
        const double distance = 2 * k / radius, weight = std::exp(-distance * distance);
        taps_[points - k] = taps_[points + k] = static_cast<float>(weight);
        sum += 2 * weight;
    }
    ScaleFloatsInPlace(taps_.data(), 2 * points + 1, static_cast<float>(1 / sum));
    // PrepareSpectrum compares only the size, so without this the old taps would stay in use.
    spectrum_.clear();
}

void SmoothingKernel::Extend(const float* input, int count, Ends ends) {
    const int radius = GetRadius();
    extended_.resize(count + 2 * radius);
    CopyFloats(extended_.data() + radius, input, count);
    for (int k = 0; k < radius; ++k) {
        // The remainder lets the radius exceed the period: with 4 points, k = 5 takes input[2] on
        // the left and input[1] on the right.
        const int inward = ends == Ends::Wrapped ? k % count : count - 1;
        extended_[radius - 1 - k] = input[count - 1 - inward];
        extended_[radius + count + k] = input[inward];
    }
}

void SmoothingKernel::Apply(float* output, const float* input, int count) {
    if (count < 1)
        return;
    Extend(input, count, Ends::Held);
    const int radius = GetRadius();
    const float* centre = extended_.data() + radius;
    CopyFloats(output, centre, count);
    for (int k = 1; k <= radius; ++k) {
        // Relative to the centre tap a point's own weight is 1, so that a peak keeps its height.
        const auto raise = [weight = taps_[radius + k] / taps_[radius]](auto peak, auto before, auto after) {
            return YLanes::Max(YLanes::Max(before, after) * weight, peak);
        };
        YLanes::Transform(output, count, raise, output, centre - k, centre + k);
    }
}

void SmoothingKernel::Convolve(float* output, const float* input, int count, bool allowFFT) {
    if (count < 1)
        return;
    Extend(input, count, Ends::Held);
    ConvolveExtended(output, count, allowFFT);
}

void SmoothingKernel::ConvolveCircular(float* output, const float* input, int count, bool allowFFT) {
    if (count < 1)
        return;
    Extend(input, count, Ends::Wrapped);
    ConvolveExtended(output, count, allowFFT);
}

void SmoothingKernel::ConvolveExtended(float* output, int count, bool allowFFT) {
    const int radius = GetRadius();
    if (allowFFT && radius > kWidestDirectRadius) {
        extended_.resize(std::bit_ceil(extended_.size()));
        PrepareSpectrum(static_cast<int>(extended_.size()));
        fft_.Forward(extended_.data());
        fft_.MultiplySpectra(extended_.data(), spectrum_.data());
        fft_.Inverse(extended_.data());
        // Wrap-around in the transform spoils only the first 2 * radius points. With 1000 points
        // and radius 40, the result lies at 80 to 1079 of 2048.
        CopyFloats(output, extended_.data() + 2 * radius, count);
        return;
    }
    const float* centre = extended_.data() + radius;
    MultiplyFloatByScalar(output, centre, count, taps_[radius]);
    for (int k = 1; k <= radius; ++k) {
        const auto add = [weight = taps_[radius + k]](auto sum, auto before, auto after) {
            return sum + (before + after) * weight;
        };
        YLanes::Transform(output, count, add, output, centre - k, centre + k);
    }
}

void SmoothingKernel::PrepareSpectrum(int size) {
    if (std::ssize(spectrum_) == size)
        return;
    spectrum_ = taps_;
    spectrum_.resize(size);
    fft_.SetSize(size);
    fft_.Forward(spectrum_.data());
    AddScalarInPlace(spectrum_.data(), size, kDenormalGuard);
}
