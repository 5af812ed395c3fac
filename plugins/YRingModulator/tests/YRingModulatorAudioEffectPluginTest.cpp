/*
 * Exercises the ring modulator without a host, calling Prepare first and then reading parameters
 * or feeding it short blocks. The cases cover which oscillator's parameters are enabled at the
 * start, how the phase runs on through silence and a change of shape, and how random frequencies
 * spread.
 */
#include "plugins/YRingModulator/YRingModulatorAudioEffectPlugin.h"

#include "base/YRandom.h"
#include "base/tests/support/PrivateDataFolder.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using Ring = YRingModulatorAudioEffectPlugin;

TEST(YRingModulatorAudioEffectPlugin, OnlyAnEnabledOscillatorHasEnabledParameters) {
    Ring ring;
    ring.Prepare(1, 48000);
    for (const auto parameter : {Ring::kDepth, Ring::kFrequency, Ring::kPhase}) {
        EXPECT_TRUE(ring.Parameter(Ring::IndexOf(0, parameter)).IsEnabled());
        EXPECT_FALSE(ring.Parameter(Ring::IndexOf(1, parameter)).IsEnabled());
    }
}

TEST(YRingModulatorAudioEffectPlugin, SkippedTimeMovesThePhaseAndANewShapeDoesNotClick) {
    Ring ring;
    ring.Prepare(1, 48000);
    // With a constant input of 1, each output sample is the modulator's gain itself.
    float ones[] = {1, 1}, gain[2], *input = ones, *output = gain;
    ring.ProcessSilence(1000);
    ring.Process({}, &input, &output, 2);
    // A thousand frames at 50 Hz are 1.0417 turns, so the sine stands 15 degrees into its second
    // turn, at about 0.2588.
    const double expected = std::sin(2 * std::numbers::pi * 50 * 1000 / 48000);
    EXPECT_NEAR(gain[0], expected, 1e-6);

    ring.Generator(0).shape = YWaveShapes::Rectangle;
    ring.Generator(0).MarkChanged();
    ring.Process({}, &input, &output, 2);
    // Two frames move the sine by only about 0.013, so the bound of 0.02 leaves no room for a jump
    // to the new shape.
    EXPECT_NEAR(gain[0], expected, 0.02);
}

TEST(YRingModulatorAudioEffectPlugin, RandomFrequenciesFavourTheLowOnes) {
    const YTest::PrivateDataFolder folder;
    Ring ring;
    YRandom::GetGlobal().SetState(1);
    // A quarter of the way up the logarithmic range, where half of the squared draws fall below.
    const double quarter = 20 * std::pow(1000, 0.25);
    // The bound is about 112 Hz. An even logarithmic draw would put about 50 of the 200 below it,
    // a squared one about 100.
    std::array<int, 2> low{};
    for (int i = 0; i < 200; ++i) {
        ring.Randomize(1);
        for (int k = 0; k < 2; ++k) {
            const double hertz = std::pow(10, ring.Value(Ring::IndexOf(k, Ring::kFrequency)));
            EXPECT_GE(hertz, 20 - 1e-9);
            EXPECT_LE(hertz, 20000 + 1e-6);
            low[k] += hertz <= quarter;
        }
    }
    EXPECT_NEAR(low[0], 100, 20);
    EXPECT_NEAR(low[1], 100, 20);
}

} // namespace
