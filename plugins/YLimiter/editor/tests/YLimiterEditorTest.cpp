/*
 * Compares what the limiter's editor shows with what its audio does, using sines sent through a
 * test rig that stands in for the host. Further tests cover the layout at two sizes, the editor's
 * load and opening it under a playing host.
 */
#include "plugins/YLimiter/editor/YLimiterEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "plugins/YLimiter/YLimiterAudioEffectPlugin.h"
#include "plugins/YLimiter/editor/YLimiterGraph.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Limiter = YLimiterAudioEffectPlugin;

// Gives each test a rig of its own; the tests open the window themselves.
class LimiterEditor : public testing::Test {
protected:
    LimiterEditor() { EXPECT_EQ(kProduct.editor, &CreateYLimiterEditor); }

    Limiter& Effect() { return rig.GetEffect<Limiter>(); }
    void Set(std::initializer_list<std::pair<int, double>> values) {
        for (const auto& [index, value] : values)
            Effect().Parameter(index).Set(value);
        // One update after all the values, so the effect goes straight to the complete new
        // setting.
        Effect().NotifyChangedAndUpdate();
    }
    static double Peak(const std::vector<float>& samples) {
        double peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, double(std::abs(sample)));
        return peak;
    }

    YTest::PluginEditorRig rig{kProduct};
};

TEST_F(LimiterEditor, TheGraphDrawsTheCurveThatTheAudioApplies) {
    rig.Open();
    // The graph leaves the even harmonics out, so the audio must do without them to match it.
    Set({{Limiter::kEvenHarmonics, 0}});
    for (const auto& [mode, threshold, gain] :
         {std::tuple{0, 0.8, 0.0}, {1, 0.5, 1.0}, {4, 0.7, 0.0}, {6, 0.3, -3.0}, {7, 0.8, 0.0}}) {
        Set({{Limiter::kMode, mode}, {Limiter::kThreshold, threshold}, {Limiter::kGain, gain}});
        // Longer than the graph's refresh interval of 40 ms, so its timer has taken over the new
        // curve.
        rig.Advance(50);
        const auto& graph = rig.Find<YLimiterGraph>("shapeeditor");
        for (const double amplitude : {0.2, 0.5, 0.8, 0.95}) {
            // The output's peak belongs to the input's peak, so one sine tests one point of the
            // curve. With a gain of -3 dB, 0.5 reaches the curve as about 0.354.
            const double peak = Peak(rig.ProcessSine(1000, amplitude, 0.05));
            // "Disabled" applies no input gain either.
            const double input = amplitude * (mode == 7 ? 1 : std::pow(10, gain / 20));
            EXPECT_NEAR(20 * std::log10(peak), 20 * std::log10(graph.GetCurveValue(input)), 0.1)
                << "mode " << mode << " at " << amplitude;
        }
    }
}

TEST_F(LimiterEditor, TheMarkerFollowsTheInputAfterItsGain) {
    rig.Open();
    Set({{Limiter::kGain, 6}});
    const auto& graph = rig.Find<YLimiterGraph>("shapeeditor");
    for (const double amplitude : {0.1, 0.4}) {
        // Long enough for the smoothing, which keeps a fifth of the old level at each block, to
        // settle near the peak.
        rig.ProcessSine(1000, amplitude, 0.1);
        rig.Advance(50);
        ASSERT_EQ(graph.GetLevelMarker().GetPositions().size(), 1u);
        // The gain of 6 dB is a factor of about 1.995, so the marker should stand near 0.2 and
        // then 0.8.
        EXPECT_NEAR(graph.GetLevelMarker().GetPositions()[0], amplitude * std::pow(10, 6.0 / 20), 0.01);
    }
}

TEST(LimiterEditorLook, TheCurveStandsBesideTheParametersAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        YTest::PluginEditorRig rig(kProduct, size);
        rig.Open();
        // Gives the marker a level to show in the picture.
        rig.ProcessSine(1000, 0.5, 0.3);
        const auto& graph = rig.Find<YLimiterGraph>("shapeeditor");
        EXPECT_GE(graph.GetGraphArea().Width(), 100 * size);
        EXPECT_GE(graph.GetGraphArea().Height(), 100 * size);
        rig.OfferPicture("YLimiter");
    }
}

TEST(LimiterEditorLoad, CostsLittleWhileTheMarkerMoves) {
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    // Each step sends 10 ms of sound, so that the level is measured anew while the editor's work
    // is timed.
    const double load = rig.MeasureEditorLoad(2, [&] { rig.ProcessSine(440, 0.8, 0.01); });
    // Where timing says little, the test still runs the editor but sets no limit.
    if (YTest::kTimesAreMeaningful) {
        EXPECT_LT(load, YTest::kEditorLoadBudget);
    }
}

TEST(LimiterEditorUnderAHost, OpensAndClosesWhileTheHostPlaysAutomatesAndLoads) {
    YTest::PluginEditorRig rig(kProduct);
    rig.PlayAndAutomateWhileOpening(5);
}

} // namespace
