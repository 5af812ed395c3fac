/*
 * Checks a drawn limiter curve against the peaks that the built library plays. Each mode is set in
 * the editor's effect and carried to a separate library instance through saved state. The peak of
 * a settled sine must then match the curve's value at the same input, within 0.1 dB.
 */
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "plugins/YLimiter/YLimiterAudioEffectPlugin.h"
#include "plugins/YLimiter/editor/YLimiterGraph.h"
#include "tests/support/Effect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Limiter = YLimiterAudioEffectPlugin;

TEST(LimiterBuiltEditor, TheCurveIsThePeakThatTheBuiltLibraryPlaysForSteadySines) {
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    Limiter& shown = rig.GetEffect<Limiter>();
    for (const auto& [mode, threshold, gain] :
         {std::tuple{0, 0.8, 0.0}, {1, 0.5, 1.0}, {3, 0.4, 2.0}, {4, 0.7, 0.0}, {6, 0.3, -3.0}, {7, 0.8, 0.0}}) {
        for (const auto& [index, value] : {std::pair<int, double>{Limiter::kEvenHarmonics, 0},
                                           {Limiter::kMode, mode},
                                           {Limiter::kThreshold, threshold},
                                           {Limiter::kGain, gain}})
            shown.Parameter(index).Set(value);
        shown.NotifyChangedAndUpdate();
        rig.Advance(50);
        const auto& graph = rig.Find<YLimiterGraph>("shapeeditor");

        YTest::Effect built("YLimiter");
        ASSERT_TRUE(built->LoadState(rig.SaveState()));
        built->Prepare(built->GetSetup());
        for (const double amplitude : {0.2, 0.5, 0.8, 0.95}) {
            // At 48000 samples a second, 1000 Hz repeats every 48 samples and sample 12 falls on
            // the crest, so the sampled input peak is the amplitude itself.
            const YTest::Signal output = built.Render(YTest::Sine(1000, amplitude, 24000))[0];
            // "Disabled" applies no input gain either.
            const double input = amplitude * (mode == 7 ? 1 : std::pow(10, gain / 20));
            // In mode 1 the gain of 1 dB is a factor of about 1.122, so amplitude 0.5 reads the
            // curve at 0.561.
            EXPECT_NEAR(YTest::Decibels(YTest::Peak(YTest::Tail(output, 4800))),
                        YTest::Decibels(graph.GetCurveValue(input)), 0.1)
                << "mode " << mode << " at " << amplitude;
        }
    }
}

} // namespace
