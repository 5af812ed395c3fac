/*
 * Checks the noise source against a plain reference recurrence, and the effect's modes through a
 * rig that sets parameters and processes blocks.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YNoiseGenerator/YNoiseGeneratorAudioEffectPlugin.h"

#include <array>
#include <gtest/gtest.h>

namespace {

TEST(NoiseSource, BlocksOfAnyLengthContinueOneSequence) {
    YNoiseSource source(12345);
    uint64_t state = 12345;
    // The reference state runs on across the lengths. 7 takes one group of four and three single
    // steps, 259 a full piece of 256 and three single steps, and 1000 three full pieces and one of
    // 232.
    for (const int length : {1, 4, 7, 256, 259, 1000}) {
        std::vector<float> samples(length);
        source.Fill(samples);
        for (const float sample : samples) {
            state = state * 214013 + 2531011;
            // The source keeps the top 24 bits of the state, so it lies below this full-precision
            // value by less than 2^-23.
            ASSERT_NEAR(sample, 2 * (double(state) / 0x1p64) - 1, 0x1p-23) << length;
        }
    }
}

TEST(NoiseGeneratorPanel, ProbabilityIsEnabledOnlyWhereItActs) {
    using Effect = YNoiseGeneratorAudioEffectPlugin;
    YTest::PluginRig rig(YEffectInterface<Effect>);
    // In this order the expected state flips at each step: off, on, off, on.
    for (const int mode : {0, 2, 1, 3}) {
        rig.SetPlain(Effect::kMode, mode);
        rig.Process({{0}, {0}});
        EXPECT_EQ(rig.GetEffect<Effect>().Parameter(Effect::kProbability).IsEnabled(), mode >= 2);
    }
}

TEST(NoiseGeneratorStairs, AnEmptyBlockKeepsTheHeldValue) {
    using Effect = YNoiseGeneratorAudioEffectPlugin;
    YTest::PluginRig rig(YEffectInterface<Effect>);
    rig.SetPlain(Effect::kMode, 3);
    rig.SetPlain(Effect::kProbability, 1);
    const float last = rig.Process({YTest::Samples(64), YTest::Samples(64)})[0].back();

    // What lies just before the buffers must not become the held value.
    std::array<float, 2> left{0.25f, 0}, right{0.25f, 0};
    // Starting at the second element makes index -1 readable: a read before the buffer would yield
    // 0.25.
    const float* inputs[] = {left.data() + 1, right.data() + 1};
    float* outputs[] = {left.data() + 1, right.data() + 1};
    rig.GetEffect<Effect>().Process({}, inputs, outputs, 0);

    rig.SetPlain(Effect::kProbability, 0);
    const YTest::Audio output = rig.Process({YTest::Samples(64), YTest::Samples(64)});
    for (const float sample : output[0])
        ASSERT_EQ(sample, last);
}

} // namespace
