/*
 * Checks the state that the band-pass reports besides its sound: whether the Q is enabled and
 * whether the effect counts as silent. A rig sets the parameters and processes short blocks.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YBandPass/YBandPass2AudioEffectPlugin.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using BandPass = YBandPass2AudioEffectPlugin;

TEST(BandPassState, OnePoleGreysOutTheQAndRingingIsNotSilence) {
    YTest::PluginRig rig(YEffectInterface<BandPass>);
    auto& effect = rig.GetEffect<BandPass>();
    constexpr int kFilter = BandPass::kHighPass;
    const YTest::Audio step(2, YTest::Samples(16, 0.5f));
    rig.Process(step);
    // The output is 0.5 here, but with no filter on the effect keeps 0 as its last sample.
    EXPECT_TRUE(effect.IsSilent());

    rig.SetPlain(kFilter + BandPass::kEnable, 1);
    for (int slope : {0, 2}) {
        rig.SetPlain(kFilter + BandPass::kSlope, slope);
        rig.Process(step);
        EXPECT_EQ(effect.Parameter(kFilter + BandPass::kQ).IsEnabled(), slope != 0);
        EXPECT_FALSE(effect.IsSilent());
    }
}

TEST(BandPassState, AnEmptyBlockReadsNothing) {
    YTest::PluginRig rig(YEffectInterface<BandPass>);
    auto& effect = rig.GetEffect<BandPass>();
    // The cast avoids adding values of two different enumerations, which C++20 deprecates.
    rig.SetPlain(int(BandPass::kLowPass) + BandPass::kEnable, 1);
    rig.Process(YTest::Audio(2, YTest::Samples(64)));
    ASSERT_TRUE(effect.IsSilent());

    // What lies just before the buffers must not become the last sample.
    std::array<float, 2> left{1, 0}, right{1, 0};
    // The pointers start one element in, so index count - 1 = -1 would land on the 1 and end the
    // silence.
    const float* inputs[] = {left.data() + 1, right.data() + 1};
    float* outputs[] = {left.data() + 1, right.data() + 1};
    effect.Process({}, inputs, outputs, 0);
    EXPECT_TRUE(effect.IsSilent());
}

} // namespace
