#pragma once

#include "dsp/filters/FilterType.h"
#include "dsp/kernels/Denormals.h"

/// The history of one section in one channel, in direct form I. It holds only past samples, so the section's
/// coefficients may change between any two samples.
struct YBiquadState {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    /// What the samples above count in. ProcessBiquads works in units of its own and leaves the history in them, so
    /// that its result does not depend on where blocks end, not even in the last bit.
    double xUnit = 1, yUnit = 1;

    void Reset() { *this = {}; }

    void SetUnits(double newXUnit, double newYUnit) {
        if (xUnit == newXUnit && yUnit == newYUnit)
            return;
        const double xFactor = xUnit / newXUnit, yFactor = yUnit / newYUnit;
        *this = {x1 * xFactor, x2 * xFactor, y1 * yFactor, y2 * yFactor, newXUnit, newYUnit};
    }
};

namespace YAudioFilters {

/// The coefficients of one biquad section, shared by all channels:
/// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]. A new section passes the signal unchanged.
/// The two-pole designs are those of R. Bristow-Johnson's "Cookbook formulae for audio EQ biquad filter coefficients".
/// Blocks are filtered by ProcessBiquads (BiquadChain.h).
struct Filter {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    /// Gain in dB (peaks and shelves only), frequency and rate in Hz; the one-pole types ignore Q. A frequency outside
    /// the band is taken as just inside it. Throws YException, and changes nothing, for an unknown type.
    void Setup(FilterType type, double gain, double frequency, double sampleRate, double q);

    /// The two-pole design from cos w0, alpha = sin w0 / 2Q and the amplitude 10^(gain / 40). Throws for other types.
    void ComputeCoefficients(FilterType type, double cosine, double alpha, double amplitude);

    /// Multiplies the section's response by `factor`.
    void Scale(double factor) {
        b0 *= factor;
        b1 *= factor;
        b2 *= factor;
    }

    /// One sample, for feedback loops and for coefficients that move with every sample.
    double Process(YBiquadState& state, double x) const {
        state.SetUnits(1, 1);
        const double y = (b1 * state.x1 + b2 * state.x2 - a2 * state.y2 + kDenormalGuard) + b0 * x - a1 * state.y1;
        state = {x, state.x1, y, state.y1};
        return y;
    }
};

/// 2 pi frequency / sampleRate, kept just inside 0..pi, where a two-pole design is stable.
double GetAngularFrequency(double frequency, double sampleRate);

} // namespace YAudioFilters
