#pragma once

#include "plugin/tests/support/PluginRig.h"
#include "plugin/tests/support/TestEffect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace YTest {

/// The host's indices of the test effect's parameters.
enum HostIndex { kGain, kGlide, kTone, kDelay, kMode, kInvert };

struct TestRig : PluginRig {
    explicit TestRig(const Setup& setup = {}) : PluginRig(YEffectInterface<TestEffect>, setup) {}

    void SetLatency(int samples) {
        SetPlain(TestEffect::kDelay, samples);
        plugin.InitProcessing();
    }
    /// Without a ramp.
    void SetGain(double factor) {
        SetPlain(TestEffect::kGain, 20 * std::log10(factor));
        plugin.InitProcessing();
    }
    void RunBlock(int length) { Process(Audio(2, Samples(length)), length); }
    double Get(int index) const { return plugin.GetParameter(index); }

    TestEffect& effect = GetEffect<TestEffect>();
};

/// Channel c is a sine of (c + 1) * 0.02 radians a sample.
inline Audio Sines(int channels, int length) {
    Audio audio(channels, Samples(length));
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < length; ++i)
            audio[c][i] = 0.25f * float(std::sin((c + 1) * 0.02 * (i + 1)));
    return audio;
}

/// Does no waiting, but lets audio pass for as long.
struct AudioProgress final : YProgressSink {
    explicit AudioProgress(PluginRig& host) : rig(host) {}
    void Begin(const YString&, int stepCount) override { steps = stepCount; }
    void Wait(int, int milliseconds) override { rig.Process(Sines(2, 48 * milliseconds)); }
    void End() override { ended = true; }

    PluginRig& rig;
    int steps = 0;
    bool ended = false;
};

} // namespace YTest
