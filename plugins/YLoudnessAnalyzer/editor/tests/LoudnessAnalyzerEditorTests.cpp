/*
 * Drives the analyzer's panel on a test desktop, with the effect run by a plug-in rig, and checks
 * what the rows read, light and show. Tests play tones through the rig, work the controls, and
 * then call the panel's Update by hand, since that is where new measurements and loaded settings
 * reach the controls. Constructing the panel opens the effect's meters, so audio counts from the
 * first block a test plays. The last parts cover a host thread that runs beside the editor, and a
 * style of double size.
 */
#include "base/files/YPath.h"
#include "editors/meters/YLevelMeterItem.h"
#include "editors/meters/YLoudnessBarItem.h"
#include "editors/meters/YMeterAxis.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YTracker.h"
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YLoudnessAnalyzer/editor/YLoudnessAnalyzerMeters.h"
#include "tests/support/Signals.h"
#include "values/YValueNumber.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Effect = YLoudnessAnalyzerAudioEffectPlugin;
// The values are row numbers for GetLoudnessRow and GetScale, so their order must match the
// panel's.
enum Row { kMomentary, kShortTerm, kIntegrated, kRange };

/// The pictures go to $TAVOLIN_SCREENSHOTS, to be looked at.
void Keep(const YBitmap& picture, const YString& name) {
    // Without the variable no picture is written, and the tests pass all the same.
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

class LoudnessAnalyzerEditor : public testing::Test {
protected:
    // The members declared further down are all built before this body runs, so the window and the
    // panel exist by now.
    explicit LoudnessAnalyzerEditor(double size = 1) : desktop(YTest::BuiltInStyle("Default", size)) {
        window.SetClientLayoutControl(&editor);
        desktop.Open(window);
    }

    // Feeds the same tone to both channels, one block of 48000 samples per second played. A level
    // of -20 dB gives an amplitude of 0.1.
    void Play(double decibels, int seconds) {
        const YTest::Audio tone(2, YTest::Sine(1000, std::pow(10, decibels / 20), 48000));
        for (int i = 0; i < seconds; ++i)
            rig.Process(tone);
        editor.Update();
    }
    /// What a row's bar lights, as parts of its length.
    std::pair<double, double> Band(Row row) const {
        const YLoudnessBarItem& item = editor.GetLoudnessRow(row);
        const auto [minimum, maximum] = item.GetScale();
        // For example, 0 LU on a scale from -18 to +9 gives 18 / 27, about 0.67.
        const auto part = [&](double value) { return (value - minimum) / (maximum - minimum); };
        return {part(item.GetLevelRange().from.Get()), part(item.GetLevelRange().to.Get())};
    }
    YString Text(Row row) const { return editor.GetLoudnessRow(row).GetValueText(); }
    // Clicks the middle of the entry, so the choice takes the same way as a user's: through the
    // selector's change event to OnEdited and on to the effect.
    void ChooseMode(int mode) {
        YSelector& selector = editor.GetModeSelector();
        desktop.Click(YTest::Desktop::At(selector, selector.GetItemRect(mode).Center()));
        editor.Update();
    }
    void SetOffset(double offset) {
        YTracker& slider = editor.GetOffsetSlider();
        // This writes the panel's offset through the bound cell; the event fired next is what
        // carries it to the effect.
        static_cast<YValueNumber<double>*>(slider.GetValue())->Set(offset);
        slider.FireChangeEventNow();
        editor.Update();
    }

    // The order of these members matters. The effect lives in the rig and the panel refers to it,
    // and as members are destroyed in reverse, the window goes before the rig.
    YTest::PluginRig rig{YEffectInterface<Effect>};
    Effect& effect = rig.GetEffect<Effect>();
    YTest::Desktop desktop;
    YWindow window{nullptr, "LoudnessAnalyzer", "YLoudnessAnalyzer"};
    YLoudnessAnalyzerMeters& editor = window.Create<YLoudnessAnalyzerMeters>(effect);
};

// EBU Tech 3341, case 1: a stereo sine of 1 kHz at -23 dBFS for 20 s.
TEST_F(LoudnessAnalyzerEditor, TheReferenceToneReadsZeroAndTheOffsetMovesIt) {
    ChooseMode(Effect::kEBU9);
    EXPECT_EQ(effect.mode, Effect::kEBU9);
    Play(-23, 20);
    for (const Row row : {kMomentary, kShortTerm, kIntegrated}) {
        EXPECT_EQ(Text(row), "0.0") << row;
        EXPECT_NEAR(Band(row).second, 18.0 / 27, 0.01) << "0 LU on the scale from -18 to +9";
    }
    // The pointer is not null here, because the panel holds the meters open.
    const auto& peaks = effect.meters.Get()->peaks;
    for (int channel = 0; channel < 2; ++channel) {
        EXPECT_EQ(editor.GetPeakRow(false).GetValueText(channel),
                  YLevelMeterItem::FormatLevel(peaks.samplePeak.GetMaximum(channel)));
        EXPECT_EQ(editor.GetPeakRow(false).GetValueText(channel), "-23.0");
        EXPECT_EQ(editor.GetPeakRow(true).GetValueText(channel),
                  YLevelMeterItem::FormatLevel(peaks.truePeak.GetMaximum(channel)));
        EXPECT_NEAR(editor.GetPeakRow(false).GetLevelRange(channel).to.Get(),
                    peaks.samplePeak.GetLevelPosition(channel), 1e-3);
    }
    EXPECT_FALSE(editor.GetPeakRow(false).GetBar(2).IsVisible()) << "two channels, two bars";
    Keep(desktop.Screenshot(window), "loudness-analyzer-100");

    // Each reading drops from 0 to -23, which is under the scale's lower end of -18, so the bar
    // lights nothing while the text still gives the value.
    SetOffset(-23);
    EXPECT_EQ(effect.offset, -23);
    for (const Row row : {kMomentary, kShortTerm, kIntegrated})
        EXPECT_EQ(Text(row), "-23.0") << row;
    EXPECT_EQ(Band(kShortTerm).second, 0) << "below the scale";
}

// EBU Tech 3342, case 1: 20 s at -20 dBFS, then 20 s at -30 dBFS.
TEST_F(LoudnessAnalyzerEditor, TheRangeOfTwoLevelsReadsTenAndSpansThem) {
    // Before any audio there is no range, and the read-out is a word instead of a number.
    EXPECT_EQ(Text(kRange), "silence");
    Play(-20, 20);
    Play(-30, 20);
    EXPECT_NEAR(Text(kRange).ToDouble(), 10, 0.1);
    // On the scale of EBU +18, from -36 to +18 LU: the two levels are -7 and +3 LU.
    EXPECT_NEAR(Band(kRange).first, 29.0 / 54, 0.01);
    EXPECT_NEAR(Band(kRange).second, 39.0 / 54, 0.01);

    // Moves both ends of the band up by 9 of the scale's 54 LU, the lower from 29 to 38, and
    // leaves the distance between them alone.
    SetOffset(9);
    EXPECT_NEAR(Text(kRange).ToDouble(), 10, 0.1) << "a width, whatever the offset";
    EXPECT_NEAR(Band(kRange).first, 38.0 / 54, 0.01);
}

TEST_F(LoudnessAnalyzerEditor, EachModeShowsItsOwnScale) {
    Play(-23, 4);
    // 0 LU lies two thirds along each of the three scales, so the lit part stays where it is while
    // the axis changes.
    const double parts[] = {18.0 / 27, 36.0 / 54, 54.0 / 81};
    // Starts away from the default, kEBU18, so that each click really changes the mode.
    for (int mode : {Effect::kEBU27, Effect::kEBU18, Effect::kEBU9}) {
        ChooseMode(mode);
        for (const Row row : {kMomentary, kShortTerm, kIntegrated, kRange})
            for (int scale = 0; scale < YLoudnessAnalyzerMeters::kModeCount; ++scale)
                EXPECT_EQ(editor.GetScale(row, scale).IsVisible(), scale == mode) << mode;
        EXPECT_NEAR(Band(kShortTerm).second, parts[mode], 0.01) << mode;
    }
}

TEST_F(LoudnessAnalyzerEditor, AModeAndOffsetThatTheHostLoadsReachTheControls) {
    YXMLItem state = rig.Save();
    state.SetAttribute("Mode", "2");
    // Beyond the limit of 40, to show that a loaded value is clamped before the row gets it.
    state.SetAttribute("Offset", "55");
    rig.Load(state);
    // Loading changes only the effect; the panel takes the values up here.
    editor.Update();
    EXPECT_EQ(editor.GetModeSelector().GetSelected(), Effect::kEBU27);
    EXPECT_EQ(editor.GetLoudnessRow(kMomentary).GetScale(), YLoudnessBarItem::kEBU27);
    EXPECT_EQ(editor.GetLoudnessRow(kMomentary).GetOffset(), 40) << "the largest offset";
    EXPECT_TRUE(editor.GetScale(kRange, Effect::kEBU27).IsVisible());
}

TEST_F(LoudnessAnalyzerEditor, AClickOnAReadOutResetsTheMeasurements) {
    Play(-23, 4);
    // A plain click on one read-out resets every meter, which is why a peak row is checked as
    // well.
    desktop.Click(*editor.GetLoudnessRow(kIntegrated).GetBar(0).GetTextButton());
    editor.Update();
    EXPECT_EQ(Text(kIntegrated), "silence");
    EXPECT_EQ(editor.GetPeakRow(false).GetValueText(0), "silence");
}

// The host plays and loads states on its own thread while the editor shows them, and then closes it.
TEST_F(LoudnessAnalyzerEditor, TheHostsThreadTouchesNoControl) {
    // Saved before the thread starts; from then on only that thread touches it.
    YXMLItem state = rig.Save();
    std::atomic<bool> stop = false;
    std::thread host([&] {
        const YTest::Audio tone(2, YTest::Sine(1000, 0.1, 4800));
        for (int round = 0; !stop; ++round) {
            // Modes run through 0 to 2 and offsets through -3 to 3, all within range. Cycles of 3
            // and 7 give 21 different pairs before they repeat.
            state.SetAttribute("Mode", YString::FromInteger(round % 3));
            state.SetAttribute("Offset", YString::FromInteger(round % 7 - 3));
            rig.Load(state);
            rig.Process(tone);
        }
    });
    for (int update = 0; update < 50; ++update) {
        editor.Update();
        desktop.Advance(5);
    }
    // The panel is deleted while the host thread is still processing, so the meters close under a
    // running effect. Stopping the thread first would leave that case out.
    window.DeleteChildren();
    stop = true;
    host.join();
    EXPECT_FALSE(effect.meters.Get()) << "closed with the editor";
}

class LoudnessAnalyzerEditorEnlarged : public LoudnessAnalyzerEditor {
protected:
    // Doubles the size of the style; everything else is the base fixture's.
    LoudnessAnalyzerEditorEnlarged() : LoudnessAnalyzerEditor(2) {}
};

TEST_F(LoudnessAnalyzerEditorEnlarged, GrowsWithTheStyle) {
    Play(-20, 10);
    Play(-30, 10);
    Keep(desktop.Screenshot(window), "loudness-analyzer-200");
    EXPECT_GE(editor.GetLoudnessRow(kMomentary).GetBar(0).GetWidth(), 2 * 96);
}

} // namespace
