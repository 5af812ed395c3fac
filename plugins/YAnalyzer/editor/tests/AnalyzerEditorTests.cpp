/*
 * Drives the analyzer's editor on a simulated desktop: tones go through the effect, the desktop's
 * clock moves on, and the tests then read the drawn curves and the meters' texts. The fixture
 * builds a complete editor around one effect and opens its window, so its tests need only play,
 * click and look. What they expect follows from the tone by arithmetic, as a position on the
 * frequency axis, a peak in dB or a loudness in LU.
 */
#include "base/files/YPath.h"
#include "editors/analyzer/YAnalyzerView.h"
#include "editors/meters/YLevelMeterItem.h"
#include "editors/meters/YLoudnessMeterItem.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/menus/YMenu.h"
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YAnalyzer/editor/YAnalyzerEditor.h"
#include "plugins/YAnalyzer/editor/YAnalyzerMeters.h"
#include "tests/support/Signals.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Effect = YAnalyzerAudioEffectPlugin;

// Writes the picture only if the environment variable names a folder, so an ordinary run leaves no
// files.
void Keep(const YBitmap& picture, const YString& name) {
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

// The members are built in the order of declaration, and they depend on it: the editor must exist
// before its meters can be found by name, and the rig is destroyed last, so the effect outlives
// the window that shows it.
class AnalyzerEditor : public testing::Test {
protected:
    explicit AnalyzerEditor(double size = 1) : desktop(YTest::BuiltInStyle("Default", size)) {
        // The editor counts as visible from here on, so the analyzer is fed whatever the setting
        // for hidden editors says.
        effect.BlockState().displaysActive = true;
        window.SetClientLayoutControl(&client);
        desktop.Open(window);
    }
    // Each pass sends one second of sound and then moves the desktop on, so that the view can take
    // it in. The closing update brings the meters' texts up to date without waiting for a refresh.
    void Play(double frequency, double amplitude, int seconds = 1) {
        const YTest::Audio tone(2, YTest::Sine(frequency, amplitude, 48000));
        for (int i = 0; i < seconds; ++i) {
            rig.Process(tone);
            desktop.Advance(100);
        }
        meters.Update();
    }

    YTest::PluginRig rig{YEffectInterface<Effect>};
    Effect& effect = rig.GetEffect<Effect>();
    YTest::Desktop desktop;
    YWindow window{nullptr, "Analyzer", "YAnalyzer"};
    YContainer& client = window.Create<YContainer>("client");
    YAnalyzerView& view = BuildYAnalyzerEditor(client, effect);
    YAnalyzerMeters& meters = *client.Find<YAnalyzerMeters>("Meters");
};

TEST_F(AnalyzerEditor, ShowsTheSpectrumWithItsToolbarBesideThePeakAndLoudness) {
    for (const char* id : {"Analyzer", "Fill", "Sonogram", "Settings", "Pause", "Normalize", "Reset", "Copy", "Paste"})
        EXPECT_TRUE(view.FindToolbarButton(id)) << id;
    Play(1000, 0.5);
    const auto heights = view.GetCurveGraph(YSpectrumCombiner::Kind::Average, 0).GetHeights();
    ASSERT_FALSE(heights.empty());
    // The strongest point lies at 1 kHz, half way along the logarithmic axis from 20 Hz to 20 kHz, less a third.
    const auto peak = std::ranges::max_element(heights) - heights.begin();
    // log10(50) is 1.699 of the three decades on the axis, so the peak belongs at 0.566 of the
    // width.
    EXPECT_NEAR(double(peak) / double(heights.size()), std::log10(1000.0 / 20) / 3, 0.01);

    EXPECT_EQ(meters.GetPeak().GetValueText(), "-6.02");
    EXPECT_EQ(meters.GetPeak().GetValueText(), YLevelMeterItem::FormatLevel(meters.GetMeters().peak.GetReadOut()));
}

TEST_F(AnalyzerEditor, CopiesItsSpectrumAndPastesItAsTheComparison) {
    Play(1000, 0.5);
    desktop.Click(*view.FindToolbarButton("Copy"));
    // The live spectrum moves to 200 Hz, at 0.333 of the width, so a comparison that peaks at
    // 0.566 must be the copied one.
    Play(200, 0.5);
    desktop.Click(*view.FindToolbarButton("Paste"));
    desktop.Advance(100);
    EXPECT_TRUE(effect.Analyzer().settings.comparison.enabled);
    const auto comparison = view.GetComparisonGraph().GetHeights();
    ASSERT_FALSE(comparison.empty());
    const auto peak = std::ranges::max_element(comparison) - comparison.begin();
    EXPECT_NEAR(double(peak) / double(comparison.size()), std::log10(1000.0 / 20) / 3, 0.01) << "the copied 1 kHz";
}

TEST(AnalyzerMeters, RunOnlyWhileAnEditorShowsThemAndStartAfresh) {
    YTest::PluginRig rig{YEffectInterface<Effect>};
    auto& effect = rig.GetEffect<Effect>();
    YTest::Desktop desktop(YTest::BuiltInStyle());
    const YTest::Audio tone(2, YTest::Sine(1000, 0.5, 4800));
    for (int round = 0; round < 2; ++round) {
        YWindow window(nullptr, "Analyzer", "YAnalyzer");
        auto& meters = window.Create<YAnalyzerMeters>(effect);
        desktop.Open(window);
        // In the second round this shows that nothing of the first round's tone was kept.
        EXPECT_EQ(meters.GetPeak().GetValueText(), "silence") << round;
        rig.Process(tone);
        meters.Update();
        EXPECT_EQ(meters.GetPeak().GetValueText(), "-6.02") << round;
    }
    // The last window is gone with its meters, and the effect must still run without them.
    rig.Process(tone);
}

TEST_F(AnalyzerEditor, TheLoudnessMenuChoosesMomentaryShortTermOrIntegrated) {
    // Four seconds more than fill the three-second window of short-term loudness, the mode that
    // the loop ends on and the last check reads.
    Play(1000, 0.5, 4);
    Keep(desktop.Screenshot(window), "analyzer-100");
    YLoudnessMeterItem& loudness = meters.GetLoudness();
    desktop.Click(loudness.GetBar(0), YTest::Screen::Button::Right);
    YMenu* menu = loudness.GetMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->GetItemCount(), 5);
    for (const auto& [choice, mode] : {std::pair{YLoudnessMeterItem::kMomentary, YLoudnessMeter::Mode::Momentary},
                                       {YLoudnessMeterItem::kIntegrated, YLoudnessMeter::Mode::Integrated},
                                       {YLoudnessMeterItem::kShortTerm, YLoudnessMeter::Mode::ShortTerm}}) {
        loudness.Choose(choice);
        EXPECT_EQ(loudness.GetMeter().GetMode(), mode);
    }
    // A 1 kHz sine at -6 dBFS in both channels: 17 LU above the reference.
    EXPECT_NEAR(loudness.GetValueText().ToDouble(), 17, 0.1);
}

// The test framework builds fixtures without arguments, so the doubled style size needs a class of
// its own.
class AnalyzerEditorEnlarged : public AnalyzerEditor {
protected:
    AnalyzerEditorEnlarged() : AnalyzerEditor(2) {}
};

TEST_F(AnalyzerEditorEnlarged, GrowsWithTheStyle) {
    desktop.Click(*view.FindToolbarButton("Sonogram"));
    Play(440, 0.3, 3);
    Keep(desktop.Screenshot(window), "analyzer-200");
    EXPECT_GE(meters.GetLoudness().GetBar(0).GetHeight(), 2 * 96);
}

} // namespace
