// The "MIDI settings" window over a plug-in in a VST 2 adapter, on an imaginary screen.

#include "base/files/YFile.h"
#include "base/text/YFormatter.h"
#include "editors/frame/YMainMenu.h"
#include "editors/midi/YControllerEditor.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/values/YControlValue.h"
#include "hosts/YModuleReference.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "hosts/tests/DuckerProduct.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "plugin/midi/YMIDIControllers.h"
#include "plugin/midi/YMIDISource.h"
#include "plugin/midi/YPresetTriggers.h"

#include "editors/tests/support/Vst2EditorFixture.h"

#include <gtest/gtest.h>

namespace {

// Plays MIDI straight into the plug-in and then moves the imaginary clock on, so each test covers
// the whole way from an audio-side message to the editor's timer, the table and the controls.
// Assertions on `controllers` read the plug-in's own table and not what the window shows; the
// tests look at the controls separately.
class ControllerEditor : public YTest::Vst2EditorFixture {
protected:
    explicit ControllerEditor(int scale = 1) : Vst2EditorFixture(YTest::kDucker, scale) {}

    /// As the audio thread hears them; the editor learns at its next tick.
    void SendController(int channel, int controller) {
        // Tests name channels from 1 to 16 while the event counts from 0, so channel 3 goes in as
        // 2 and is expected in the table as 3 again. Without the advance the table would still
        // hold its former source.
        plugin.ProcessMIDIController({.channel = channel - 1}, controller, 0.5);
        desktop.Advance(60);
    }
    // Sends a note-on with a velocity above zero. No note-off follows, so the last source that the
    // window hears is the key press.
    void SendNote(int channel, int note) {
        YNoteEvent event;
        event.channel = channel - 1;
        event.note = note;
        event.velocity = 0.8;
        event.on = true;
        plugin.ProcessNote(event);
        desktop.Advance(60);
    }
    // Searches inside the panel and not the whole window, because ids repeat: the list of
    // controllers has the same id as the panel around it. The settings window must be open before
    // this is called.
    template <class Control = YControl>
    Control& Get(const YString& panel, const YString& id) const {
        Control* control = editor->GetControllerEditor()->Find(panel)->Find<Control>(id);
        EXPECT_TRUE(control) << id.ToUTF8();
        return *control;
    }

    // Initialised after the base fixture has built the plug-in, which must have a controller
    // table.
    YMIDIControllers& controllers = *plugin.GetControllers();
};

// The learn switch stays on after a hit, so four messages in a row each replace the source of the
// same assignment: controller 7, controller 74, pitch bend and a key's velocity.
TEST_F(ControllerEditor, LearnsEverySourceThatArrivesWhileALearnSwitchIsOn) {
    ASSERT_TRUE(editor);
    YControllerEditor& window = editor->OpenControllerEditor(2, true);
    EXPECT_EQ(window.GetSelectedController(), 2);
    EXPECT_TRUE(window.IsWindowShown());

    SendController(3, 7);
    EXPECT_EQ(controllers.controllers[2].channel, 3);
    EXPECT_EQ(controllers.controllers[2].controller, 7);
    EXPECT_EQ(controllers.controllers[1].controller, 1) << "a row that does not learn keeps its source";
    SendController(16, 74);
    EXPECT_EQ(controllers.controllers[2].channel, 16);
    EXPECT_EQ(controllers.controllers[2].controller, 74);

    // Pitch bend has no controller number, so the table stores it as a special source in the same
    // field. Channel 0 of the event becomes 1 in the table.
    plugin.ProcessPitchBend({.channel = 0}, 0.2);
    desktop.Advance(60);
    EXPECT_EQ(controllers.controllers[2].controller, YMIDISource::PitchBend);
    EXPECT_EQ(controllers.controllers[2].channel, 1);

    // A key is a controller's velocity, and a note only for the note side, which does not learn yet.
    SendNote(5, 60);
    EXPECT_EQ(controllers.controllers[2].controller, YMIDISource::VelocityOn);
    EXPECT_EQ(controllers.controllers[2].channel, 5);
    // The note side keeps the 48 it had; a leak from the controller side would have left the 60
    // just played.
    EXPECT_EQ(controllers.noteControllers[0].note, 48);
    // The controls are checked as well as the table, since learning has to refresh the details of
    // the selected row too.
    EXPECT_EQ(Get<YControlValue>("Controllers", "Controller").GetContent()->GetText(), "Velocity (on)");
    EXPECT_EQ(Get<YControlValue>("Controllers", "Channel").GetContent()->GetText(), "5");
}

TEST_F(ControllerEditor, ShowsAndTakesValuesInTheUnitsOfTheTarget) {
    ASSERT_TRUE(editor);
    // The value's texts come from the target parameter, so the assignment needs a target before
    // the window opens. Attaching returns the row that was taken, which the rest of the test uses
    // in place of a fixed number.
    const int entry = controllers.AttachMIDIController(plugin.GetParameterID(YTest::Ducker::kLevel));
    editor->OpenControllerEditor(entry, false);
    auto& value = Get<YControlValue>("Controllers", "Value");
    EXPECT_EQ(value.GetContent()->GetText(), plugin.GetParameterValueNameFrom01(YTest::Ducker::kLevel, 0));

    // The text is set on the value object behind the control's back, so the control has to be
    // invalidated before its content is compared. "25%" is stored as a setting of 0.25.
    ASSERT_TRUE(value.GetValue()->SetText("25%"));
    value.Invalidate();
    EXPECT_NEAR(controllers.controllers[size_t(entry)].value.Setting(), 0.25, 1e-9);
    EXPECT_EQ(value.GetContent()->GetText(), plugin.GetParameterValueNameFrom01(YTest::Ducker::kLevel, 0.25));
    // A text beyond the target's range is clamped.
    value.GetValue()->SetText("300%");
    EXPECT_EQ(controllers.controllers[size_t(entry)].value.Setting(), 1);

    // The user's change reaches the host, as one edit.
    reports = gestures = 0;
    // This goes through the control, as a user's drag would. Both counters were cleared just
    // before, so the text entries above do not count. The host may get several value reports, but
    // they must lie within a single gesture.
    value.SetNormalizedValue(0.5);
    desktop.Advance(10);
    EXPECT_NEAR(controllers.controllers[size_t(entry)].value.Setting(), 0.5, 1e-9);
    EXPECT_GT(reports, 0);
    EXPECT_EQ(gestures, 1);
}

// Follows the binding in both directions: from the controls to the record of the selected row, and
// from a record changed elsewhere back to the controls.
TEST_F(ControllerEditor, BindsItsDetailsToTheSelectedRowAndWritesThemToTheTable) {
    ASSERT_TRUE(editor);
    YControllerEditor& window = editor->OpenControllerEditor();
    auto& list = Get<YListBox>("Controllers", "Controllers");
    EXPECT_EQ(list.GetItemCount(), 32);
    EXPECT_EQ(Get<YListBox>("Notes", "NoteControllers").GetItemCount(), 32);

    // Selecting comes before any edit, because the detail controls are shared by all rows and
    // write to whichever one is selected.
    list.SetSelected(5, true);
    desktop.Advance(10);
    EXPECT_EQ(window.GetSelectedController(), 5);
    auto& channel = Get<YControlValue>("Controllers", "Channel");
    // The channel starts at 0, which row 4 still holds afterwards, so two steps lead to 2.
    // Checking row 4 as well proves that the neighbour was not written.
    channel.Step(2);
    desktop.Advance(10);
    EXPECT_EQ(controllers.controllers[5].channel, 2);
    EXPECT_EQ(controllers.controllers[4].channel, 0);

    // Checking the row enables the assignment, as its host parameter would.
    EXPECT_FALSE(controllers.controllers[5].enabled.IsOn());
    list.ToggleCheck(5, true);
    EXPECT_TRUE(controllers.controllers[5].enabled.IsOn());

    // The host's change shows at the next tick.
    controllers.controllers[5].invert.Set(1);
    // The record was changed without telling the window, so only its polling, which compares the
    // settings with those last shown, can bring the check box up to date.
    desktop.Advance(60);
    EXPECT_TRUE(Get<YCheckBox>("Controllers", "Invert").IsChecked());
}

TEST_F(ControllerEditor, OpensFromTheMainMenuWithNothingLearning) {
    ASSERT_TRUE(editor);
    YMainMenu menu(editor->GetFrame());
    // The menu names no assignment, so opening this way must not leave any row ready to take the
    // next message as its source.
    menu.Run(YMainMenu::Command::MIDISettings);
    YControllerEditor* window = editor->GetControllerEditor();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsWindowShown());
    for (int row = 0; row < 32; ++row)
        EXPECT_FALSE(window->IsLearning(row)) << row;
}

TEST_F(ControllerEditor, LearnsThePresetTriggerAndClosesWithTheEditor) {
    ASSERT_TRUE(editor);
    YControllerEditor& window = editor->OpenControllerEditor();
    YControl& trigger = *window.Find("PresetSwitchTrigger");
    // The learn switch is found by its place among the objects that the panel owns. The count is
    // asserted first, so a panel with other switches stops the test here instead of switching the
    // wrong one.
    ASSERT_EQ(trigger.GetOwnedObjects().size(), 2u);
    YCaptionButton& learn = *trigger.GetOwnedObjects()[1];
    learn.SetSwitched(true);
    SendController(2, 64);
    // The trigger has a record of its own apart from the 32 rows, so it is read from the plug-in's
    // preset triggers and not from `controllers`.
    EXPECT_EQ(plugin.GetPresetTriggers()->controller, 64);
    EXPECT_EQ(plugin.GetPresetTriggers()->channel, 2);

    // Closing the editor takes the window along, and with it the MIDI settings.
    Call(Request::CloseEditor);
    // The list holds the windows of the whole process, so an empty one shows that the settings
    // window went too and not just the editor.
    EXPECT_TRUE(YControl::GetWindows().empty());
}

} // namespace

namespace {

// Runs the same window at scale 2; the scale has to be given to the fixture's constructor because
// the editor is built there.
class ControllerEditorAtDoubleSize : public ControllerEditor {
protected:
    ControllerEditorAtDoubleSize() : ControllerEditor(2) {}
};

// With TAVOLIN_SCREENSHOTS set to a folder, the window's pictures are saved there.
void DrawEveryPanel(YTest::Desktop& desktop, YEditorWindow& editor, YMIDIControllers& controllers,
                    const YString& file) {
    // A row with a target that is also learning gives the picture a filled value field and a lit
    // learn switch. The picture is not compared with a stored one: without the folder variable the
    // test only proves that drawing runs through.
    const int entry = controllers.AttachMIDIController(editor.GetPlugin().GetParameterID(YTest::Ducker::kLevel));
    const YBitmap picture = desktop.Screenshot(editor.OpenControllerEditor(entry, true));
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(Format("{0}/{1}", folder, file));
}

TEST_F(ControllerEditor, DrawsEveryPanel) {
    DrawEveryPanel(desktop, *editor, controllers, "MIDISettings.png");
}

TEST_F(ControllerEditorAtDoubleSize, DrawsEveryPanelLarger) {
    DrawEveryPanel(desktop, *editor, controllers, "MIDISettings200.png");
    // The width includes the scale, so 1100 here stands for 550 at single size.
    EXPECT_GE(editor->GetControllerEditor()->GetWidth(), 1100);
}

} // namespace
