/*
 * Feeds half-second blocks to the effect without an editor, and checks the readings and the
 * history it keeps.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YTuner/YTunerAudioEffectPlugin.h"
#include "tests/support/Signals.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Tuner : testing::Test {
    /// Plays half a second on the first channel, and gives the reading as "A 0".
    std::string Play(double frequency, double amplitude = 0.5) {
        // The second channel carries a louder 300 Hz tone, which would show up in the reading if
        // it were not ignored.
        rig.Process({YTest::Sine(frequency, amplitude, 24000), YTest::Sine(300, 1, 24000)});
        const auto reading = effect.TakeReading();
        return reading ? reading->noteName.ToUTF8() + " " + std::to_string(reading->cents) : "";
    }

    YTest::PluginRig rig{YEffectInterface<YTunerAudioEffectPlugin>};
    YTunerAudioEffectPlugin& effect = rig.GetEffect<YTunerAudioEffectPlugin>();
};

TEST_F(Tuner, ReadsNoteAndCentsAgainstTheBaseFrequency) {
    EXPECT_EQ(Play(440, 0.001), "");
    EXPECT_EQ(Play(440), "A 0");
    EXPECT_NEAR(effect.TakeReading()->frequency, 440, 0.05);
    EXPECT_EQ(Play(452), "A 47");
    EXPECT_EQ(Play(82.41), "E 0");
    EXPECT_EQ(Play(1100), "C# -14");
    rig.SetPlain(YTunerAudioEffectPlugin::kBase, 442);
    EXPECT_EQ(Play(440), "A -8");

    const std::string afterTheEnd = Play(0, 0);
    EXPECT_TRUE(afterTheEnd.starts_with("A "));
    EXPECT_EQ(Play(0, 0), afterTheEnd);
}

TEST_F(Tuner, TheHistoryKeepsTheLastTwentyNotesThatWereInTune) {
    // 440 Hz repeats the A an octave up and adds nothing, and 505 Hz is about 39 cents above B, so
    // not in tune.
    for (double frequency : {220.0, 440.0, 505.0, 523.25})
        Play(frequency);
    EXPECT_EQ(effect.GetNoteHistory(), (std::vector<YString>{"A", "C"}));

    // Nineteen semitones from 220 Hz, A up to D#, follow the A and C above. That makes 21 entries,
    // so the oldest A drops out and C leads.
    for (int step = 0; step < 19; ++step)
        Play(220 * std::exp2(step / 12.0));
    EXPECT_EQ(effect.GetNoteHistory().size(), 20u);
    EXPECT_EQ(effect.GetNoteHistory().front(), "C");
    EXPECT_EQ(effect.GetNoteHistory().back(), "D#");
}

} // namespace
