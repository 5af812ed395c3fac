/*
 * Converts the two ends of a parameter ramp to amplitude and draws a straight line between them,
 * which then multiplies each channel in place.
 */
#include "dsp/kernels/YAudioGain.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LevelScales.h"

namespace YAudioGain {
namespace {

double ToAmplitude(double value, Law law) {
    if (law == Law::Decibels)
        return DecibelsToGain(value);
    return law == Law::SquareRootOfAmplitude ? value * value : value;
}

} // namespace

YRamp ComputeRampedGain(const YRamp& value, Law law, int count, double factor) {
    const double start = ToAmplitude(value.start, law) * factor;
    if (!value.moving || count < 1)
        return {start};
    // From 0 to 20 dB over 4 samples with factor 2, the gain runs from 2 to 20, so the step is
    // 4.5.
    return {start, (ToAmplitude(value.At(count), law) * factor - start) / count, true};
}

void Apply(const YRamp& value, Law law, std::span<float* const> channels, int count, double factor) {
    const YRamp gain = ComputeRampedGain(value, law, count, factor);
    for (float* channel : channels)
        RampMultiplyFloat(channel, channel, count, static_cast<float>(gain.start), static_cast<float>(gain.step));
}

} // namespace YAudioGain
