/*
 * Checks the shifter without an editor: the delay that follows the host's tempo, and the spread of
 * the random shifts.
 */
#include "plugins/YFreqShifter/YFrequencyShifterAudioEffectPlugin.h"

#include "base/YRandom.h"
#include "base/tests/support/PrivateDataFolder.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

using Shifter = YFrequencyShifterAudioEffectPlugin;

TEST(YFrequencyShifterAudioEffectPlugin, TheTempoSetsTheDelayWithoutAllocatingAndCanHandItOver) {
    Shifter shifter;
    shifter.Parameter(Shifter::kSync).Set(true);
    shifter.Prepare(1, 44100);
    EXPECT_FALSE(shifter.Parameter(Shifter::kDelay).IsEnabled());

    float in = 0, out = 0, *input = &in, *output = &out;
    // The tiny tempo would give an immense period, and the delay ends at 1 second. At 120 it is
    // 0.25, and a tempo of 0, which has no period, is expected to give 0.25 as well.
    for (const auto& [tempo, seconds] : {std::pair{1e-300, 1.0}, {120, 0.25}, {0, 0.25}}) {
        // Counts from here to the check below, so the hand-over after it may allocate.
        const YTest::AllocationCounter allocations;
        shifter.Process({.tempo = tempo}, &input, &output, 1);
        EXPECT_EQ(allocations.Count(), 0);
        shifter.SetAsFeedbackDelay();
        EXPECT_EQ(shifter.Value(Shifter::kDelay), seconds);
    }
}

TEST(YFrequencyShifterAudioEffectPlugin, RandomShiftsAreMostlySlight) {
    const YTest::PrivateDataFolder folder;
    Shifter shifter;
    // A fixed state makes the 200 draws repeatable.
    YRandom::GetGlobal().SetState(1);
    int slight = 0, down = 0;
    for (int i = 0; i < 200; ++i) {
        shifter.Randomize(1);
        // The cube keeps the sign: a value of 0.1 means 10 Hz, and -0.1 means 10 Hz down.
        const double hertz = 10000 * std::pow(shifter.Value(Shifter::kShift), 3);
        EXPECT_LE(std::abs(hertz), 1000.001);
        slight += std::abs(hertz) <= 20;
        down += hertz < 0;
    }
    EXPECT_NEAR(slight, 175, 15);
    EXPECT_NEAR(down, 100, 25);
}

} // namespace
