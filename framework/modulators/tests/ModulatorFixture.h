#pragma once

#include "modulators/YLFOBank.h"
#include "modulators/YModulators.h"
#include "plugin/tests/support/PluginRig.h"
#include "plugin/tests/support/TestEffect.h"

#include <gtest/gtest.h>

/// The first modulator drives the effect's gain over its whole range, so that the gain's position is its value.
struct ModulatorFixture : testing::Test {
    static constexpr int kGain = 0, kGlide = 1;

    YTest::PluginRig rig{YEffectInterface<YTest::TestEffect>, {.features = {.createModulators = CreateModulators}}};
    YAudioEffectPluginToAudioPluginAdapter& plugin = rig.plugin;
    YLFOBank& bank = *YLFOBank::Of(plugin);
    YLFO &lfo = bank[0], &second = bank[1];

    void Start(YLFO& modulator, YLFO::Mode mode, int parameter = kGain) {
        modulator.ChooseTarget(0, parameter);
        modulator.targets[0].enabled = true;
        modulator.SetMode(mode);
        modulator.SetEnabled(true);
    }
    void Start(YLFO::Mode mode) { Start(lfo, mode); }

    /// Both answer the value of the last sub-block.
    double Hear(const YTest::Samples& samples, int blockLength = 512) {
        rig.Process({samples, samples}, blockLength);
        return plugin.GetParameter(kGain);
    }
    double Run(int count, float level = 0) { return Hear(YTest::Samples(count, level)); }
    /// The value after that many samples.
    double ValueAt(int count) {
        Run(count);
        return Run(1);
    }
};
