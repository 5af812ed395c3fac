/*
 * Turns amplitudes or gain factors into bar positions. AddValue stores gain as reduction, 1 -
 * gain, so that the same rising peak, hold and maximum serve every kind of meter; ToPosition turns
 * it back when a bar is read.
 */
#include "dsp/dynamics/YMeterBallistics.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kReleaseSeconds = 0.3, kPeakHoldSeconds = 2;
/// Keeps an infinite sample from pinning the bar for good.
constexpr double kLargestValue = 1e10;

} // namespace

YMeterBallistics::YMeterBallistics(Kind kind, double bottomDecibels) : kind_(kind), bottomDecibels_(bottomDecibels) {}

void YMeterBallistics::SetRate(double sampleRate) {
    releaseSamples_ = kReleaseSeconds * sampleRate;
    holdSamples_ = static_cast<int>(kPeakHoldSeconds * sampleRate);
}

void YMeterBallistics::AddValue(int channel, double value, int samples) {
    if (channel < 0 || channel >= kMaxChannels || std::isnan(value))
        return;
    // A gain of 0.25 is stored as 0.75, and a gain above 1 as no reduction.
    value = kind_ == Kind::Peak ? std::min(value, kLargestValue) : std::clamp(1 - value, 0.0, 1.0);
    Channel& state = channels_[channel];

    const double release = releaseSamples_, kept = release > 0 ? std::exp(-samples / release) : 0;
    // The square is what decays, so after one release time the level itself has fallen to
    // exp(-0.5), about 0.61.
    state.squaredPeak = std::max(value * value, kept * state.squaredPeak) + kDenormalGuard;

    state.heldSamples = state.heldSamples + samples;
    // Once the hold has run out, the current value replaces the held one even if it is lower.
    if (value > state.held || state.heldSamples >= holdSamples_) {
        state.held = value;
        state.heldSamples = 0;
    }

    if (value > state.maximum)
        state.maximum = value;
}

void YMeterBallistics::AddBlock(int channel, const float* samples, int count) {
    AddValue(channel, GetMaxAbsFloat(samples, count), count);
}

double YMeterBallistics::GetLevelPosition(int channel) const {
    return ToPosition(std::sqrt(channels_[channel].squaredPeak.Get()));
}

double YMeterBallistics::GetHoldPosition(int channel) const {
    return ToPosition(channels_[channel].held);
}

double YMeterBallistics::ToPosition(double value) const {
    if (kind_ == Kind::Peak)
        return std::sqrt(value);
    const double gain = std::max(1 - value, 0.0);
    if (kind_ == Kind::GainReduction)
        return std::sqrt(gain);
    // With a bottom of -24 dB, a gain of 0.25 is -12.04 dB and lands at 0.498. A gain of 0 has no
    // logarithm and goes straight to the bottom.
    return gain > 0 ? std::clamp(1 - 20 * std::log10(gain) / bottomDecibels_, 0.0, 1.0) : 0;
}

double YMeterBallistics::GetMaximum() const {
    double maximum = 0;
    for (const Channel& state : channels_)
        maximum = std::max<double>(maximum, state.maximum);
    return maximum;
}

void YMeterBallistics::Reset() {
    for (Channel& state : channels_)
        state.maximum = 0;
}

void YMeterBallistics::ResetBallistics() {
    // Fields left out of the braces return to their defaults, so only the maximum survives.
    for (Channel& state : channels_)
        state = {.maximum = state.maximum};
    if (kind_ == Kind::Peak)
        Reset();
}
