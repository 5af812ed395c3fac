#pragma once

#include "dsp/spectrum/SmoothingKernel.h"

struct YSpectralAnalyzerSettings;

/// The last steps on a spectrum before it is drawn. Curves are linear magnitudes on display points that span 20 Hz to
/// 20 kHz evenly in log frequency.
class YSpectrumPostProcessor {
public:
    double slope = 0;        ///< dB per octave, from the lowest point.
    double gain = 0;         ///< dB.
    int smoothingRadius = 1; ///< In points; 1 is off.
    bool maximizedSmoothing = false;
    int bandCount = 0; ///< 0 is off.

    /// Takes all of the above from an analyzer's settings.
    void Follow(const YSpectralAnalyzerSettings& settings, int pointCount);
    /// Slope, gain, smoothing and bands, in place.
    void Finish(std::span<float> curve);

private:
    SmoothingKernel kernel_;
};

/// Turns magnitudes into heights, in place: 0 at `resolution` dB (negative) and 1 at 0 dB. They are not clamped, but
/// none lies below that of -200 dB.
void ToDisplayPositions(std::span<float> curve, double resolution);

/// The brightness of a height in a sonogram with `contrast` 0..1. Heights below the display are dark.
double ApplySonogramContrast(double position, double contrast);

/// The value of a curve at x = 0..1 for one column of pixels. Where a column spans several points it takes their
/// largest, so that no peak is lost between columns.
float LookUpCurve(std::span<const float> curve, double x, double pointsPerPixel);

/// The points of the strongest peaks within 20 dB of the curve's maximum, strongest first.
std::vector<int> FindCurvePeaks(std::span<const float> curve, std::size_t most);
