/*
 * Checks the signal tools by results that can be worked out by hand or recomputed the slow way.
 * The queue and the running average are fed in blocks of uneven length, so that their rings wrap
 * in the middle of a block. Several tests go on from the state that earlier steps left, so the
 * order of their calls matters.
 */
#include "base/YException.h"
#include "dsp/kernels/Bisection.h"
#include "dsp/kernels/LevelScales.h"
#include "dsp/kernels/YArrayQueue.h"
#include "dsp/kernels/YAudioGain.h"
#include "dsp/kernels/YCurveShaper.h"
#include "dsp/kernels/YRunningAverage.h"
#include "dsp/tests/support/TestSignals.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace YTest;
using Floats = std::vector<float>;

TEST(Bisection, SolvesRisingAndFallingMappingsAndEndsInAJump) {
    const auto square = [](double x) { return x * x; };
    const auto falling = [](double x) { return 1 - x; };
    const auto jump = [](double x) { return x < 0.7 ? 0.0 : 1.0; };
    EXPECT_NEAR(SolveByBisection(2, 0, 2, square, 1e-9), std::numbers::sqrt2, 1e-9);
    EXPECT_NEAR(SolveByBisection(0.25, 0, 1, falling, 1e-9), 0.75, 1e-8);
    // No x maps to 0.5, so the search has to close in on the jump, even with a tolerance of 0.
    EXPECT_NEAR(SolveByBisection(0.5, 0, 1, jump, 0), 0.7, 1e-15);
}

TEST(DisplayCurves, SpanTheirDecibelRange) {
    // An amplitude of 0.001 is -60 dB: 30 of 90 dB up from the bottom, or 60 of 120. The sign is
    // ignored, and -100 dB lies below the 90 dB scale.
    EXPECT_NEAR(YDisplayCurves::Decibels90(-0.001), 1.0 / 3, 1e-12);
    EXPECT_NEAR(YDisplayCurves::Decibels120(0.001), 0.5, 1e-12);
    EXPECT_EQ(YDisplayCurves::Decibels90(0.00001), 0);
}

TEST(ArrayQueue, KeepsItsOrderWhileItWrapsAndGrows) {
    const Floats input = Noise(6000);
    Floats output(6000), expected(5, 0.5f);
    expected.insert(expected.end(), input.begin(), input.end() - 5);

    YArrayQueue queue;
    // Five values stay queued between blocks, so the output is the input five samples late.
    queue.PushRepeated(0.5f, 5);
    InUnevenBlocks(6000, [&](int offset, int length) {
        queue.Push(&input[offset], length);
        queue.Pop(&output[offset], length);
    });
    EXPECT_EQ(output, expected);
    EXPECT_THROW(queue.Pop(output.data(), 6), YException);
    EXPECT_EQ(queue.GetCount(), 5);
}

TEST(RunningAverage, IsTheMeanOfTheLastValuesHoweverTheyArrive) {
    const Floats samples = Noise(4000);
    YRunningAverage average;
    average.SetLength(300.9);
    InUnevenBlocks(4000, [&](int offset, int length) {
        if (length == 1)
            average.Feed(samples[offset] * samples[offset]);
        else
            average.FeedSquares(&samples[offset], length);
        double sum = 0;
        for (int i = std::max(offset + length - 300, 0); i < offset + length; ++i)
            sum += samples[i] * samples[i];
        EXPECT_NEAR(average.GetMean(), sum / 300, 1e-12);
    });

    // As infinity enters and leaves, the sum turns infinite and then NaN. The 600 zeros carry the
    // ring through two wraps, after which neither sum holds a trace of it.
    average.Feed(INFINITY);
    average.FeedZeros(299);
    average.FeedZeros(299);
    average.FeedZeros(2);
    EXPECT_EQ(average.GetMean(), 0);
}

TEST(AudioGain, GlidesInAmplitudeOnceAndThenHolds) {
    YParameterRamp parameter{.target = 20, .current = 0};
    Floats samples(4, 1);
    float* const channels[] = {samples.data()};
    EXPECT_FALSE(parameter.Step(0).moving);
    YAudioGain::Apply(parameter.Step(4), YAudioGain::Law::Decibels, channels, 4, 2);
    // The gain climbs from 2 towards 20 in steps of 4.5; the end value belongs to the first sample
    // of the next block.
    EXPECT_EQ(samples, (Floats{2, 6.5f, 11, 15.5f}));
    // The glide is over, so 20 holds, and its square multiplies each sample by 400.
    YAudioGain::Apply(parameter.Step(4), YAudioGain::Law::SquareRootOfAmplitude, channels, 4);
    EXPECT_EQ(samples, (Floats{800, 2600, 4400, 6200}));
}

TEST(CurveShaper, EveryCurveLeavesTheThresholdWithUnitSlopeAndEndsAtFullScale) {
    YCurveShaper shaper;
    // 8 lies beyond Linear, the last curve, and must behave like it.
    for (int curve = 0; curve <= 8; ++curve) {
        for (const double threshold : {0.0, 0.64}) {
            shaper.SetShape(static_cast<YCurveShaper::Curve>(curve), threshold);
            EXPECT_NEAR(shaper.Evaluate(1e-7) / 1e-7, 1, 1e-5) << curve;
            // Just inside full scale, so this tests the end of the curve and not the clipping.
            EXPECT_NEAR(shaper.Shape(-1 + 1e-9), -1, 1e-8) << curve;
            EXPECT_EQ(shaper.Shape(3), 1);
        }
        shaper.SetShape(static_cast<YCurveShaper::Curve>(curve), 1);
        // A threshold of 1 leaves no headroom; below it the factor is 1 / (0 + 1), so the sample
        // returns unchanged.
        EXPECT_EQ(shaper.Shape(0.9), 0.9);
    }
    shaper.SetShape(YCurveShaper::Curve::Sine, 0);
    EXPECT_NEAR(shaper.Shape(1.0 / 3), 0.5, 1e-12);
    shaper.SetShape(YCurveShaper::Curve::RationalTanh, 0);
    // With u = 3x, the normalised fraction reduces to x (x^2 + 3) / (3 x^2 + 1).
    EXPECT_NEAR(shaper.Shape(0.5), 0.5 * (0.25 + 3) / (3 * 0.25 + 1), 1e-12);
}
