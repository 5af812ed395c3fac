/*
 * Computes window tables value by value in double precision and stores them as floats. Compute
 * fills the table, mirrors it if asked, and only then takes the sums, so that they describe the
 * final values. A Kaiser window is a ratio of two BesselI0 values, its shape set by the
 * attenuation given beforehand.
 */
#include "dsp/spectrum/YSignalWindow.h"

#include "base/YException.h"
#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double GetWindowValue(YSignalWindowType type, int index, int length, double kaiserBeta) {
    using enum YSignalWindowType;
    using std::numbers::pi;
    // Both ends are included, which makes the window symmetric. A single point counts as the
    // centre, which avoids 0 / 0.
    const double position = length > 1 ? static_cast<double>(index) / (length - 1) : 0.5;
    const double centred = 2 * position - 1;
    switch (type) {
    case Rectangular: return 1;
    case Hamming: return 0.53836 - 0.46164 * std::cos(2 * pi * position);
    case Hann: return 0.5 - 0.5 * std::cos(2 * pi * position);
    case Blackman: return 0.42 - 0.5 * std::cos(2 * pi * position) + 0.08 * std::cos(4 * pi * position);
    case Cosine: return std::sin(pi * position);
    case Lanczos: return centred == 0 ? 1 : std::sin(centred) / centred; // without the usual pi: a very mild taper
    case Bartlett: return 1 - std::abs(centred);
    case Gauss: return std::exp(-0.5 * (centred / 0.4) * (centred / 0.4));
    case Kaiser: {
        const double periodic = 2.0 * index / length - 1;
        return BesselI0(kaiserBeta * std::sqrt(1 - periodic * periodic)) / BesselI0(kaiserBeta);
    }
    }
    throw YException("Unknown signal window type.");
}

} // namespace

double BesselI0(double x) {
    double term = 1, sum = 1;
    for (int k = 1; k <= 25; ++k) {
        // term is (x/2)^k / k!, built up without factorials; the series adds its square.
        term *= x / 2 / k;
        sum += term * term;
        if (term * term < sum * 1e-8)
            break;
    }
    return sum;
}

void YSignalWindow::Compute(int length, YSignalWindowType type, bool mirror) {
    length = std::max(length, 0);
    values_.resize(length);
    type_ = type;
    sum_ = energy_ = 0;

    // 60 dB gives 5.65. A factor of 0 makes each value I0(0) / I0(0) = 1.
    const double kaiserBeta = kaiserAttenuation_ >= 20 ? 0.1102 * (kaiserAttenuation_ - 8.7) : 0;
    for (int i = 0; i < length; ++i)
        values_[i] = static_cast<float>(GetWindowValue(type, i, length, kaiserBeta));
    // Only the second half is read, so nothing is overwritten before its use. A Hann window of
    // length 4 (0, 0.75, 0.75, 0) becomes 0.25, 1, 0.75, 0.
    if (mirror)
        for (int i = 0; i < length / 2; ++i)
            values_[i] = 1 - values_[length / 2 + i];

    sum_ = SumFloat(values_.data(), length);
    energy_ = SumSquaresFloat(values_.data(), length);
}
