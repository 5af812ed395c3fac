#pragma once

#include <cmath>

/// A saturator that is linear up to a threshold, bends with unit slope from there, and reaches exactly 1 at an input
/// of 1, where it clips. Real-time safe.
class YCurveShaper {
public:
    /// Any other value is taken as Linear.
    enum class Curve { Sine, Cubic, Parabola, Reciprocal, Tanh, RationalTanh, Atan, Linear };

    /// The threshold is an amplitude, 0..1.
    void SetShape(Curve curve, double threshold);

    double GetThreshold() const { return threshold_; }
    /// The factor that brings the end of the curve to 1.
    double GetNormalisation() const { return normalisation_; }

    /// The bare curve, for the amount by which a magnitude exceeds the threshold.
    double Evaluate(double excess) const {
        const double u = inputScale_ * excess;
        switch (curve_) {
        case Curve::Sine: return outputScale_ * std::sin(u);
        case Curve::Cubic: return outputScale_ * (u - 0.15 * u * u - 0.15 * u * u * u);
        case Curve::Parabola: return outputScale_ * (1 - (u - 1) * (u - 1));
        case Curve::Reciprocal: return excess / (u * u + 1);
        case Curve::Tanh: return outputScale_ * std::tanh(u);
        case Curve::RationalTanh: return outputScale_ * u * (u * u + 27) / (9 * u * u + 27);
        case Curve::Atan: return outputScale_ * std::atan(u);
        default: return excess;
        }
    }

    /// The whole transfer function; odd, and within -1..1 at its ends.
    double Shape(double sample) const {
        const double magnitude = std::abs(sample);
        if (magnitude < threshold_)
            return sample * normalisation_;
        const double shaped = magnitude < 1 ? (Evaluate(magnitude - threshold_) + threshold_) * normalisation_ : 1.0;
        return sample < 0 ? -shaped : shaped;
    }

private:
    Curve curve_ = Curve::Linear;
    double threshold_ = 0, normalisation_ = 1, inputScale_ = 1, outputScale_ = 1;
};
