/*
 * Finishes linear curves in place and reads them for drawing. Finish applies what Follow took from
 * the settings, and the free functions turn finished curves into heights, brightness, pixel
 * columns and peaks.
 */
#include "dsp/spectrum/YSpectrumPostProcessor.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LevelScales.h"
#include "dsp/kernels/LogarithmKernels.h"
#include "dsp/spectrum/SpectrumEmphasis.h"
#include "dsp/spectrum/YSpectralAnalyzerSettings.h"

#include <algorithm>
#include <numbers>

namespace {

/// From 20 Hz to 20 kHz.
constexpr double kDisplayOctaves = 9.9658;

int GetBandCount(YSpectrumViewType type) {
    switch (type) {
    case YSpectrumViewType::ThirdOctaves: return 30;
    case YSpectrumViewType::Octaves: return 10;
    default: return 0;
    }
}

} // namespace

// The smoothing radius depends on the number of points, so this must run again when that changes.
void YSpectrumPostProcessor::Follow(const YSpectralAnalyzerSettings& settings, int pointCount) {
    slope = settings.slope;
    gain = settings.gain;
    smoothingRadius = settings.GetSmoothingRadius(pointCount);
    maximizedSmoothing = settings.maximizedSmoothing;
    bandCount = GetBandCount(settings.viewType);
}

void YSpectrumPostProcessor::Finish(std::span<float> curve) {
    float* values = curve.data();
    const int count = static_cast<int>(curve.size());
    // The ramp multiplies from point to point: 3 dB per octave on 1024 points is 0.029 dB a step.
    if (std::abs(slope) >= 0.0001)
        ApplyGeometricRamp(curve, DecibelsToGain(slope * kDisplayOctaves / count));
    ScaleFloatsInPlace(values, count, static_cast<float>(DecibelsToGain(gain)));
    if (smoothingRadius > 1) {
        kernel_.SetRadius(smoothingRadius);
        if (maximizedSmoothing)
            kernel_.Apply(values, values, count);
        else
            kernel_.Convolve(values, values, count);
    }
    // Comes last, since smoothing afterwards would blur the edges of the bands.
    ReduceToBands(curve, bandCount);
}

void ToDisplayPositions(std::span<float> curve, double resolution) {
    const int count = static_cast<int>(curve.size());
    LogFloats(curve.data(), count, kSmallestMagnitude);
    // Converts natural logarithms to fractions of the range. At -60 dB, 0.001 has the logarithm
    // -6.908, which becomes -1, and adding 1 puts it at height 0.
    ScaleFloatsInPlace(curve.data(), count, static_cast<float>(20 / std::numbers::ln10 / -resolution));
    AddScalarInPlace(curve.data(), count, 1);
}

double ApplySonogramContrast(double position, double contrast) {
    // The exponent runs from 1 to 9. The test for a positive height keeps negative bases from
    // std::pow, which would give NaN for a fractional exponent.
    return position > 0 ? std::pow(position, 1 + 8 * contrast) : 0;
}

float LookUpCurve(std::span<const float> curve, double x, double pointsPerPixel) {
    const int last = static_cast<int>(curve.size()) - 1;
    const double position = last * std::min(1.0, std::max(0.0, x));
    // Stopping at last - 1 keeps point + 1 inside the curve at x = 1. The curve needs at least two
    // points.
    const int point = std::min(static_cast<int>(position), last - 1);
    if (pointsPerPixel <= 1)
        return std::lerp(curve[point], curve[point + 1], static_cast<float>(position - point));
    if (pointsPerPixel <= 3)
        return std::max(curve[point], curve[point + 1]);
    // The cap comes before the conversion to int, so a huge column cannot overflow it. 5 points
    // per pixel reach 2 to either side.
    const int reach = static_cast<int>(std::min<double>(2 * last, pointsPerPixel)) / 2;
    const int first = std::max(point - reach, 0);
    return GetMaxFloat(&curve[first], std::min(point + reach, last) - first + 1);
}

std::vector<int> FindCurvePeaks(std::span<const float> curve, std::size_t most) {
    const int count = static_cast<int>(curve.size());
    const float largest = GetMaxFloat(curve.data(), count);
    std::vector<int> peaks;
    if (largest <= kSmallestMagnitude)
        return peaks;
    // A peak must exceed two neighbours on each side, so plateaus and the outer two points at
    // either end never count.
    for (int i = 2; i < count - 2; ++i)
        if (curve[i] > std::max({largest * 0.1f, curve[i - 2], curve[i - 1], curve[i + 1], curve[i + 2]}))
            peaks.push_back(i);
    std::ranges::stable_sort(peaks, [&](int a, int b) { return curve[a] > curve[b]; });
    peaks.resize(std::min(peaks.size(), most));
    return peaks;
}
