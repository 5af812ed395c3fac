/*
 * Raises a block to a multiple of the host's rate and brings it back, with the same low-pass
 * design in both directions. Each direction keeps its own filter state, so that the two streams do
 * not mix. PrepareForProcessing has to come first, and then Upsample before Downsample with the
 * same count.
 */
#include "dsp/filters/YUpsampler.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>

namespace {

/// Corner frequencies, as fractions of the host's rate.
constexpr double kFirCutoff = 0.49, kIirCutoff = 20000.0 / 44100;

constexpr double kFirAttenuation = 170;
// One more than a power of two, so that YFFTFilter's blocks are exactly 512 or 2048 samples.
constexpr int kShortFirTaps = 513, kLongFirTaps = 2049;
/// Above this oversampled rate the short filter's transition would grow too wide.
constexpr double kHighestShortFirRate = 200000;

// Spreading samples out divides their average level by the factor, so they are multiplied by it:
// at factor 4, a constant 1 becomes 4 followed by three near-zeros.
void ZeroStuffUpsample(const float* source, int count, float* destination, int factor) {
    FillFloats(destination, count * factor, kDenormalGuard);
    for (int i = 0; i < count; ++i)
        destination[i * factor] = (source[i] + kDenormalGuard) * static_cast<float>(factor);
}

} // namespace

void YUpsampler::PrepareForProcessing(double sampleRate, int factor, Phase phase) {
    factor_ = std::max(factor, 1);
    phase_ = phase;
    if (factor_ == 1)
        return;
    if (phase == Phase::Linear) {
        const int taps = sampleRate * factor > kHighestShortFirRate ? kLongFirTaps : kShortFirTaps;
        // With the factor as the sample rate, the cutoff is in units of the host's rate.
        fir_.SetKernel(DesignLowPassFIR(kFirCutoff, factor, taps, kFirAttenuation));
        fir_.Reset(upward_.fir);
        fir_.Reset(downward_.fir);
    } else {
        iir_.SetupLowPass(kIirCutoff, factor, YFilterCascade::kMaxSections);
        upward_.iir.Reset();
        downward_.iir.Reset();
    }
}

// With 513 taps and factor 4 this is 3 * 512 / 4 = 384 samples; a fraction is dropped.
int YUpsampler::GetLatency() const {
    // Each direction waits for one block, and its filter delays by half a block.
    return factor_ > 1 && phase_ == Phase::Linear ? 3 * fir_.GetBlockLength() / factor_ : 0;
}

void YUpsampler::Upsample(const float* input, int count) {
    const int length = count * factor_;
    // The up buffer is tested and so grows last: if its allocation fails, the next call tries
    // again.
    if (length > std::ssize(up_)) {
        down_.resize(length);
        up_.resize(length);
    }
    ZeroStuffUpsample(input, count, up_.data(), factor_);
    LowPass(upward_, up_.data(), length);
    ZeroFloats(down_.data(), length);
}

void YUpsampler::Downsample(float* output, int count, bool accumulate) {
    LowPass(downward_, down_.data(), count * factor_);
    for (int i = 0; i < count; ++i)
        output[i] = accumulate ? output[i] + down_[i * factor_] : down_[i * factor_];
}

void YUpsampler::LowPass(Direction& direction, float* samples, int count) {
    // At factor 1 no filter has been designed for this setting.
    if (factor_ == 1)
        return;
    if (phase_ == Phase::Linear)
        fir_.Process(direction.fir, samples, count);
    else
        iir_.Process(direction.iir, samples, samples, count);
}
