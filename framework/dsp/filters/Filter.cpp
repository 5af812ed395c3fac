/*
 * Turns a filter type, frequency, Q and gain into the coefficients of one section. Setup sends
 * one-pole types to an exponential design, and the others through GetAngularFrequency and
 * ComputeCoefficients to the two-pole formulas. A Filter is assigned only once its design is
 * complete, so an exception for an unknown type leaves the old coefficients in place.
 */
#include "dsp/filters/Filter.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace YAudioFilters {
namespace {

/// Limits of a design frequency, as fractions of the sample rate.
constexpr double kLowestFrequency = 1e-6, kHighestFrequency = 0.4999;
constexpr double kLowestQ = 1e-6;

/// On the coefficients, the guard keeps a section from blocking DC entirely, and with it the guard on the signal.
constexpr double kGuard = kDenormalGuard;

[[noreturn]] void ThrowInvalidType() {
    throw YException("Invalid filter type.", YErrorCode::BadArgument);
}

// Divides by a0, which must not be 0, because Filter stores no a0 and takes it as 1. The guard is
// subtracted from a1 and a2 since Filter::Process subtracts those terms.
Filter Normalise(double b0, double b1, double b2, double a0, double a1, double a2) {
    const double scale = 1 / a0;
    return {b0 * scale + kGuard, b1 * scale + kGuard, b2 * scale + kGuard, a1 * scale - kGuard, a2 * scale - kGuard};
}

/// A low shelf; a high shelf is its mirror image, with `side` -1.
Filter DesignShelf(double side, double cosine, double alpha, double a) {
    // Side -1 flips the cosine and the signs of b1 and a1, which mirrors the response about a
    // quarter of the sample rate.
    const double c = side * cosine, width = 2 * std::sqrt(a) * alpha;
    const double zeros = (a + 1) - (a - 1) * c, poles = (a + 1) + (a - 1) * c;
    return Normalise(a * (zeros + width), side * 2 * a * ((a - 1) - (a + 1) * c), a * (zeros - width), //
                     poles + width, side * -2 * ((a - 1) + (a + 1) * c), poles - width);
}

Filter DesignTwoPoles(FilterType type, double c, double alpha, double a) {
    const auto resonant = [=](double b0, double b1, double b2) {
        return Normalise(b0, b1, b2, 1 + alpha, -2 * c, 1 - alpha);
    };
    using enum FilterType;
    switch (type) {
    // The gain at the centre is (alpha * a) / (alpha / a), or a squared.
    case Peak: return Normalise(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
    case LowShelf: return DesignShelf(1, c, alpha, a);
    case HighShelf: return DesignShelf(-1, c, alpha, a);
    case LowPass: return resonant((1 - c) / 2, 1 - c, (1 - c) / 2);
    case HighPass: return resonant((1 + c) / 2, -(1 + c), (1 + c) / 2);
    case BandPass: return resonant(alpha, 0, -alpha);
    case Notch: return resonant(1, -2 * c, 1);
    // The numerator is the denominator in reverse order, which turns the phase and leaves the
    // level alone.
    case AllPass: return resonant(1 - alpha, -2 * c, 1 + alpha);
    default: ThrowInvalidType();
    }
}

/// Stable however high the frequency is.
Filter DesignOnePole(FilterType type, double frequency, double sampleRate) {
    const double pole = std::exp(-2 * std::numbers::pi * std::max(kLowestFrequency, frequency / sampleRate));
    const double a1 = -pole - kGuard;
    if (type == FilterType::LowPass6)
        return {.b0 = 1 - pole + kGuard, .a1 = a1};
    if (type == FilterType::HighPass6)
        return {.b0 = (1 + pole) / 2 + kGuard, .b1 = -(1 + pole) / 2 + kGuard, .a1 = a1};
    return {.b0 = pole + kGuard, .b1 = kGuard - 1, .a1 = a1};
}

} // namespace

const FilterTypeInfo& GetFilterTypeInfo(FilterType type) {
    // A negative value wraps to a huge index, so one comparison catches both ends.
    const auto index = static_cast<std::size_t>(type);
    if (index >= kFilterTypes.size())
        ThrowInvalidType();
    return kFilterTypes[index];
}

YString FormatFilterSlopeText(FilterType type, int sections, const YString& separator) {
    const FilterTypeInfo& info = GetFilterTypeInfo(type);
    if (info.slope == 0)
        return info.displayName;
    return Format("{0}{2}({1} dB/oct)", info.displayName, info.slope * sections, separator);
}

double GetAngularFrequency(double frequency, double sampleRate) {
    // At 0 or pi the sine, and with it alpha, would vanish and put the poles on the unit circle.
    // 30000 Hz at a rate of 48000 is 0.625 and becomes 0.4999.
    return 2 * std::numbers::pi * std::min(kHighestFrequency, std::max(kLowestFrequency, frequency / sampleRate));
}

void Filter::Setup(FilterType type, double gain, double frequency, double sampleRate, double q) {
    if (HasOnePole(type)) {
        *this = DesignOnePole(type, frequency, sampleRate);
        return;
    }
    const double w0 = GetAngularFrequency(frequency, sampleRate);
    // The square root of the linear gain: 20 dB gives 3.162, which the peak squares to 10.
    const double amplitude = gain == 0 ? 1 : std::pow(10.0, gain / 40);
    ComputeCoefficients(type, std::cos(w0), std::sin(w0) / (2 * std::max(kLowestQ, q)), amplitude);
}

void Filter::ComputeCoefficients(FilterType type, double cosine, double alpha, double amplitude) {
    *this = DesignTwoPoles(type, cosine, alpha, amplitude);
}

} // namespace YAudioFilters
