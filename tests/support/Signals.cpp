/*
 * Makes test signals and measures them with plain double arithmetic. Sine, Noise and Impulse
 * produce the samples, and the other functions reduce samples to one figure, which Decibels can
 * convert.
 */
#include "tests/support/Signals.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <random>

namespace YTest {

constexpr double kTurn = 2 * std::numbers::pi;

Signal Sine(double frequency, double amplitude, int length, double sampleRate, double phase) {
    Signal signal(length);
    for (int i = 0; i < length; ++i)
        signal[i] = float(amplitude * std::sin(kTurn * frequency * i / sampleRate + phase));
    return signal;
}

// The generator's raw output is scaled by hand, because the standard distributions may differ
// between libraries. An output of 0 gives -amplitude, and 0x80000000 gives 0.
Signal Noise(double amplitude, int length, unsigned seed) {
    std::mt19937 random(seed);
    Signal signal(length);
    for (float& sample : signal)
        sample = float(amplitude * (double(random()) / 0x80000000u - 1));
    return signal;
}

Signal Impulse(int length, int position) {
    Signal signal(length);
    signal.at(position) = 1;
    return signal;
}

// The window averages 1 and a matching cosine correlates to half its amplitude, hence the factor
// 2: amplitude 0.5 sums to about 0.25 times the length.
std::complex<double> Component(SignalView samples, double frequency, double sampleRate) {
    const auto length = double(samples.size());
    const auto step = std::polar(1.0, -kTurn * frequency / sampleRate), windowStep = std::polar(1.0, kTurn / length);
    std::complex<double> sum, probe = 1, window = 1;
    for (const float sample : samples) {
        sum += sample * (1 - window.real()) * probe;
        probe *= step;
        window *= windowStep;
    }
    return 2.0 * sum / length;
}

double RMS(SignalView samples) {
    const double energy =
        std::accumulate(samples.begin(), samples.end(), 0.0, [](double sum, double x) { return sum + x * x; });
    return std::sqrt(energy / double(samples.size()));
}

double Peak(SignalView samples) {
    // Once infinite, the peak stays so, because the maximum with any later finite sample is still
    // infinite.
    double peak = 0;
    for (const double sample : samples)
        peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : INFINITY;
    return peak;
}

double LargestDifference(SignalView a, SignalView b) {
    if (a.size() != b.size())
        return INFINITY;
    Signal difference(a.size());
    std::ranges::transform(a, b, difference.begin(), std::minus());
    return Peak(difference);
}

// Equal magnitudes give the earliest position.
int PeakPosition(SignalView samples) {
    return int(std::ranges::max_element(samples, {}, [](float x) { return std::abs(x); }) - samples.begin());
}

double Decibels(double gain) {
    return 20 * std::log10(gain);
}

} // namespace YTest
