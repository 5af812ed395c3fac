#include "dsp/loudness/YTruePeakMeter.h"

#include "dsp/filters/YFFTFilter.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/Lanes.h"

#include <algorithm>
#include <cmath>

namespace {

/// Outputs that are summed side by side, in eight registers.
constexpr int kPhaseStride = 32;

/// The largest magnitude of output[i] = the sum of taps[k] * samples[i + k], for i below the count. The samples are
/// read up to the count rounded up to the stride. A sum that is not a number is passed over.
float FilterPhasePeak(const float* taps, int tapCount, const float* samples, int count) {
    using namespace YLanes;
    Quad peak = Spread(0.0f);
    for (int i = 0; i < count; i += kPhaseStride) {
        Quad sums[kPhaseStride / 4] = {};
        for (int k = 0; k < tapCount; ++k) {
#pragma GCC unroll 8
            for (int j = 0; j < kPhaseStride / 4; ++j)
                sums[j] += taps[k] * Load(samples + i + k + 4 * j);
        }
        if (i + kPhaseStride <= count) {
            for (const Quad sum : sums)
                peak = Max(Abs(sum), peak);
        } else {
            float last[kPhaseStride];
            for (int j = 0; j < kPhaseStride / 4; ++j)
                Store(last + 4 * j, sums[j]);
            peak = Max(Spread(GetMaxAbsFloat(last, count - i)), peak);
        }
    }
    return Max(Max(float{peak[0]}, float{peak[2]}), Max(float{peak[1]}, float{peak[3]}));
}

} // namespace

void YTruePeakMeter::Prepare(double sampleRate) {
    // Forty-eight taps for each phase keep the passband, up to 20 kHz at 48 kHz, within 0.07 dB of what a much longer
    // filter reads, at well under half of its work.
    constexpr double kInterpolatedRate = 192000, kCutoff = 20000.0 / 44100, kAttenuation = 70;
    constexpr int kTapsPerPhase = 48;
    for (YMeterBallistics* meter : {&samplePeak, &truePeak}) {
        meter->SetRate(sampleRate);
        meter->ResetBallistics();
    }
    windows_ = {};

    const double wholeRate = std::floor(sampleRate + 0.5);
    factor_ = wholeRate >= 1 ? int(std::clamp(std::ceil(kInterpolatedRate / wholeRate), 1.0, double(kTaps))) : 1;
    if (factor_ == 1)
        return;
    const int length = std::min(kTapsPerPhase * factor_ + 1, kTaps);
    const std::vector<float> taps = DesignLowPassFIR(kCutoff, factor_, length, kAttenuation);
    phaseLength_ = (length + factor_ - 1) / factor_;
    phases_.assign(factor_ * phaseLength_, 0);
    for (int i = 0; i < length; ++i)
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
    float peak = 0;
    for (int phase = 0; phase < factor_; ++phase)
        peak = std::max(peak, FilterPhasePeak(&phases_[phase * phaseLength_], phaseLength_, window.data(), count));
    CopyFloats(window.data(), window.data() + count, past);
    return peak;
}

void YTruePeakMeter::ProcessSilence(int channel, int count) {
    samplePeak.AddValue(channel, 0, count);
    truePeak.AddValue(channel, 0, count);
}
