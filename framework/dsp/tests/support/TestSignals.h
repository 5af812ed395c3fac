#pragma once

#include <complex>
#include <span>
#include <vector>

namespace YTest {

std::vector<float> Sine(double frequency, double sampleRate, int count, double amplitude = 1);
/// Even over -1..1, and the same on every system.
std::vector<float> Noise(int count, unsigned seed = 1);
std::vector<float> Impulse(int count);

/// The signal's Fourier sum at one frequency, in cycles per sample.
std::complex<double> FourierSum(std::span<const float> signal, double frequency);
double ToDecibels(double amplitude);
/// Infinite for signals of unequal length, and for NaN.
double LargestDifference(std::span<const float> a, std::span<const float> b);

/// Calls process(offset, length) for blocks of uneven lengths that add up to `count`.
template <class Process>
void InUnevenBlocks(int count, Process process) {
    constexpr int lengths[] = {1, 2, 0, 3, 64, 255, 7, 1000, 513};
    for (int offset = 0, turn = 0; offset < count; ++turn) {
        const int length = std::min(lengths[turn % std::size(lengths)], count - offset);
        process(offset, length);
        offset += length;
    }
}

} // namespace YTest
