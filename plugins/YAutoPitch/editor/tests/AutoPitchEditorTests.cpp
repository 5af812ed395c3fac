/*
 * Drives the scale panel of the pitch corrector with mouse clicks and blocks of a sine, and checks
 * that the effect's scale, the edits the host receives and the indicator's markup agree. The
 * fixture joins a plugin rig, a recording host and a window that holds the panel. The tests do not
 * wait for the panel's timer: they process audio, which changes the effect's tuning, and then call
 * Update, which brings it to the panel, in that order. A derived fixture repeats the set-up at
 * twice the style size.
 */
#include "base/files/YPath.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/displays/YPiano.h"
#include "gui/toolkit/values/YSelector.h"
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YAutoPitch/editor/YAutoPitchScalePanel.h"
#include "tests/support/Signals.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Effect = YAutoPitchAudioEffectPlugin;
using Notes = YAutoPitchScale::Notes;

// Saves a picture only when the environment variable names a folder; otherwise the tests leave no
// files behind.
void Keep(const YBitmap& picture, const YString& name) {
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

/// Counts the host's edits, and the values in them.
struct Host final : YAutomationSink {
    void SendAutomation(int index, double value) override { values.emplace_back(index, value); }
    // The counter rises here and falls in EndEdit, so it is back at 0 only when begun and ended
    // edits balance.
    void BeginEdit(int index) override { edits.push_back(index), ++open; }
    void EndEdit(int) override { --open; }
    void GenerateMIDIEvent(int, std::span<const uint8_t, 4>) override {}

    std::vector<std::pair<int, double>> values;
    std::vector<int> edits;
    int open = 0;
};

// Character i stands for note i, counted from C, so the text needs twelve characters; anything but
// '1' means off.
Notes FromText(const char* text) {
    Notes notes{};
    for (int i = 0; i < YAutoPitchScale::kNoteCount; ++i)
        notes[i] = text[i] == '1';
    return notes;
}

// The order of the members matters: the rig owns the effect that the panel refers to, so it is
// built first and destroyed last. The desktop, too, exists before the window it opens and outlives
// it.
class AutoPitchEditor : public testing::Test {
protected:
    explicit AutoPitchEditor(double size = 1) : desktop(YTest::BuiltInStyle("Default", size)) {
        rig.plugin.SetAutomationSink(&host);
        window.SetClientLayoutControl(&panel);
        desktop.Open(window);
    }
    // The notes are automated under consecutive indices, so the host's index of a note is the
    // scale's first index plus the note.
    int NoteIndex(int note) const { return effect.Scale().GetFirstIndex() + note; }

    YTest::PluginRig rig{YEffectInterface<Effect>};
    Effect& effect = rig.GetEffect<Effect>();
    Host host;
    YTest::Desktop desktop;
    YWindow window{nullptr, "AutoPitch", "YAutoPitch"};
    YAutoPitchScalePanel& panel = window.Create<YAutoPitchScalePanel>("ScaleAndTuning", effect);
};

TEST_F(AutoPitchEditor, ARootButtonSetsTheScaleOfTheChosenType) {
    desktop.Click(YTest::Desktop::At(panel.GetTypeSelector(), panel.GetTypeSelector().GetItemRect(1).Center()));
    EXPECT_EQ(effect.Scale().type, 1) << "Major";
    EXPECT_EQ(effect.Scale().notes, FromText("111111111111")) << "only the type, until a root is chosen";
    desktop.Click(panel.GetRootButton(2));
    EXPECT_EQ(effect.Scale().notes, FromText("011010110101")) << "D major";
    const YXMLItem state = rig.Save();
    EXPECT_EQ(state.GetAttribute("ScaleNote"), "2");
    EXPECT_EQ(state.GetAttribute("ScaleType"), "1");
    // Five notes went off: C, D#, F, G#, A#, each one edit for the host.
    EXPECT_EQ(host.edits.size(), 5u);
    EXPECT_EQ(host.open, 0);
    EXPECT_EQ(host.values.size(), 10u) << "the old value and the new";

    // Clears the record, so that the counts below belong to the reset alone.
    host = {};
    rig.plugin.SetAutomationSink(&host);
    panel.ResetScale();
    EXPECT_EQ(effect.Scale().notes, FromText("111111111111"));
    EXPECT_EQ(host.edits.size(), 5u);
    EXPECT_EQ(effect.Scale().type, 1) << "the type stays";
}

TEST_F(AutoPitchEditor, AKeyClickSwitchesOneNoteThatTheHostSeesOnce) {
    YPiano& piano = panel.GetPiano();
    // Walks right, one unit at a time, along a line three quarters down the keys until KeyAt
    // answers with the note. Both notes asked for, 4 (E) and 9 (A), are white keys. If the walk
    // ends without a match, the expectation fails rather than a wrong key being clicked.
    const auto keyOf = [&piano](int note) {
        const YRect keys = piano.GetInclusiveClientRect();
        YPoint at{keys.left, keys.top + keys.Height() * 3 / 4};
        while (at.x < keys.right && piano.KeyAt(at) != note)
            ++at.x;
        EXPECT_EQ(piano.KeyAt(at), note);
        return YTest::Desktop::At(piano, at);
    };
    const YPoint e = keyOf(4);
    desktop.Click(e);
    EXPECT_FALSE(effect.Scale().notes[4]);
    ASSERT_EQ(host.edits, std::vector<int>{NoteIndex(4)});
    // An edit sends the old value first, so the last entry is the new one.
    EXPECT_EQ(host.values.back(), (std::pair<int, double>{NoteIndex(4), 0}));

    // A note that the host moves shows on the keys.
    effect.Scale().SetValue(4, 1, false);
    // Without this call the piano would still mark the note as off, and the click would switch it
    // on instead.
    panel.Update();
    desktop.Click(e);
    EXPECT_FALSE(effect.Scale().notes[4]) << "the key showed the note on again, and the click switched it off";

    // Without A, a pitch a little above it is taken to A#, the nearest note left.
    rig.Process(YTest::Audio(2, YTest::Sine(447, 0.5, 48000)));
    panel.Update();
    // 447 Hz lies about 27 cents above A at 440 Hz, so A is nearest while it is allowed. Once A is
    // off, A# at about 73 cents is the closest note left, and the remainder becomes 10.
    ASSERT_EQ(effect.GetTuning().nearest % YAutoPitchScale::kNoteCount, 9);
    desktop.Click(keyOf(9));
    EXPECT_FALSE(effect.Scale().notes[9]);
    rig.Process(YTest::Audio(2, YTest::Sine(447, 0.5, 48000)));
    panel.Update();
    EXPECT_EQ(effect.GetTuning().nearest % YAutoPitchScale::kNoteCount, 10);
    EXPECT_NE(panel.GetIndicatorMarkup().Find(u"<l3>A#</l3>"_y), -1) << panel.GetIndicatorMarkup().ToUTF8();
}

TEST_F(AutoPitchEditor, TheIndicatorShowsTheTargetAndBothDeviations) {
    EXPECT_EQ(panel.GetIndicatorMarkup(), YAutoPitchScalePanel::MakeIndicatorMarkup({}));
    EXPECT_NE(panel.GetIndicatorMarkup().Find(u"<l3>C</l3>"_y), -1) << "note 48 before any pitch";
    EXPECT_NE(panel.GetIndicatorMarkup().Find(u"value=0 "_y), -1);
    // The input lies 70 cents above note 57, which the markup limits to 50; the output lies 20
    // cents above it. The letter comes from 57 % 12 = 9, which is A.
    const YString sharp = YAutoPitchScalePanel::MakeIndicatorMarkup({.input = 57.7, .output = 57.2, .nearest = 57});
    EXPECT_NE(sharp.Find(u"<l3>A</l3>"_y), -1);
    EXPECT_NE(sharp.Find(u"value=50 "_y), -1) << "at most 50 cents";
    EXPECT_NE(sharp.Find(u"value=20 "_y), -1);

    // A sine a little above A, corrected towards it.
    rig.Process(YTest::Audio(2, YTest::Sine(447, 0.5, 48000)));
    panel.Update();
    EXPECT_NE(panel.GetIndicatorMarkup().Find(u"<l3>A</l3>"_y), -1) << panel.GetIndicatorMarkup().ToUTF8();
    Keep(desktop.Screenshot(window), "autopitch-100");
}

class AutoPitchEditorEnlarged : public AutoPitchEditor {
protected:
    AutoPitchEditorEnlarged() : AutoPitchEditor(2) {}
};

TEST_F(AutoPitchEditorEnlarged, GrowsWithTheStyle) {
    desktop.Click(YTest::Desktop::At(panel.GetTypeSelector(), panel.GetTypeSelector().GetItemRect(2).Center()));
    desktop.Click(panel.GetRootButton(9));
    rig.Process(YTest::Audio(2, YTest::Sine(447, 0.5, 48000)));
    panel.Update();
    Keep(desktop.Screenshot(window), "autopitch-200");
    EXPECT_GE(panel.GetIndicator().GetWidth(), 600);
}

} // namespace
