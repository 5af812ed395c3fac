/*
 * Designs a series of sections that share one frequency, and runs channels through it. For
 * two-pole types Setup computes the sine and cosine once and varies only the Q, taken from a table
 * built at compile time. The design calls leave the channels' states alone, so a running stream
 * carries on with its history under the new coefficients.
 */
#include "dsp/filters/YFilterCascade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using YAudioFilters::FilterType;

namespace {

/// Taylor series, for 0..pi/2; std::sin cannot be used in a constant expression.
constexpr double Sine(double x) {
    // Each term follows from the one before: k = 1 turns x into -x^3 / 6.
    double term = x, sum = x;
    for (int k = 1; k < 12; ++k) {
        term *= -x * x / (2 * k * (2 * k + 1));
        sum += term;
    }
    return sum;
}

/// A table, because a sweep designs its cascade anew for every sample.
constexpr auto kButterworthQ = [] {
    // Row n - 1 serves n sections, and its unused places stay 0. Two sections get 1 / (2 sin(pi /
    // 8)) = 1.307 and 1 / (2 sin(3 pi / 8)) = 0.541.
    std::array<std::array<double, YFilterCascade::kMaxSections>, YFilterCascade::kMaxSections> rows{};
    for (int sections = 1; sections <= YFilterCascade::kMaxSections; ++sections)
        for (int k = 0; k < sections; ++k)
            rows[sections - 1][k] = 1 / (2 * Sine((2 * k + 1) * std::numbers::pi / (4 * sections)));
    return rows;
}();

} // namespace

double YFilterCascade::GetButterworthQ(int sections, int index) {
    // Nothing is checked here: sections must be 1 to 10, and index below sections.
    return kButterworthQ[sections - 1][index];
}

void YFilterCascade::Setup(FilterType type, double frequency, double sampleRate, int sections, double resonance) {
    sections = std::clamp(sections, 1, kMaxSections);
    if (YAudioFilters::HasOnePole(type)) {
        // One-pole sections are all alike, so one is designed and copied; the resonance has no
        // effect on them.
        sections_[0].Setup(type, 0, frequency, sampleRate, 0);
        std::fill_n(sections_.begin() + 1, sections - 1, sections_[0]);
    } else {
        const double w0 = YAudioFilters::GetAngularFrequency(frequency, sampleRate);
        const double cosine = std::cos(w0), sine = std::sin(w0);
        for (int i = 0; i < sections; ++i) {
            // The resonance must be above 0, because q is a divisor and has no lower limit here.
            const double q = GetButterworthQ(sections, i) * (i == 0 ? resonance : 1);
            sections_[i].ComputeCoefficients(type, cosine, sine / (2 * q), 1);
        }
    }
    // Set last, so that an unknown type, which throws at the first section, leaves the cascade as
    // it was.
    count_ = sections;
}

void YFilterCascade::SetupSingle(FilterType type, double gain, double frequency, double sampleRate, double q) {
    sections_[0].Setup(type, gain, frequency, sampleRate, q);
    count_ = 1;
}

void YFilterCascade::SetupLowPass(double frequency, double sampleRate, int order) {
    // Order 0 relies on Setup to raise the number of sections to 1.
    Setup(order > 0 ? FilterType::LowPass : FilterType::LowPass6, frequency, sampleRate, order);
}

void YFilterCascade::SetupHighPass(double frequency, double sampleRate, int order) {
    Setup(order > 0 ? FilterType::HighPass : FilterType::HighPass6, frequency, sampleRate, order);
}

void YFilterCascade::Process(YBiquadStateArray& states, const float* source, float* destination, int count) const {
    ProcessBiquads(GetSections(), states.data(), source, destination, count);
}

void YFilterCascade::Process(std::span<YBiquadStateArray> states, const float* const* sources,
                             float* const* destinations, int count) const {
    const auto channel = [&](std::size_t i) { return YBiquadChannel{states[i].data(), sources[i], destinations[i]}; };
    for (std::size_t i = 0; i < states.size(); i += 2) {
        // Three channels run as one pair and a single. Sources and destinations need an entry for
        // each state.
        if (i + 1 < states.size())
            ProcessBiquads(GetSections(), std::array{channel(i), channel(i + 1)}, count);
        else
            Process(states[i], sources[i], destinations[i], count);
    }
}
