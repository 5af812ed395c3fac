/*
 * Makes test signals and measures them in double precision, so that the tests' float tolerances
 * are left for the code under test.
 */
#include "dsp/tests/support/TestSignals.h"

#include <numbers>
#include <random>

namespace YTest {

std::vector<float> Sine(double frequency, double sampleRate, int count, double amplitude) {
    // A turning phasor: sin is slow under emulation.
    const auto turn = std::polar(1.0, 2 * std::numbers::pi * frequency / sampleRate);
    std::complex<double> phasor = amplitude;
    std::vector<float> signal(count);
    for (float& sample : signal) {
        sample = static_cast<float>(phasor.imag());
        phasor *= turn;
    }
    return signal;
}

std::vector<float> Noise(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<float> signal(count);
    // Scales the raw 32-bit output, since the standard fixes the numbers of mt19937 but not those
    // of its distributions.
    for (float& sample : signal)
        sample = static_cast<float>(random() / 2147483648.0 - 1);
    return signal;
}

std::vector<float> Impulse(int count) {
    std::vector<float> signal(count);
    // Throws for a count of 0, where a plain index would write past the end.
    signal.at(0) = 1;
    return signal;
}

std::complex<double> FourierSum(std::span<const float> signal, double frequency) {
    const auto turn = std::polar(1.0, -2 * std::numbers::pi * frequency);
    std::complex<double> sum, phasor = 1;
    for (const double sample : signal) {
        sum += sample * phasor;
        phasor *= turn;
    }
    return sum;
}

double ToDecibels(double amplitude) {
    // An amplitude of 0.5 gives about -6.02, and 0 gives minus infinity.
    return 20 * std::log10(amplitude);
}

double LargestDifference(std::span<const float> a, std::span<const float> b) {
    double largest = a.size() == b.size() ? 0 : INFINITY;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const double difference = std::abs(static_cast<double>(a[i]) - b[i]);
        // std::max would drop a NaN, as comparisons with it are false; infinity, once set, stays
        // the largest.
        largest = std::isnan(difference) ? INFINITY : std::max(largest, difference);
    }
    return largest;
}

} // namespace YTest
