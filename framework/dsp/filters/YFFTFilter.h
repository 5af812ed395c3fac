#pragma once

#include "dsp/spectrum/YFFT.h"

#include <span>
#include <vector>

/// Applies a long FIR filter to streams by fast convolution (overlap-add). Works in blocks of half the FFT size, and
/// delays by one block on top of the filter's own delay. Only SetKernel and Reset allocate.
class YFFTFilter {
public:
    /// What one stream has under way. Needs Reset after the kernel's length has changed.
    class State {
        friend YFFTFilter;
        std::vector<float> block_; // input so far, then output still to be handed out
        std::vector<float> tail_;
        int fill_ = 0;
    };

    /// The block length becomes the smallest power of two that is at least the number of taps less one.
    void SetKernel(std::span<const float> taps);
    int GetBlockLength() const { return fft_.GetSize() / 2; }

    /// Makes the stream start from silence.
    void Reset(State& state) const;
    /// Filters in place. Throws YException when the state was not reset for this kernel.
    void Process(State& state, float* samples, int count);

private:
    void ConvolveBlock(State& state);

    YFFT fft_;
    std::vector<float> spectrum_, work_;
};

/// A windowed-sinc low-pass of `taps` taps (made odd), with a Kaiser window for the stop-band `attenuation` in dB.
/// With a positive `transitionWidth` only as many central taps are used as that width needs. Frequencies are in Hz.
std::vector<float> DesignLowPassFIR(double cutoff, double sampleRate, int taps, double attenuation,
                                    double transitionWidth = 0);
