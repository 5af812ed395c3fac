/*
 * Drives the MIDI reset editor against a real processor object and checks that the two agree in
 * both directions. Edits made through the controls must arrive in the processor's fields, and
 * fields written directly must appear in the controls after some time has passed on the rig. The
 * last test builds the editor with each kind of value control and then as a window of its own.
 */
#include "editors/modulation/YMIDIResetProcessorEditor.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/tests/support/ControlRig.h"
#include "gui/toolkit/values/YControlValue.h"
#include "plugin/midi/YMIDIResetProcessor.h"

namespace {

// Reset does nothing here, since the tests look at the settings and not at what a reset causes.
struct Processor final : YMIDIResetProcessor {
    void Reset() override {}
};

class MIDIResetEditor : public YTest::ControlRig {
protected:
    YMIDIResetProcessorEditor& Build(YValueControlKind kind = YValueControlKind::Tracker) {
        return Add<YMIDIResetProcessorEditor>(processor, kind);
    }
    // The enable switch is taken to be the first owned object of the editor, so the list must not
    // be empty.
    static YCaptionButton& EnableButton(const YMIDIResetProcessorEditor& editor) {
        return *editor.GetOwnedObjects().front();
    }

    Processor processor;
};

TEST_F(MIDIResetEditor, EditsReachTheProcessorAtOnce) {
    YMIDIResetProcessorEditor& editor = Build();
    Show();
    EXPECT_FALSE(editor.childrenEnabled);

    // Setting the switch does not count as a click here, so the event is called by hand. No time
    // passes before the checks: enabling must work at once.
    EnableButton(editor).SetSwitched(true);
    EnableButton(editor).itemEvent.Call();
    EXPECT_TRUE(processor.enabled);
    EXPECT_TRUE(editor.childrenEnabled);

    Click(*editor.Find<YCheckBox>("NoteOff"));
    Advance(10);
    EXPECT_TRUE(processor.noteOff);
    EXPECT_TRUE(processor.noteOn);

    auto& minNote = *editor.Find<YControlValue>("MinNote");
    minNote.Step(3);
    Advance(10);
    // The size of a step is left open; what matters is that the note moved up from 0 and that the
    // text shows the processor's own value.
    EXPECT_GT(processor.minNote, 0);
    EXPECT_EQ(minNote.GetValue()->GetText(), YString::FromInteger(processor.minNote));
    editor.Find<YControlValue>("Phase")->SetNormalizedValue(0.25);
    Advance(10);
    EXPECT_DOUBLE_EQ(processor.phase, 0.25);
    // The upper limits were not touched and must still have their defaults after the edits of
    // their neighbours.
    EXPECT_EQ(processor.maxNote, 127);
    EXPECT_EQ(processor.maxVelocity, 1);
}

TEST_F(MIDIResetEditor, ShowsWhatALoadedStateSetsAndResetsToTheDefaults) {
    YMIDIResetProcessorEditor& editor = Build();
    Show();
    processor.enabled = true;
    processor.channel = 3;
    processor.minNote = 40;
    processor.maxVelocity = 0.5;
    // Nothing announces the direct writes above, so the editor has to notice them by itself within
    // this time.
    Advance(250);
    EXPECT_TRUE(EnableButton(editor).IsSwitched());
    EXPECT_TRUE(editor.childrenEnabled);
    EXPECT_EQ(editor.Find<YControlValue>("Channel")->GetValue()->GetText(), "3");
    EXPECT_EQ(editor.Find<YControlValue>("MinNote")->GetValue()->GetText(), "40");

    editor.Find<YControlValue>("MinNote")->ResetToDefault();
    editor.Find<YControlValue>("MaxVelocity")->ResetToDefault();
    Advance(10);
    EXPECT_EQ(processor.minNote, 0);
    EXPECT_EQ(processor.maxVelocity, 1);
}

TEST_F(MIDIResetEditor, TheKindChoosesTheColumnsAndAWindowHasItsTitle) {
    for (const auto& [kind, columns] : {std::pair{YValueControlKind::Tracker, 2},
                                        {YValueControlKind::Knob, 4},
                                        {YValueControlKind::ValueButton, 4}}) {
        const YMIDIResetProcessorEditor& editor = Build(kind);
        // The second layout must be the grid of values; the cast to a reference throws if it is
        // another kind.
        EXPECT_EQ(dynamic_cast<YLayoutGrid&>(*editor.GetLayouts()[1]).GetColumns(), columns);
    }
    YMIDIResetProcessorEditor own(nullptr, processor, YValueControlKind::Knob, &window);
    EXPECT_TRUE(own.IsRoot());
    own.ShowNonModal(&window);
    EXPECT_TRUE(own.IsWindowShown());
    own.CloseWindow();
}

} // namespace
