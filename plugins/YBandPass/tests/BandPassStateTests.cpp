#include "plugin/tests/support/PluginRig.h"
#include "plugins/YBandPass/YBandPass2AudioEffectPlugin.h"

#include <gtest/gtest.h>

namespace {

using BandPass = YBandPass2AudioEffectPlugin;

TEST(BandPassState, OnePoleGreysOutTheQAndRingingIsNotSilence) {
    YTest::PluginRig rig(YEffectInterface<BandPass>);
    auto& effect = rig.GetEffect<BandPass>();
    constexpr int kFilter = BandPass::kHighPass;
    const YTest::Audio step(2, YTest::Samples(16, 0.5f));
    rig.Process(step);
    EXPECT_TRUE(effect.IsSilent());

    rig.SetPlain(kFilter + BandPass::kEnable, 1);
    for (int slope : {0, 2}) {
        rig.SetPlain(kFilter + BandPass::kSlope, slope);
        rig.Process(step);
        EXPECT_EQ(effect.Parameter(kFilter + BandPass::kQ).IsEnabled(), slope != 0);
        EXPECT_FALSE(effect.IsSilent());
    }
}

} // namespace
