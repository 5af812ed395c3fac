#include "plugins/YRingModulator/YRingModulatorAudioEffectPlugin.h"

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
    float ones[] = {1, 1}, gain[2], *input = ones, *output = gain;
    ring.ProcessSilence(1000);
    ring.Process({}, &input, &output, 2);
    const double expected = std::sin(2 * std::numbers::pi * 50 * 1000 / 48000);
    EXPECT_NEAR(gain[0], expected, 1e-6);

    ring.Generator(0).shape = YWaveShapes::Rectangle;
    ring.Generator(0).MarkChanged();
    ring.Process({}, &input, &output, 2);
    EXPECT_NEAR(gain[0], expected, 0.02);
}

} // namespace
