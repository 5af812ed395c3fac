/*
 * Reads a table at evenly spaced fractional positions, blending the entries around each one.
 * Resample splits a position into index and fraction, and the chosen lambda does the blending in
 * double before the result is scaled to float.
 */
#include "dsp/kernels/Interpolation.h"

#include <algorithm>

namespace {

// Maps -32768 to -1 and 32767 to just below 1.
constexpr double kInt16Scale = 1.0 / 32768;

constexpr auto Linear = [](const auto* y, double fraction) { return (1 - fraction) * y[0] + fraction * y[1]; };

// A cubic through y1 at fraction 0 and y2 at fraction 1, whose end slopes are half the difference
// between each point's neighbours.
constexpr auto CatmullRom = [](const auto* y, double fraction) {
    const double y0 = y[-1], y1 = y[0], y2 = y[1], y3 = y[2];
    const double startSlope = (y2 - y0) * 0.5, endSlope = (y3 - y1) * 0.5;
    const double w = startSlope + y1 - y2, a = endSlope + w + (y1 - y2);
    return ((a * fraction - (a + w)) * fraction + startSlope) * fraction + y1;
};

template <class Sample, class Interpolate>
void Resample(double position, double step, int count, const Sample* table, float* output, int lastIndex, double scale,
              Interpolate interpolate) {
    for (int i = 0; i < count; ++i, position += step) {
        // Position 2.75 gives index 2 and fraction 0.75. Truncation equals rounding down because
        // positions are not negative. The cap keeps the cubic's y[2] within the guard values.
        const int index = std::min(static_cast<int>(position), lastIndex);
        output[i] = static_cast<float>(interpolate(table + index, position - index) * scale);
    }
}

} // namespace

void ResampleCubic(double position, double step, int count, const float* table, float* output, int lastIndex) {
    Resample(position, step, count, table, output, lastIndex, 1, CatmullRom);
}

void ResampleCubic(double position, double step, int count, const std::int16_t* table, float* output, int lastIndex) {
    Resample(position, step, count, table, output, lastIndex, kInt16Scale, CatmullRom);
}

void ResampleLinear(double position, double step, int count, const std::int16_t* table, float* output, int lastIndex) {
    Resample(position, step, count, table, output, lastIndex, kInt16Scale, Linear);
}
