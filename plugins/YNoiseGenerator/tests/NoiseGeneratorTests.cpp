#include "plugin/tests/support/PluginRig.h"
#include "plugins/YNoiseGenerator/YNoiseGeneratorAudioEffectPlugin.h"

#include <gtest/gtest.h>

namespace {

TEST(NoiseSource, BlocksOfAnyLengthContinueOneSequence) {
    YNoiseSource source(12345);
    uint64_t state = 12345;
    for (const int length : {1, 4, 7, 256, 259, 1000}) {
        std::vector<float> samples(length);
        source.Fill(samples);
        for (const float sample : samples) {
            state = state * 214013 + 2531011;
            ASSERT_NEAR(sample, 2 * (double(state) / 0x1p64) - 1, 0x1p-23) << length;
        }
    }
}

TEST(NoiseGeneratorPanel, ProbabilityIsEnabledOnlyWhereItActs) {
    using Effect = YNoiseGeneratorAudioEffectPlugin;
    YTest::PluginRig rig(YEffectInterface<Effect>);
    for (const int mode : {0, 2, 1, 3}) {
        rig.SetPlain(Effect::kMode, mode);
        rig.Process({{0}, {0}});
        EXPECT_EQ(rig.GetEffect<Effect>().Parameter(Effect::kProbability).IsEnabled(), mode >= 2);
    }
}

} // namespace
