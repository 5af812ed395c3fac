/*
 * Drives the compressor's editor through a test rig and checks that what it shows agrees with what
 * the audio does. The fixture's tests write plain parameter values, open the editor, play audio
 * and call `Advance` so that the editor catches up before it is read. The graph and the gain
 * reduction bar use a square-root scale, so drawn values are squared, or measured ones rooted,
 * before the two are compared. The later tests build rigs of their own for window size, load and
 * use under a playing host.
 */
#include "plugins/YCompressor/editor/YCompressorEditor.h"
#include "editors/meters/YLevelMeterItem.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "gui/toolkit/values/YTracker.h"
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"
#include "plugins/YCompressor/editor/YCompressorGraph.h"
#include "plugins/YCompressor/editor/YCompressorMeters.h"
#include "plugins/YCompressor/editor/YSideChainPanel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Compressor = YCompressorAudioEffectPlugin;

class CompressorEditor : public testing::Test {
protected:
    // `kProduct` is a global that a product defines for itself, so this catches a test program
    // linked with another product's descriptor.
    CompressorEditor() { EXPECT_EQ(kProduct.editor, &CreateYCompressorEditor); }

    Compressor& Effect() { return rig.GetEffect<Compressor>(); }
    // Takes plain values, not normalized ones, with switches as 0 or 1. The one notification
    // follows the last write, so the effect hears of the change with the whole set in place.
    void Set(std::initializer_list<std::pair<int, double>> values) {
        for (const auto& [index, value] : values)
            Effect().Parameter(index).Set(value);
        Effect().NotifyChangedAndUpdate();
    }
    /// A square wave between -amplitude and amplitude, whose mean square is the same at every sample. Returns the
    /// last block.
    std::vector<float> PlaySquare(double seconds, float amplitude = 1) {
        std::vector<float> block(480), output;
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = i % 2 ? -amplitude : amplitude;
        // A block of 480 samples lasts 10 ms at 48 kHz, so 0.2 seconds plays 20 blocks. Below 0.01
        // seconds nothing is played and the result is empty.
        for (int n = 0; n < int(seconds * 100); ++n)
            output = rig.Process(block);
        return output;
    }

    YTest::PluginEditorRig rig{kProduct};
};

// The threshold parameter is the root of a level, so 0.5 stands for 0.25. A level of 1 comes out
// as 0.25 * (1 / 0.25)^(1/2) = 0.5, which both the output peak and the gain must show.
TEST_F(CompressorEditor, TheMetersReadTheOutputAndTheGainReduction) {
    // 0.25 at 2:1 halves full scale: -6.02 dB for a detector level of 1.
    Set({{Compressor::kThreshold, 0.5},
         {Compressor::kRatio, 2},
         {Compressor::kAttack, 0},
         {Compressor::kRMSLength, 0}});
    rig.Open();
    PlaySquare(0.5);
    rig.Advance(100);
    auto& meters = rig.Find<YCompressorMeters>("meters");
    EXPECT_NEAR(20 * std::log10(meters.GetLeastGain()), -6.02, 0.5);
    EXPECT_NEAR(20 * std::log10(meters.GetPeak()), -6.02, 0.5);
    const auto& reduction = dynamic_cast<const YLevelMeterItem&>(*meters.GetItems()[1]);
    EXPECT_EQ(reduction.GetValueText(), "-6.02");
    // The bar's end is the root of the gain, sqrt(0.5) = 0.707 for a gain of 0.5, while the text
    // beside it is in decibels.
    EXPECT_NEAR(reduction.GetLevelRange(0).from.Get(), std::sqrt(0.5), 1e-6);

    // Silence needs no reduction, so after the reset the least gain has to stay at 1. A reading
    // kept from the loud part would still give 0.5.
    meters.ResetAll();
    rig.Process(std::vector<float>(48000));
    rig.Advance(100);
    EXPECT_EQ(meters.GetLeastGain(), 1);
}

TEST_F(CompressorEditor, TheSideChainPanelWritesThroughAndShowsALoadedState) {
    rig.Open();
    auto& panel = rig.Find<YSideChainPanel>("sidechain");
    EXPECT_TRUE(panel.IsCollapsed());
    YCaptionButton& enable = *panel.GetOwnedObjects().front();
    // Setting the switch and then calling its event together play the part of a click.
    enable.SetSwitched(true);
    enable.itemEvent.Call();
    EXPECT_TRUE(Effect().SideChain().enabled);
    EXPECT_FALSE(panel.IsCollapsed());

    auto& lowPass = rig.Find<YTracker>("lowpass");
    // Half way along a logarithmic range from 20 to 20000 Hz is the geometric mean, about 632 Hz.
    lowPass.SetNormalizedValue(0.5);
    rig.Advance(20);
    EXPECT_NEAR(Effect().SideChain().lowPassFrequency, std::sqrt(20.0 * 20000), 1);

    {
        // The effect changes without any notification, so the panel must notice by itself as time
        // passes. The block ends before `Advance` so that the lock is free again while the editor
        // runs.
        const YMutexLocker locker(Effect().Lock());
        Effect().SideChain().enabled = false;
    }
    rig.Advance(150);
    EXPECT_TRUE(panel.IsCollapsed());
    EXPECT_FALSE(enable.IsSwitched());
}

TEST_F(CompressorEditor, TheGraphDrawsTheCurveThatTheAudioApplies) {
    struct Setting {
        double threshold, ratio;
        int knee;
        double kneeSize;
        bool maximize;
    };
    constexpr Setting kSettings[] = {{0.5, 2, 0, 0, false}, {0.3, 4, 1, 0.5, false}, {0.7, 10, 2, 1, true}};
    rig.Open();
    for (const Setting& setting : kSettings) {
        // A sine's square swings within each period, unlike that of the square wave, so this test
        // needs an RMS length above 0 for a steady level.
        Set({{Compressor::kThreshold, setting.threshold},
             {Compressor::kRatio, setting.ratio},
             {Compressor::kKneeMode, setting.knee},
             {Compressor::kKneeSize, setting.kneeSize},
             {Compressor::kMaximize, setting.maximize},
             {Compressor::kRMSLength, 0.1},
             {Compressor::kAttack, 0.02},
             {Compressor::kRelease, 0.02}});
        rig.Advance(50);
        const auto& graph = rig.Find<YCompressorGraph>("shapeeditor");
        for (const double amplitude : {0.05, 0.3, 0.6, 1.0}) {
            const std::vector<float> output = rig.ProcessSine(1000, amplitude, 1.5);
            double peak = 0;
            for (const float sample : output)
                peak = std::max(peak, double(std::abs(sample)));
            // The detector follows the root of the mean square.
            const double level = amplitude / std::sqrt(2), shown = graph.GetShapeValue(std::sqrt(level));
            // Both sides are gains in decibels: the measured peak against the input's, and the
            // drawn output against its input level. For the first setting at amplitude 1 the level
            // is 0.707, the output 0.25 * (0.707 / 0.25)^(1/2) = 0.42 and the gain 0.595, or -4.5
            // dB.
            EXPECT_NEAR(20 * std::log10(peak / amplitude), 20 * std::log10(shown * shown / level), 0.1)
                << setting.threshold << " " << setting.ratio << " at " << amplitude;
        }
    }
}

TEST_F(CompressorEditor, ACurveDrawnOnTheGraphIsTheOneThatTheAudioApplies) {
    Set({{Compressor::kAttack, 0}, {Compressor::kRMSLength, 0}});
    rig.Open();
    auto& graph = rig.Find<YCompressorGraph>("shapeeditor");
    EXPECT_FALSE(graph.ShowsCustomShape());
    Set({{Compressor::kCustomShape, 1}});
    rig.Advance(60);
    ASSERT_TRUE(graph.ShowsCustomShape());
    // It starts from the curve that was shown: the threshold's corner between the ends.
    EXPECT_EQ(Effect().CustomShape().GetCount(), 3);

    const YRect& area = graph.GetGraphArea();
    // The double click lands three quarters across the graph and three tenths up, which puts the
    // new point between the corner and the right end, at index 2 of four.
    rig.desktop.DoubleClick(
        YTest::Desktop::At(graph, {area.left + area.Width() * 3 / 4, area.bottom - area.Height() * 3 / 10}));
    rig.Advance(60);
    ASSERT_EQ(Effect().CustomShape().GetCount(), 4);
    // Clicks fall on whole pixels, so the test reads back the point that was really made instead
    // of assuming its place. An x of 0.75 would mean an input level of 0.5625.
    const YEnvelopePoint point = Effect().CustomShape().points[2];
    // The point's input level is the square of its x, and the output level the square of its y.
    const float input = float(point.x * point.x);
    const std::vector<float> output = PlaySquare(0.2, input);
    // Even samples of the square wave are the positive ones, so the logarithm of `output[0]` is
    // defined.
    EXPECT_NEAR(20 * std::log10(output[0]), 20 * std::log10(point.y * point.y), 0.1);
}

// Each size needs a new rig, because the size is fixed when the rig is built. The least graph
// height grows with it: 200 at size 1, 400 at size 2.
TEST(CompressorEditorLook, TheCurveFillsWhatTheParametersLeaveAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        YTest::PluginEditorRig rig(kProduct, size);
        YEditorWindow& window = rig.Open();
        rig.ProcessSine(1000, 0.5, 0.3);
        const auto& graph = rig.Find<YCompressorGraph>("shapeeditor");
        EXPECT_GE(graph.GetGraphArea().Height(), 200 * size);
        EXPECT_GE(graph.GetGraphArea().Width(), window.GetSize().width * 3 / 4);
        // The meters' scale lies under their bars.
        const YControl& scale = rig.Find("dBaxis");
        const YControl& bar = rig.Find<YCompressorMeters>("meters").GetItems().front()->GetBar(0);
        EXPECT_GT(scale.GetAbsolutePosition().y, bar.GetAbsolutePosition().y);
        EXPECT_LE(scale.GetAbsolutePosition().x, bar.GetAbsolutePosition().x);
        rig.OfferPicture("YCompressor");
    }
}

TEST(CompressorEditorLoad, CostsLittleWhileTheMetersMove) {
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    const double load = rig.MeasureEditorLoad(2, [&] { rig.ProcessSine(440, 0.8, 0.01); });
    // The load is measured everywhere, but held to the budget just where timings mean something.
    if (YTest::kTimesAreMeaningful) {
        EXPECT_LT(load, YTest::kEditorLoadBudget);
    }
}

TEST(CompressorEditorUnderAHost, OpensAndClosesWhileTheHostPlaysAutomatesAndLoads) {
    YTest::PluginEditorRig rig(kProduct);
    rig.PlayAndAutomateWhileOpening(5);
}

} // namespace
