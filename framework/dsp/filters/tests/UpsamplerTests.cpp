/*
 * Checks the block-based FFT convolution and the upsampler built for oversampled processing. The
 * filter is compared with a direct convolution. The upsampler is tested by the latency of a full
 * round trip, by the spectrum of its upsampled impulse, and by what its downsampling lets through.
 * A round trip goes from Upsample through the up buffer to the down buffer and on to Downsample.
 */
#include "base/YException.h"
#include "dsp/filters/YUpsampler.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/tests/support/TestSignals.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

using namespace YTest;
using Floats = std::vector<float>;
using Phase = YUpsampler::Phase;

namespace {

void PassThrough(YUpsampler& upsampler, const float* input, float* output, int count, bool accumulate = false) {
    upsampler.Upsample(input, count);
    // Stands in for the processing at the high rate, where each input sample has become
    // GetFactor() samples.
    CopyFloats(upsampler.GetDownBuffer(), upsampler.GetUpBuffer(), count * upsampler.GetFactor());
    upsampler.Downsample(output, count, accumulate);
}

} // namespace

TEST(FFTFilter, EqualsDirectConvolutionOneBlockLate) {
    const Floats taps = Noise(33, 2), input = Noise(3000);
    Floats output = input, expected(3000);
    // With 33 taps the block is 32 samples, so the first output that is not zero is expected[32] =
    // taps[0] * input[0].
    for (int i = 32; i < 3000; ++i)
        for (int k = 0; k < 33 && k <= i - 32; ++k)
            expected[i] += taps[k] * input[i - 32 - k];

    YFFTFilter filter;
    YFFTFilter::State state;
    filter.SetKernel(taps);
    // A state has to be fitted to the kernel by Reset before its first use. The refused call must
    // also leave the sample alone, since the same buffer is filtered below.
    EXPECT_THROW(filter.Process(state, output.data(), 1), YException);
    filter.Reset(state);
    InUnevenBlocks(3000, [&](int offset, int length) { filter.Process(state, &output[offset], length); });
    EXPECT_LT(LargestDifference(output, expected), 1e-5);
}

TEST(Upsampler, LinearPhaseGivesTheInputBackAfterItsLatency) {
    const struct {
        double rate;
        int factor, latency;
    } cases[] = {{44100, 1, 0}, {44100, 2, 768}, {44100, 3, 512}, {50000, 4, 384}, {48000, 8, 768}, {96000, 16, 384}};
    for (const auto [rate, factor, latency] : cases) {
        YUpsampler upsampler;
        upsampler.PrepareForProcessing(rate, factor);
        ASSERT_EQ(upsampler.GetLatency(), latency);
        // At 0.4 of the rate the sine lies close to the band's upper end at 0.5, where a filter
        // that cuts too early would show.
        const Floats input = Sine(0.4 * rate, rate, 3000);
        Floats output(3000);
        InUnevenBlocks(3000, [&](int at, int length) { PassThrough(upsampler, &input[at], &output[at], length); });
        // The first half is skipped to let the filters fill. A latency of 768 compares output from
        // 1500 on with input from 732 on.
        EXPECT_LT(LargestDifference(std::span(output).last(1500), std::span(input).subspan(1500 - latency, 1500)), 1e-4)
            << factor;
    }
}

TEST(Upsampler, KeepsThePassBandAndRejectsImages) {
    const struct {
        Phase phase;
        int factor;
        double passEdge, stopEdge, rejection;
    } cases[] = {{Phase::Linear, 2, 20000, 22700, 120},
                 {Phase::Linear, 4, 19000, 23700, 120},
                 {Phase::Linear, 16, 19000, 23700, 120},
                 {Phase::Minimum, 2, 16000, 30000, 100}};
    for (const auto [phase, factor, passEdge, stopEdge, rejection] : cases) {
        YUpsampler upsampler;
        upsampler.PrepareForProcessing(44100, factor, phase);
        upsampler.Upsample(Impulse(700).data(), 700);
        const std::span response(upsampler.GetUpBuffer(), 700 * factor);
        const double rate = 44100 * factor;
        // An impulse response at the high rate sums to the factor when the gain is 1, so dividing
        // by it puts the pass band at 0 dB.
        const auto gainAt = [&](double f) { return ToDecibels(std::abs(FourierSum(response, f / rate)) / factor); };
        for (int i = 0; i <= 10; ++i) {
            EXPECT_NEAR(gainAt(passEdge * i / 10), 0, 0.001);
            // Squaring crowds the probes towards the stop edge: they lie 0, 1, 4, 9 and up to 100
            // percent of the way to half the high rate.
            EXPECT_LT(gainAt(std::lerp(stopEdge, rate / 2, i * i / 100.0)), -rejection);
        }
    }
}

TEST(Upsampler, RemovesWhatWouldAliasAndAddsToTheOutputWithoutAllocating) {
    for (const Phase phase : {Phase::Linear, Phase::Minimum}) {
        YUpsampler upsampler;
        upsampler.PrepareForProcessing(44100, 2, phase);
        // At 44100 Hz, 35000 Hz would fold down to 9100 Hz, well within the audible band.
        const Floats ones(2000, 1), ultrasound = Sine(35000, 88200, 4000);
        Floats output = ones;
        upsampler.Upsample(ones.data(), 2000);

        // Counting starts after a first call of the same size, so only what later calls allocate
        // is found.
        const AllocationCounter allocations;
        upsampler.Upsample(ones.data(), 2000);
        AddFloatsInPlace(upsampler.GetDownBuffer(), ultrasound.data(), 4000);
        upsampler.Downsample(output.data(), 2000, true);
        EXPECT_EQ(allocations.Count(), 0);
        // The upsampled ones are not copied to the down buffer, so the output must keep its own
        // ones and gain nothing from the ultrasound.
        EXPECT_LT(LargestDifference(std::span(output).last(500), std::span(ones).last(500)), 1e-5);
    }
}
