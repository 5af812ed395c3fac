/*
 * Checks the effect's measurements with no editor, by opening and closing its meters directly.
 * Tones go through the plug-in rig, or through Process itself where a test needs its own buffers
 * and block sizes. Results are read straight from the meters, and the stored settings from the
 * state that the rig saves.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YLoudnessAnalyzer/YLoudnessAnalyzerAudioEffectPlugin.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Signals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

struct LoudnessAnalyzer : testing::Test {
    void PlayTone(double decibels, int seconds) {
        const YTest::Audio tone(2, YTest::Sine(1000, std::pow(10, decibels / 20), 48000));
        for (int i = 0; i < seconds; ++i)
            rig.Process(tone);
    }
    // Applies the effect's offset at the moment of reading, so a new offset shows without more
    // audio.
    double Shown(const YLoudnessMeter& meter) const { return effect.ToShownLoudness(meter.GetPower()); }

    YTest::PluginRig rig{YEffectInterface<YLoudnessAnalyzerAudioEffectPlugin>};
    YLoudnessAnalyzerAudioEffectPlugin& effect = rig.GetEffect<YLoudnessAnalyzerAudioEffectPlugin>();
};

// EBU Tech 3341, case 1.
TEST_F(LoudnessAnalyzer, TheReferenceToneReadsZeroInANewEditor) {
    // Loud audio is played with the meters open and again with them closed. Neither second may
    // count once they are opened anew, or the integrated loudness below would miss 0.
    effect.meters.Open();
    PlayTone(-3, 1);
    effect.meters.Close();
    PlayTone(-3, 1);

    auto& meters = effect.meters.Open();
    PlayTone(-23, 20);
    for (const YLoudnessMeter* meter : {&meters.momentary, &meters.shortTerm, &meters.integrated})
        EXPECT_NEAR(Shown(*meter), 0, 0.1);
    EXPECT_NEAR(YTest::Decibels(meters.peaks.samplePeak.GetMaximum()), -23, 0.01);
    effect.offset = 9;
    EXPECT_NEAR(Shown(meters.integrated), 9, 0.1);
}

// EBU Tech 3342, case 1.
TEST_F(LoudnessAnalyzer, TheRangeSpansTwoLevelsAcrossARestartUntilItIsReset) {
    auto& meters = effect.meters.Open();
    PlayTone(-20, 20);
    // Prepares the effect again between the two levels. The range of 10 LU, from -20 to -30 dB,
    // comes out only if the first 20 seconds are kept.
    effect.Prepare(2, 48000);
    PlayTone(-30, 20);
    EXPECT_NEAR(meters.GetLoudnessRange(), 10, 1);

    meters.Reset();
    EXPECT_EQ(meters.GetLoudnessRange(), 0);
    EXPECT_EQ(meters.integrated.GetPower(), 0);
    EXPECT_EQ(meters.peaks.truePeak.GetMaximum(), 0);
}

TEST_F(LoudnessAnalyzer, TheTruePeakFindsTheCrestBetweenTheSamples) {
    // At 44.1 kHz the nearest of five points to a sample lies 9 degrees from the crest.
    const std::tuple<double, int, double> cases[] = {{48000, 4, 0}, {44099.5, 5, -0.108}, {96000, 2, 0},
                                                     {8000, 24, 0}, {192000, 1, -3.01},   {0, 1, -3.01}};
    auto& peaks = effect.meters.Open().peaks;
    // At four samples a cycle and a start of 45 degrees, every sample has a magnitude of 0.707, or
    // -3.01 dB, and the crest lies midway between two of them. The other channel stays silent and
    // must read 0.
    const YTest::Signal sine = YTest::Sine(12000, 1, 4000, 48000, std::numbers::pi / 4), quiet(4000);
    // The wave keeps its four samples a cycle whatever rate is prepared, so only the factor alters
    // the result: 2 and 4 place a point on the crest, 5 comes within 9 degrees, and 1 sees just
    // the samples.
    for (const auto& [rate, factor, decibels] : cases) {
        effect.Prepare(2, rate);
        EXPECT_EQ(peaks.GetFactor(), factor);
        YTest::Signal left(1000), right(1000);
        int done = 0;
        // Uneven blocks, one of a single sample, make the meter carry its state across calls. The
        // largest fits the output buffers of 1000.
        for (int count : {1000, 1, 333, 31, 700}) {
            effect.Process({}, std::array{quiet.data(), &sine[done]}.data(),
                           std::array{left.data(), right.data()}.data(), count);
            // The abrupt start overshoots.
            if (done == 0)
                peaks.truePeak.Reset();
            done += count;
        }
        EXPECT_NEAR(YTest::Decibels(peaks.samplePeak.GetMaximum(1)), -3.01, 0.01);
        EXPECT_NEAR(YTest::Decibels(peaks.truePeak.GetMaximum(1)), decibels, 0.01) << rate;
        EXPECT_EQ(peaks.truePeak.GetMaximum(0), 0);
    }
}

TEST_F(LoudnessAnalyzer, MeasuringDoesNotAllocate) {
    effect.meters.Open();
    YTest::Signal input = YTest::Noise(0.5, 4096), left(4096), right(4096);
    const auto process = [&] {
        effect.Process({}, std::array<const float*, 2>{input.data(), input.data()}.data(),
                       std::array{left.data(), right.data()}.data(), 4096);
    };
    // One block runs before the counter exists, so anything set up on first use is not counted.
    process();
    const YTest::AllocationCounter allocations;
    for (int block = 0; block < 100; ++block)
        process();
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(LoudnessAnalyzer, ModeAndOffsetAreStoredUnlessTheyAreTheDefaults) {
    // The mode is out of range on purpose and is saved as 2, the highest.
    rig.Load("<settings Mode='7' Offset='-2.5'/>");
    EXPECT_EQ(rig.Save().GetAttribute("Mode"), "2");
    EXPECT_EQ(rig.Save().GetAttribute("Offset"), "-2.5");
    // Loading an element without attributes has to bring the defaults back, and defaults are left
    // out when saving.
    rig.Load("<settings/>");
    EXPECT_FALSE(rig.Save().HasAttribute("Mode") || rig.Save().HasAttribute("Offset"));
}

} // namespace
