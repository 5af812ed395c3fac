/*
 * Feeds the flanger noise with high feedback, then silence, and checks with and without saturation
 * that it reports itself silent neither too early nor too late.
 */
#include "plugins/YFlanger/YFlangerAudioEffectPlugin.h"
#include "plugin/tests/support/PluginRig.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace {

using Flanger = YFlangerAudioEffectPlugin;

TEST(YFlangerAudioEffectPlugin, ItIsSilentOnceTheEchoesHaveDiedAway) {
    for (const double saturation : {0.0, 0.5}) {
        YTest::PluginRig rig(YEffectInterface<Flanger>);
        auto& effect = rig.GetEffect<Flanger>();
        rig.SetPlain(Flanger::kFeedback, 0.9);
        rig.SetPlain(Flanger::kSaturation, saturation);
        rig.Process(YTest::Audio(2, YTest::Noise(0.5, 4800)));
        EXPECT_FALSE(effect.IsSilent());

        // Each pass round the line of a few dozen samples takes 0.9 of what remains, so a second is ample.
        const YTest::Audio quiet(2, YTest::Samples(480));
        int blocks = 0;
        // Until silence is reported the output has to be nonzero, so the flag may not come after
        // the tail has gone. The limit is 100 blocks of 480, or 48000 samples.
        for (; blocks < 100 && !effect.IsSilent(); ++blocks)
            EXPECT_GT(YTest::Peak(rig.Process(quiet)[0]), 0) << blocks;
        EXPECT_TRUE(effect.IsSilent()) << saturation;
        EXPECT_GT(blocks, 2);
        // Once silence is reported, nothing audible may come back.
        for (int i = 0; i < 10; ++i)
            EXPECT_LT(YTest::Peak(rig.Process(quiet)[0]), 1e-9);
        EXPECT_TRUE(effect.IsSilent());
    }
}

} // namespace
