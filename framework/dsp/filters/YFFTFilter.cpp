/*
 * Convolves streams with a long kernel block by block in the frequency domain, and designs
 * low-pass kernels for it. Process collects input in a State until a block is full, then
 * ConvolveBlock replaces it with output. The work buffer belongs to the filter and not to the
 * State, so streams that share a filter must take turns.
 */
#include "dsp/filters/YFFTFilter.h"

#include "base/YException.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/spectrum/YSignalWindow.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

void YFFTFilter::SetKernel(std::span<const float> taps) {
    // A block and the kernel's overhang must fit in one transform, or the end would wrap onto the
    // start. 513 taps give a size of 1024 and blocks of 512; 514 taps already need 2048.
    const int size = 2 * static_cast<int>(std::bit_ceil(std::max<std::size_t>(taps.size(), 3) - 1));
    fft_.SetSize(size);
    work_.resize(size);
    spectrum_.assign(taps.begin(), taps.end());
    spectrum_.resize(size);
    fft_.Forward(spectrum_.data());
    AddScalarInPlace(spectrum_.data(), size, kDenormalGuard);
}

void YFFTFilter::Reset(State& state) const {
    state.block_.assign(GetBlockLength(), 0.0f);
    state.tail_.assign(GetBlockLength(), 0.0f);
    state.fill_ = 0;
}

void YFFTFilter::Process(State& state, float* samples, int count) {
    const int length = GetBlockLength();
    if (length == 0 || std::ssize(state.block_) != length)
        throw YException("Not enough data in the queue.");
    while (count > 0) {
        const int run = std::min(count, length - state.fill_);
        // Each sample put in takes out the finished one in its place, which is where the delay of
        // one block comes from.
        std::swap_ranges(samples, samples + run, state.block_.data() + state.fill_);
        samples += run;
        count -= run;
        state.fill_ += run;
        if (state.fill_ == length)
            ConvolveBlock(state);
    }
}

void YFFTFilter::ConvolveBlock(State& state) {
    const int length = GetBlockLength();
    float* work = work_.data();
    CopyFloats(work, state.block_.data(), length);
    ZeroFloats(work + length, length);
    fft_.Forward(work);
    AddScalarInPlace(work, 2 * length, kDenormalGuard);
    fft_.MultiplySpectra(work, spectrum_.data());
    fft_.Inverse(work);
    // The first half of the result overlaps what the previous block left over; the second half
    // waits for the next block.
    AddFloatVectors(state.block_.data(), work, state.tail_.data(), length);
    CopyFloats(state.tail_.data(), work + length, length);
    state.fill_ = 0;
}

std::vector<float> DesignLowPassFIR(double cutoff, double sampleRate, int taps, double attenuation,
                                    double transitionWidth) {
    using std::numbers::pi;
    const int length = std::max(taps, 1) | 1;
    int used = length;
    if (transitionWidth > 0) {
        // Kaiser's estimate of the length, for 180 dB.
        const double needed = 180 / (14.357078426905355 * transitionWidth / sampleRate);
        // A width of 0.05 of the rate needs 250.7 taps, so 251 are used. The taps outside them
        // stay 0, which keeps the delay at length / 2.
        used = static_cast<int>(std::min<double>(needed, length)) | 1;
    }

    YSignalWindow window;
    window.SetKaiserAttenuation(attenuation);
    window.Compute(used, YSignalWindowType::Kaiser);

    std::vector<float> result(length);
    const double band = 2 * cutoff / sampleRate;
    for (int k = -used / 2; k <= used / 2; ++k) {
        // At k = 0 the quotient would be 0 / 0; its limit is the band.
        const double sinc = k == 0 ? band : std::sin(k * pi * band) / (k * pi);
        result[length / 2 + k] = static_cast<float>(sinc * window.GetValues()[used / 2 + k]);
    }
    return result;
}
