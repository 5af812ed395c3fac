/*
 * Matches an effect's output to its input by the root of the ratio of their weighted mean powers.
 * In each block MeasureInput, or UseFixedReference, leaves a power that MeasureOutputAndApply then
 * reads. The output is measured before it is scaled, so the gain never feeds back into its own
 * measurement.
 */
#include "dsp/dynamics/YGainCompensator.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWindowSeconds = 0.4, kHoldSeconds = 2;
constexpr double kSilentPower = 1e-10, kLowestGain = 0.01, kHighestGain = 100;
constexpr int kChunkLength = 256;

} // namespace

void YGainCompensator::Meter::SetUp(double sampleRate, int channels, int delay) {
    weighting.Setup(sampleRate);
    power.SetLength(sampleRate * kWindowSeconds);
    for (int i = 0; i < kMaxChannels; ++i) {
        if (delay > 0 && i < channels)
            delays[i].SetLength(delay);
        else
            delays[i].Free();
    }
}

double YGainCompensator::Meter::Measure(const float* const* channels, int count, int channelCount) {
    channelCount = std::min(channelCount, kMaxChannels);
    float chunks[kMaxChannels][kChunkLength], meanSquares[kChunkLength];
    float* weighted[kMaxChannels];
    for (int offset = 0; offset < count && channelCount > 0; offset += kChunkLength) {
        const int length = std::min(count - offset, kChunkLength);
        for (int i = 0; i < channelCount; ++i) {
            weighted[i] = chunks[i];
            delays[i].Process(channels[i] + offset, chunks[i], length);
        }
        weighting.Process(channelCount, weighted, weighted, length);
        ZeroFloats(meanSquares, length);
        // Dividing by the channel count gives the mean over channels, so a stereo input can be
        // compared with a mono output.
        for (int i = 0; i < channelCount; ++i)
            MultiplyAddFloatVectors(meanSquares, chunks[i], chunks[i], length, 1.0f / static_cast<float>(channelCount));
        power.Feed(meanSquares, length);
    }
    // A sample that is not a number would stay in the filters, and so in the gain, for good.
    if (!std::isfinite(power.GetMean())) {
        weighting.Reset();
        power.Clear();
    }
    return power.GetMean();
}

void YGainCompensator::SetUp(double sampleRate, int channels, int alignmentDelay) {
    input_.SetUp(sampleRate, channels, alignmentDelay);
    output_.SetUp(sampleRate, channels, 0);
    inputPower_ = 0;
    holdSamples_ = static_cast<int>(sampleRate * kHoldSeconds);
    // The first block ramps up from this 0, which makes the fade-in.
    gain_ = 0;
}

void YGainCompensator::MeasureInput(const float* const* inputs, int count, int channels) {
    inputPower_ = input_.Measure(inputs, count, channels);
}

void YGainCompensator::MeasureOutputAndApply(float* const* outputs, int count, int channels) {
    if (count < 1)
        return;
    const double outputPower = output_.Measure(outputs, count, channels);
    double gain = 1;
    // Powers are squares, hence the root: an output at four times the input's amplitude has 16
    // times its power and gets a gain of 0.25. An output below kSilentPower keeps a gain of 1,
    // which also avoids a division by zero.
    if (outputPower >= kSilentPower)
        gain = std::clamp(std::sqrt(inputPower_ / outputPower), kLowestGain, kHighestGain);
    // Counted in whole blocks: one that starts with any hold left is capped at 1 throughout. Gains
    // below 1 pass at once.
    if (holdSamples_ > 0) {
        holdSamples_ -= count;
        gain = std::min(gain, 1.0);
    }

    const double previous = GetGain();
    for (int i = 0; i < channels; ++i)
        RampMultiplyFloat(outputs[i], outputs[i], count, static_cast<float>(previous),
                          static_cast<float>((gain - previous) / count));
    gain_ = gain;
}
