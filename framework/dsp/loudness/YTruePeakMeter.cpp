#include "dsp/loudness/YTruePeakMeter.h"

#include "dsp/filters/YFFTFilter.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/Lanes.h"

#include <algorithm>
#include <cmath>

namespace {

/// Outputs that are summed side by side, in eight registers.
constexpr int kPhaseStride = 32;

/// output[i] is the sum of taps[k] * samples[i + k]. Rounds the count up to the stride, for reading and for writing.
void FilterPhase(const float* taps, int tapCount, const float* samples, float* output, int count) {
    for (int i = 0; i < count; i += kPhaseStride) {
        YLanes::Quad sums[kPhaseStride / 4] = {};
        for (int k = 0; k < tapCount; ++k) {
#pragma GCC unroll 8
            for (int j = 0; j < kPhaseStride / 4; ++j)
                sums[j] += taps[k] * YLanes::Load(samples + i + k + 4 * j);
        }
        for (int j = 0; j < kPhaseStride / 4; ++j)
            YLanes::Store(output + i + 4 * j, sums[j]);
    }
}

} // namespace

void YTruePeakMeter::Prepare(double sampleRate) {
    constexpr double kInterpolatedRate = 192000, kCutoff = 20000.0 / 44100, kAttenuation = 170;
    for (YMeterBallistics* meter : {&samplePeak, &truePeak}) {
        meter->SetRate(sampleRate);
        meter->ResetBallistics();
    }
    windows_ = {};

    const double wholeRate = std::floor(sampleRate + 0.5);
    factor_ = wholeRate >= 1 ? int(std::clamp(std::ceil(kInterpolatedRate / wholeRate), 1.0, double(kTaps))) : 1;
    if (factor_ == 1)
        return;
    const std::vector<float> taps = DesignLowPassFIR(kCutoff, factor_, kTaps, kAttenuation);
    phaseLength_ = (kTaps + factor_ - 1) / factor_;
    phases_.assign(factor_ * phaseLength_, 0);
    for (int i = 0; i < kTaps; ++i)
        phases_[(i % factor_ + 1) * phaseLength_ - 1 - i / factor_] = taps[i] * float(factor_);
}

void YTruePeakMeter::ProcessBlock(int channel, const float* samples, int count) {
    const float peak = GetMaxAbsFloat(samples, count);
    float interpolated = factor_ > 1 ? 0 : peak;
    for (int done = 0; factor_ > 1 && done < count; done += kChunkLength)
        interpolated = std::max(
            interpolated, InterpolateChunk(windows_[channel], samples + done, std::min(count - done, kChunkLength)));
    samplePeak.AddValue(channel, peak, count);
    truePeak.AddValue(channel, interpolated, count);
}

float YTruePeakMeter::InterpolateChunk(Window& window, const float* samples, int count) const {
    static_assert(kChunkLength % kPhaseStride == 0);
    const int past = phaseLength_ - 1;
    CopyFloats(window.data() + past, samples, count);
    float peak = 0, output[kChunkLength];
    for (int phase = 0; phase < factor_; ++phase) {
        FilterPhase(&phases_[phase * phaseLength_], phaseLength_, window.data(), output, count);
        peak = std::max(peak, GetMaxAbsFloat(output, count));
    }
    CopyFloats(window.data(), window.data() + count, past);
    return peak;
}

void YTruePeakMeter::ProcessSilence(int channel, int count) {
    samplePeak.AddValue(channel, 0, count);
    truePeak.AddValue(channel, 0, count);
}
