/*
 * Checks the vibrato's reported tail, the gain its tremolo applies, and the spread of shapes that
 * randomizing yields. The cases drive the effect directly, with no editor open.
 */
#include "plugins/YVibrato/YVibratoAudioEffectPlugin.h"

#include "base/YRandom.h"
#include "base/tests/support/PrivateDataFolder.h"

#include <gtest/gtest.h>

namespace {

using VibratoEffect = YVibratoAudioEffectPlugin;

TEST(YVibratoAudioEffectPlugin, TheTailIsTheLengthOfItsLine) {
    VibratoEffect vibrato;
    EXPECT_EQ(vibrato.GetTailSize(), 0);
    for (const auto& [rate, tail] : {std::pair{44100, 439}, {96000, 909}}) {
        vibrato.Prepare(2, rate);
        EXPECT_EQ(vibrato.GetTailSize(), tail);
    }
}

TEST(YVibratoAudioEffectPlugin, TheRealisticTremoloFollowsAnAutomatedShapeWithoutAJumpAtItsEnd) {
    VibratoEffect vibrato;
    vibrato.Parameter(VibratoEffect::kTremolo).Set(1);
    vibrato.Parameter(VibratoEffect::kRealisticShapes).Set(true);
    vibrato.Prepare(1, 8000);
    // With an input of ones, the output is the gain itself.
    std::vector<float> ones(4000, 1), gain(4000);
    const auto play = [&](double shape) {
        vibrato.Generator().shape = shape;
        vibrato.Generator().MarkChanged();
        const float* input = ones.data();
        float* output = gain.data();
        vibrato.Process({}, &input, &output, 4000);
    };

    play(YWaveShapes::Sine);
    // This block overwrites the sine's gain, so the loop below sees the rectangle alone: about 0.5
    // is expected at sample 500.
    play(YWaveShapes::Rectangle);
    for (int i = 0; i < 1000; i += 50)
        EXPECT_NEAR(gain[i], i / 1000.0, 0.005) << "the rise of a triangle";

    for (int shape = 0; shape < 16; ++shape) {
        play(shape);
        EXPECT_NEAR(gain[1998], gain[2000], 0.05) << shape;
    }
}

TEST(YVibratoAudioEffectPlugin, RandomSettingsMostlyHaveAPlainShape) {
    const YTest::PrivateDataFolder folder;
    VibratoEffect vibrato;
    // A fixed state makes the two counts repeatable.
    YRandom::GetGlobal().SetState(1);
    int plain = 0, first = 0;
    for (int i = 0; i < 200; ++i) {
        // 12 lies outside the plain shapes 0 to 8, so a plain shape counted below was set by this
        // round.
        vibrato.Generator().shape = 12;
        vibrato.Randomize(1);
        plain += vibrato.Generator().shape <= 8;
        first += vibrato.Generator().shape == 0;
    }
    // Of 200 rounds, about three quarters should be plain, and half of those shape 0.
    EXPECT_NEAR(plain, 150, 20);
    EXPECT_NEAR(first, 75, 20);
}

} // namespace
