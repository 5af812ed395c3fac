/*
 * Checks what the all-pass stages remember, by playing two rigs with different pasts and demanding
 * identical output afterwards. Both rigs always play equally many samples, so their LFOs stay in
 * step and exact comparison is possible.
 */
#include "plugins/YPhaser/YPhaserAudioEffectPlugin.h"
#include "plugin/tests/support/PluginRig.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace {

using Phaser = YPhaserAudioEffectPlugin;

struct Rig {
    // With feedback, leftover state would also come back through the whole chain.
    Rig() { rig.SetPlain(Phaser::kFeedback, 0.7); }

    YTest::Audio Play(const YTest::Samples& signal) { return rig.Process(YTest::Audio(2, signal)); }

    YTest::PluginRig rig{YEffectInterface<Phaser>};
    Phaser& effect = rig.GetEffect<Phaser>();
};

TEST(YPhaserAudioEffectPlugin, SkippedTimeLeavesTheStagesSilent) {
    Rig played, quiet;
    played.Play(YTest::Noise(0.5, 2048));
    quiet.Play(YTest::Samples(2048));
    for (Rig* rig : {&played, &quiet})
        rig->effect.ProcessSilence(1000);

    // An impulse makes leftovers in the stages show up as a difference from the rig that heard
    // only zeros.
    const YTest::Samples impulse = YTest::Impulse(1024);
    EXPECT_EQ(played.Play(impulse), quiet.Play(impulse));
}

TEST(YPhaserAudioEffectPlugin, StagesThatJoinStartFromSilenceAndTheOthersKeepTheirState) {
    // Without feedback a stage hears only the stages before it, so the first ten go the same way in both.
    Rig shrunk, grown;
    for (Rig* rig : {&shrunk, &grown})
        rig->rig.SetPlain(Phaser::kFeedback, 0);
    shrunk.rig.SetPlain(Phaser::kStages, 20);
    grown.rig.SetPlain(Phaser::kStages, 10);
    const YTest::Samples noise = YTest::Noise(0.5, 1024);
    for (Rig* rig : {&shrunk, &grown})
        rig->Play(noise);
    // Stages 11 to 20 drop out here while still holding noise.
    shrunk.rig.SetPlain(Phaser::kStages, 10);
    for (Rig* rig : {&shrunk, &grown})
        rig->Play(YTest::Noise(0.5, 512, 2));

    // In one rig the upper ten stages return, in the other they are new; both must start silent.
    for (Rig* rig : {&shrunk, &grown})
        rig->rig.SetPlain(Phaser::kStages, 20);
    const YTest::Samples later = YTest::Noise(0.5, 1024, 3);
    EXPECT_EQ(shrunk.Play(later), grown.Play(later));
}

} // namespace
