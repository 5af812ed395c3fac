/*
 * Checks a drawn shaping curve against the extremes of sines played by the built library, in four
 * modes, symmetric and asymmetric. One editor stays open throughout, and its state is loaded into
 * a new library instance for each combination. A table maps each amplitude to the curve's input,
 * and the curve's value back to a sample.
 */
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "plugins/YWaveShaper/YWaveShaperAudioEffectPlugin.h"
#include "plugins/YWaveShaper/editor/YWaveShaperGraph.h"
#include "tests/support/Effect.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Shaper = YWaveShaperAudioEffectPlugin;

/// Where a mode reads the curve for a magnitude, and what it makes of the curve's value.
struct Mode {
    double (*position)(double);
    double (*output)(double);
};
// The mode parameter indexes this table, so the order matters. In each row the second function
// undoes the first: in mode 1, 0.09 is read at 0.3, and a curve value of 0.6 plays as 0.36.
constexpr Mode kModes[] = {
    {[](double a) { return a; }, [](double b) { return b; }},
    {[](double a) { return std::sqrt(a); }, [](double b) { return b * b; }},
    {[](double a) { return std::cbrt(a); }, [](double b) { return b * b * b; }},
    {[](double a) { return std::exp2(a) - 1; }, [](double b) { return std::log2(b + 1); }},
};

TEST(WaveShaperBuiltEditor, TheDrawnCurveIsWhatTheBuiltLibraryPlaysForSteadySines) {
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    Shaper& shown = rig.GetEffect<Shaper>();
    {
        // The lock covers only the change to the shape; the scope ends it before parameters are
        // set and the rig advances.
        const YMutexLocker locker(shown.Lock());
        shown.Shape().InsertPoint({.x = 0.3, .y = 0.6});
    }
    shown.Parameter(Shaper::kDepth).Set(1);
    auto& graph = rig.Find<YWaveShaperGraph>("shapeeditor");
    for (const bool asymmetric : {false, true})
        for (int mode = 0; mode < 4; ++mode) {
            shown.Parameter(Shaper::kMode).Set(mode);
            shown.Parameter(Shaper::kAsymmetric).Set(asymmetric);
            shown.NotifyChangedAndUpdate();
            rig.Advance(60);
            ASSERT_EQ(graph.IsAsymmetric(), asymmetric);

            YTest::Effect built("YWaveShaper");
            ASSERT_TRUE(built->LoadState(rig.SaveState()));
            built->Prepare(built->GetSetup());
            for (const double amplitude : {0.1, 0.3, 0.7}) {
                const YTest::Signal output = built.Render(YTest::Sine(1000, amplitude, 4800))[0];
                // These 960 samples hold 20 whole periods, so both crests are among them.
                const YTest::SignalView tail = YTest::Tail(output, 960);
                const double high = *std::ranges::max_element(tail), low = *std::ranges::min_element(tail);
                const double x = kModes[mode].position(amplitude);
                EXPECT_NEAR(high, kModes[mode].output(graph.GetCurveValue(x)), 1e-3)
                    << mode << (asymmetric ? " asymmetric" : "") << " at " << amplitude;
                const double below = asymmetric ? graph.GetCurveValue(-x) : -graph.GetCurveValue(x);
                // The table works on magnitudes, so the sign is put back afterwards: in mode 1,
                // -0.6 becomes 0.36 and then -0.36.
                EXPECT_NEAR(low, std::copysign(kModes[mode].output(std::abs(below)), below), 1e-3)
                    << mode << (asymmetric ? " asymmetric" : "") << " at " << -amplitude;
            }
        }
}

} // namespace
