/*
 * Checks that the graph shows what the audio does. A rig holds the plugin and its editor, and the
 * tests act on them through parameters, the mouse and sine waves. Peaks of the processed sine are
 * compared with the graph's curve, converted by kModes, a separate statement of the mode formulas,
 * so a slip in the plugin's own axes appears as a mismatch. Further cases cover mouse edits, a
 * parameter set from another thread, window sizes, load and a busy host.
 */
#include "plugins/YWaveShaper/editor/YWaveShaperEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "plugins/YWaveShaper/YWaveShaperAudioEffectPlugin.h"
#include "plugins/YWaveShaper/editor/YWaveShaperGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

using Shaper = YWaveShaperAudioEffectPlugin;

class WaveShaperEditor : public testing::Test {
protected:
    // The rig works from the descriptor, so this makes sure that it names the editor under test.
    WaveShaperEditor() { EXPECT_EQ(kProduct.editor, &CreateYWaveShaperEditor); }

    Shaper& Effect() { return rig.GetEffect<Shaper>(); }
    // Notifies once after the last value, so that the effect updates with the whole set.
    void Set(std::initializer_list<std::pair<int, double>> values) {
        for (const auto& [index, value] : values)
            Effect().Parameter(index).Set(value);
        Effect().NotifyChangedAndUpdate();
    }
    void Bend() {
        {
            // The inner block releases the lock before the effect is notified.
            const YMutexLocker locker(Effect().Lock());
            // The point lies off the diagonal on purpose: on it, each mode would return its input
            // and the modes could not be told apart.
            Effect().Shape().InsertPoint({.x = 0.3, .y = 0.6});
        }
        Effect().NotifyChangedAndUpdate();
    }
    /// The largest sample and the smallest.
    std::pair<double, double> Extremes(double amplitude) {
        // On a rising curve the extremes come from the sine's two peaks, so they show the curve at
        // plus and minus the amplitude.
        const std::vector<float> output = rig.ProcessSine(1000, amplitude, 0.05);
        return {*std::ranges::max_element(output), *std::ranges::min_element(output)};
    }

    YTest::PluginEditorRig rig{kProduct};
};

/// Where a mode reads the curve for a magnitude, and what it makes of the curve's value.
struct Mode {
    // Both functions take magnitudes; the test restores the sign.
    double (*position)(double);
    double (*output)(double);
};
// In the order of the plugin's modes, since one index sets the parameter and picks the entry here.
constexpr Mode kModes[] = {
    {[](double a) { return a; }, [](double b) { return b; }},
    {[](double a) { return std::sqrt(a); }, [](double b) { return b * b; }},
    {[](double a) { return std::cbrt(a); }, [](double b) { return b * b * b; }},
    {[](double a) { return std::exp2(a) - 1; }, [](double b) { return std::log2(b + 1); }},
};

TEST_F(WaveShaperEditor, TheGraphDrawsTheCurveThatTheAudioApplies) {
    rig.Open();
    Bend();
    // Fully wet, as the default of 0.5 would mix the dry sine into the peaks.
    Set({{Shaper::kDepth, 1}});
    auto& graph = rig.Find<YWaveShaperGraph>("shapeeditor");
    for (const bool asymmetric : {false, true})
        for (int mode = 0; mode < 4; ++mode) {
            Set({{Shaper::kMode, mode}, {Shaper::kAsymmetric, asymmetric}});
            // Longer than the graph's 50 ms timer, which has to run before the graph notices the
            // switch.
            rig.Advance(60);
            ASSERT_EQ(graph.IsAsymmetric(), asymmetric);
            ASSERT_EQ(graph.rangeX.minimum, asymmetric ? -1 : 0);
            for (const double amplitude : {0.1, 0.3, 0.7}) {
                const auto [high, low] = Extremes(amplitude);
                const double x = kModes[mode].position(amplitude);
                EXPECT_NEAR(high, kModes[mode].output(graph.GetCurveValue(x)), 1e-3) << mode << " at " << amplitude;
                if (asymmetric) {
                    // This can be positive for a negative input: asymmetric, the bent point (0.3,
                    // 0.6) stands for -0.4 in and 0.2 out. Hence the magnitude is converted and
                    // the sign put back.
                    const double below = graph.GetCurveValue(-x);
                    EXPECT_NEAR(low, std::copysign(kModes[mode].output(std::abs(below)), below), 1e-3)
                        << mode << " at " << -amplitude;
                } else {
                    // Symmetric shaping mirrors the curve, so the lower peak is the upper one
                    // negated.
                    EXPECT_NEAR(low, -high, 1e-6);
                }
            }
        }
}

TEST_F(WaveShaperEditor, EditingTheGraphChangesTheSound) {
    rig.Open();
    Set({{Shaper::kDepth, 1}});
    auto& graph = rig.Find<YWaveShaperGraph>("shapeeditor");
    YEnvelopeGraph& shape = graph.GetShapeGraph();
    // Screen y grows downwards, so the height is taken off the bottom edge; the click should land
    // at 0.25, 0.75.
    const YRect& area = graph.GetGraphArea();
    // A new point a quarter of the way in, three quarters of the way up.
    rig.desktop.DoubleClick(
        YTest::Desktop::At(graph, {area.left + area.Width() / 4, area.bottom - area.Height() * 3 / 4}));
    rig.Advance(60);
    // The two end points and the new one, which sits between them at index 1.
    ASSERT_EQ(Effect().Shape().GetCount(), 3);
    const YEnvelopePoint point = Effect().Shape().points[1];
    EXPECT_NEAR(point.x, 0.25, 0.01);
    EXPECT_NEAR(point.y, 0.75, 0.01);

    // The mode is still linear, so the amplitude is the place on the curve and needs no
    // conversion.
    const auto [high, low] = Extremes(point.x);
    EXPECT_NEAR(high, point.y, 1e-3);
    EXPECT_NEAR(graph.GetCurveValue(point.x), point.y, 1e-3);
    // What was painted is that curve too.
    graph.RepaintNow();
    const std::vector<double>& drawn = shape.GetDrawnCurve();
    ASSERT_FALSE(drawn.empty());
    for (size_t i = 0; i < drawn.size(); i += 7) {
        const double x = shape.GetDrawnStart() + double(i) * shape.GetDrawnStep();
        EXPECT_NEAR(drawn[i], graph.GetCurveValue(x), 1e-3) << x;
    }
}

TEST_F(WaveShaperEditor, AStateLoadedWhileOpenSetsTheAxes) {
    rig.Open();
    auto& graph = rig.Find<YWaveShaperGraph>("shapeeditor");
    EXPECT_FALSE(graph.IsAsymmetric());
    // Symmetric labels show the square: 0.5 gives 0.25, about -12 dB.
    EXPECT_EQ(graph.FormatX(0.5), "-12.0 dB");
    // The switch is set from another thread, as a host may do, and the graph picks it up on its
    // own timer.
    std::thread host([this] { rig.SetParameter("Asymmetric", 1); });
    host.join();
    rig.Advance(60);
    EXPECT_TRUE(graph.IsAsymmetric());
    EXPECT_EQ(graph.rangeY.minimum, -1);
    EXPECT_EQ(graph.FormatX(0.5), "50.0%");
}

TEST(WaveShaperEditorLook, TheCurveFillsWhatTheParametersLeaveAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        YTest::PluginEditorRig rig(kProduct, size);
        YEditorWindow& window = rig.Open();
        const auto& graph = rig.Find<YWaveShaperGraph>("shapeeditor");
        // The least height grows with the scale: 200 at size 1, 400 at size 2.
        EXPECT_GE(graph.GetGraphArea().Height(), 200 * size);
        EXPECT_GE(graph.GetGraphArea().Width(), window.GetSize().width * 3 / 4);
        rig.OfferPicture("YWaveShaper");
    }
}

TEST(WaveShaperEditorLoad, CostsLittleWhileItPlays) {
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    const double load = rig.MeasureEditorLoad(2, [&] { rig.ProcessSine(440, 0.8, 0.01); });
    // The editor is exercised in either case, but its load is judged just where timings mean
    // something.
    if (YTest::kTimesAreMeaningful) {
        EXPECT_LT(load, YTest::kEditorLoadBudget);
    }
}

TEST(WaveShaperEditorUnderAHost, OpensAndClosesWhileTheHostPlaysAutomatesAndLoads) {
    YTest::PluginEditorRig rig(kProduct);
    rig.PlayAndAutomateWhileOpening(5);
}

} // namespace
