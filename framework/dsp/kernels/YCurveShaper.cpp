#include "dsp/kernels/YCurveShaper.h"

#include <numbers>

namespace {

/// The argument that a curve's function has reached at full scale.
double GetReach(YCurveShaper::Curve curve) {
    using enum YCurveShaper::Curve;
    switch (curve) {
    case Sine: return std::numbers::pi / 2;
    case Cubic: return 1.1941918983186133; // where the polynomial flattens: the root of 1 - 0.3 u - 0.45 u^2
    case Tanh: return std::numbers::pi;
    case RationalTanh: return 3;
    case Atan: return 2 * std::numbers::pi;
    default: return 1;
    }
}

} // namespace

void YCurveShaper::SetShape(Curve curve, double threshold) {
    const double headroom = 1 - threshold, reach = GetReach(curve);
    const double slopeAtZero = curve == Curve::Parabola ? 2 : 1;
    curve_ = curve;
    threshold_ = threshold;
    inputScale_ = headroom == 0 ? reach : reach / headroom;
    outputScale_ = headroom / (reach * slopeAtZero);
    normalisation_ = 1 / (Evaluate(headroom) + threshold);
}
