/*
 * Tests the stereo expander, which adds the filtered difference of the channels to the left and
 * takes it from the right, both directly and delayed. Impulses show the two parts, noise checks
 * that the sum of the channels survives, and sines measure the filters at their corners.
 */
#include "tests/support/Effect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace YTest;

TEST(YStereoExpander, AddsTheDirectAndTheDelayedDifference) {
    Effect effect("YStereoExpander");
    const YChannels output = effect.Set("Delay depth", 0.5).Render({Impulse(200), Signal(200)});
    Signal right(200);
    // The difference is 1 at the first sample, so the right channel shows minus the direct depth
    // there and minus the delayed depth 96 samples later.
    right[0] = -0.3f;
    right[96] = -0.5f;
    EXPECT_LT(LargestDifference(output[1], right), 1e-7);
    // Even a delay setting of 0 leaves one sample of delay.
    EXPECT_NEAR(effect.Set("Delay", 0).Render({Impulse(2), Signal(2)})[0][1], 0.5, 1e-7);

    effect->Prepare({.channels = 1});
    EXPECT_LT(LargestDifference(effect.Render(Impulse(8))[0], Impulse(8)), 1e-7);
}

TEST(YStereoExpander, KeepsTheSumWithItsFiltersAboveNyquist) {
    Effect effect("YStereoExpander", {.sampleRate = 8000});
    effect.Set("Low pass frequency", 1).Set("Delay depth", 1).Set("Depth", 1);
    const YChannels input{Noise(0.5, 8000, 1), Noise(0.5, 8000, 2)};
    YChannels output = effect.Render(input);
    EXPECT_GT(LargestDifference(output[0], input[0]), 0.5);
    // What the right channel gained is added to the left, which must restore the left input.
    for (size_t i = 0; i < input[0].size(); ++i)
        output[0][i] += output[1][i] - input[1][i];
    EXPECT_LT(LargestDifference(output[0], input[0]), 1e-6);
}

TEST(YStereoExpander, ResonanceSetsTheGainAtBothCorners) {
    Effect effect("YStereoExpander");
    effect.Configure(
        {{"parameterdepth", 1}, {"parameterhighpassfrequency", std::log10(50)}, {"parameterresonance", 0.25}});
    EXPECT_EQ(effect.GetText("Resonance"), "75.0%");
    // A second-order section has a gain of 1 / damping at its corner: 1 / 0.365 at 50 Hz and 1 /
    // 0.425 at 10 kHz.
    for (const auto& [frequency, damping] : {std::pair(50, 1.4 - 1.38 * 0.75), std::pair(10000, 1.4 - 1.3 * 0.75)}) {
        const Signal side = effect.Render({Sine(frequency, 0.1, 48000), Signal(48000)})[1];
        EXPECT_NEAR(std::abs(Component(Tail(side, 24000), frequency)), 0.1 / damping, 1e-4);
    }
}

} // namespace
