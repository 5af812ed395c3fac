#pragma once

#include <complex>
#include <span>
#include <vector>

// Test signals and measurements, written apart from the DSP that they judge.
namespace YTest {

using Signal = std::vector<float>;
using SignalView = std::span<const float>;

/// The phase is in radians.
Signal Sine(double frequency, double amplitude, int length, double sampleRate = 48000, double phase = 0);
/// White, and uniform within the amplitude. The same on every system.
Signal Noise(double amplitude, int length, unsigned seed = 1);
Signal Impulse(int length, int position = 0);

inline SignalView Tail(SignalView samples, size_t length) {
    return samples.last(length);
}

/// The amplitude and the phase (of a cosine, at the first sample) of one frequency, through a Hann window.
std::complex<double> Component(SignalView samples, double frequency, double sampleRate = 48000);
double RMS(SignalView samples);
/// These two are infinite when a sample is not finite, so that no bound holds for them.
double Peak(SignalView samples);
double LargestDifference(SignalView a, SignalView b);
int PeakPosition(SignalView samples);
double Decibels(double gain);

} // namespace YTest
