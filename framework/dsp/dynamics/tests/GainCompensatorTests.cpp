/*
 * Runs the compensator block by block around simple effects and compares its gain with the exact
 * ratio. Each test keeps the order that the class needs: set up, measure the input or fix a
 * reference, then measure and scale the output.
 */
#include "dsp/dynamics/YGainCompensator.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/tests/support/TestSignals.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRate = 8000, kBlock = 400;

/// Runs a steady tone through an effect that only scales it, and answers the last block of output.
std::vector<float> RunEffect(YGainCompensator& compensator, float effectGain, double seconds) {
    const std::vector<float> input = YTest::Sine(1000, kRate, kBlock, 0.5);
    std::vector<float> output(kBlock);
    // Two equal input channels against one output channel: the meters average over channels, so
    // the count must not affect the gain.
    const float* const inputs[] = {input.data(), input.data()};
    float* const outputs[] = {output.data()};
    const YTest::AllocationCounter allocations;
    for (int block = 0; block < seconds * kRate / kBlock; ++block) {
        compensator.MeasureInput(inputs, kBlock, 2);
        MultiplyFloatByScalar(output.data(), input.data(), kBlock, effectGain);
        compensator.MeasureOutputAndApply(outputs, kBlock, 1);
    }
    EXPECT_EQ(allocations.Count(), 0);
    return output;
}

} // namespace

TEST(GainCompensator, FadesInHoldsForTwoSecondsAndThenMatchesTheInput) {
    YGainCompensator compensator;
    compensator.SetUp(kRate, 2);
    // The tone has 8 samples per period, so sample 202 is a crest: 0.5, halved by the effect, and
    // 202/400 of the way up the ramp.
    EXPECT_NEAR(RunEffect(compensator, 0.5f, 0.05)[202], 0.25 * 202 / kBlock, 1e-6);
    RunEffect(compensator, 0.5f, 1.9);
    // 39 blocks have run and the hold lasts 40, so the gain of 2 that the effect calls for is
    // still capped.
    EXPECT_EQ(compensator.GetGain(), 1);
    EXPECT_NEAR(RunEffect(compensator, 0.5f, 0.2)[2], 0.5, 1e-5);

    for (const auto& [effectGain, gain] :
         {std::pair{1e-3f, 100.0}, {1e3f, 0.01}, {0.0f, 1.0}, {NAN, 1.0}, {4.0f, 0.25}}) {
        // One second outlasts the 0.4 s window, so nothing of the previous case remains in the
        // power.
        RunEffect(compensator, effectGain, 1);
        EXPECT_NEAR(compensator.GetGain(), gain, 1e-5) << effectGain;
    }
}

TEST(GainCompensator, ComparesTheOutputWithTheInputThatCausedIt) {
    YGainCompensator compensator;
    compensator.SetUp(kRate, 1, kBlock);
    std::vector<float> input, output(kBlock);
    for (int block = 0; block < 5; ++block) {
        input = YTest::Noise(kBlock, block);
        ScaleFloatsInPlace(input.data(), kBlock, 1.0f / (1 + block));
        compensator.MeasureInput(std::array{input.data()}.data(), kBlock, 1);
        compensator.MeasureOutputAndApply(std::array{output.data()}.data(), kBlock, 1);
        // The output is the previous input doubled, and each block has its own noise and scale.
        // Only an input delayed by one block gives exactly 0.5; in block 0 the output is silent
        // and the gain 1.
        EXPECT_NEAR(compensator.GetGain(), block == 0 ? 1 : 0.5, 1e-6);
        MultiplyFloatByScalar(output.data(), input.data(), kBlock, 2);
    }
}

TEST(GainCompensator, BringsAGeneratorToTheFixedReference) {
    YGainCompensator compensator;
    compensator.SetUp(48000, 1);
    std::vector<float> tone = YTest::Sine(997, 48000, 24000);
    compensator.UseFixedReference();
    // The 0.4 s window is 19200 samples, so this one block fills it. The gain is below 1, so the
    // hold does not limit it.
    compensator.MeasureOutputAndApply(std::array{tone.data()}.data(), 24000, 1);
    // K-weighting raises this tone by 0.691 dB.
    EXPECT_NEAR(YTest::ToDecibels(compensator.GetGain()), 10 * std::log10(0.05 / 0.5) - 0.691, 0.05);
}
