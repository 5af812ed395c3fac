/*
 * Builds the controls for a MIDI reset around `shown_`, a plain copy of the processor's settings
 * into which each control holds a pointer. An edit changes the copy first and then raises an event
 * that stores the copy in the processor. In the other direction the timer compares the two and
 * takes over the processor's values when they differ. The address of `shown_` must therefore stay
 * the same as long as the controls live.
 */
#include "editors/modulation/YMIDIResetProcessorEditor.h"

#include "base/text/YTranslation.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "plugin/midi/YMIDIResetProcessor.h"
#include "values/YValueList.h"
#include "values/YValueUnits.h"

namespace {

// Bounds only how late a change from elsewhere shows; the user's own edits do not wait for it.
constexpr int kRefreshMilliseconds = 200;
constexpr int kMinimumWidth = 200;

// The position in the list is the stored channel: 0 is "All" and 10 is "10", so the order must not
// change.
constexpr const char* kChannelNames[] = {"All", "1",  "2",  "3",  "4",  "5",  "6",  "7", "8",
                                         "9",   "10", "11", "12", "13", "14", "15", "16"};

} // namespace

// `shown_` is read in the initialiser list, so the controls bound below find the present settings
// from the start. Read needs `processor_`, which is declared, and so initialised, before it.
YMIDIResetProcessorEditor::YMIDIResetProcessorEditor(YControl* parent, YMIDIResetProcessor& processor,
                                                     YValueControlKind kind, YControl* owner)
    : YPanel(parent, "MIDIResetEditor"), processor_(processor), shown_(Read()) {
    if (!parent) {
        SetControlType(YControlType::Window);
        InitializeWindow(owner, TranslateString(u"MIDI reset settings"_y), false);
    }
    minimumClientSize.width = kMinimumWidth;
    // Has to follow the enable switch wherever `shown_.enabled` changes: here, in OnEnableClick
    // and in Refresh.
    childrenEnabled = shown_.enabled;
    SetCaption(TranslateString(u"MIDI reset"_y));
    SetHelp(TranslateString(
        u"<name>MIDI reset panel</name> configures MIDI reset feature, which will reset the oscillator when a MIDI "
        "note is received. This way you can make the oscillator \"in-sync\" with your playing. Note that once you "
        "enable it, the oscillator will not be in phase-sync with the host."_y));

    // The member pointer says which flag a box edits: applied to `shown_`, `&Settings::noteOff`
    // yields the address of `shown_.noteOff`. A further flag needs just one more row here, besides
    // its place in Settings, Read and Write.
    struct Box {
        const char *id, *caption, *help;
        bool Settings::*setting;
    };
    static constexpr Box kBoxes[] = {
        {"NoteOn", "Note-on", "<name>Note-on</name> controls if the MIDI reset should occur when a note is pressed.",
         &Settings::noteOn},
        {"NoteOnOnlyFirst", "Note-on only first",
         "<name>Note-on only first</name> controls if the MIDI reset should occur when a note is pressed only if it is "
         "the first note (thus no other note is being held).",
         &Settings::noteOnOnlyFirst},
        {"NoteOff", "Note-off",
         "<name>Note-off</name> controls if the MIDI reset should occur when a note is released.", &Settings::noteOff},
        {"NoteOffOnlyLast", "Note-off only last",
         "<name>Note-off only last</name> controls if the MIDI reset should occur when a note is released only if it "
         "is the last note (thus no other note is being held afterwards).",
         &Settings::noteOffOnlyLast},
    };
    auto& boxes = AddLayout<YLayoutTop>();
    for (const Box& box : kBoxes) {
        auto& control = boxes.Create<YCheckBox>(box.id, YString(box.caption), &(shown_.*box.setting));
        control.SetHelp(TranslateString(box.help));
        // Without this an edit would stay in the copy, and the next timer tick would put the
        // processor's old value back.
        control.changeEvent.Add(this, &YMIDIResetProcessorEditor::Write);
    }

    const bool tracker = kind == YValueControlKind::Tracker;
    AddLayout<YLayoutGrid>(tracker ? 2 : 4);
    // The button is bound to the flag itself, and OnEnableClick counts on finding the new state
    // there when the event arrives.
    auto& enable =
        AddOwnedObject(std::make_unique<YCaptionButton>(u"enabled"_y, YStdIcon::Enable, true, &shown_.enabled));
    enable.help = TranslateString(u"<name><img icon=enable> button</name> enables or disables the feature."_y);
    enable.itemEvent.Add(this, &YMIDIResetProcessorEditor::OnEnableClick);

    // Gives each value control the same treatment, above all the link to Write. The value object
    // is handed over to the control, so a new one is made for each call.
    const auto addValue = [&](const char* id, const char* caption, YControlValue::Value value, const char* help) {
        YControlValue& control = CreateValueControl(*this, kind, TranslateString(caption), id, std::move(value));
        control.SetHelp(TranslateString(help));
        control.changeEvent.Add(this, &YMIDIResetProcessorEditor::Write);
    };
    // The setting stays a fraction from 0 to 1 and only its text is in percent, so 0.25 reads as
    // 25%. The defaults used below, 0 and 1, span all velocities, just as 0 and 127 span all
    // notes.
    const auto percents = [](double* setting, double defaultValue) {
        auto value = std::make_unique<YValuePercents>(setting, 0.0, 1.0);
        value->SetDefaultNumber(defaultValue);
        return value;
    };
    const auto note = [](int* setting, int defaultValue) {
        auto value = std::make_unique<YValueNumber<int>>(setting, 0, 127);
        value->SetDefaultNumber(defaultValue);
        return value;
    };
    addValue("MinVelocity", "Min velocity", percents(&shown_.minVelocity, 0),
             "<name>Min velocity</name> defines the minimum velocity to reset the oscillator.");
    addValue("MaxVelocity", "Max velocity", percents(&shown_.maxVelocity, 1),
             "<name>Max velocity</name> defines the maximum velocity to reset the oscillator.");
    addValue("MinNote", "Min note", note(&shown_.minNote, 0),
             "<name>Min note</name> defines the minimum note to reset the oscillator.");
    addValue("MaxNote", "Max note", note(&shown_.maxNote, 127),
             "<name>Max note</name> defines the maximum note to reset the oscillator.");
    // The processor keeps the phase as a part of one cycle: a quarter, 0.25, shows as 90 degrees.
    auto phase = std::make_unique<YValueDegreesFrom01>(&shown_.phase, 0.0, 1.0);
    phase->SetDefaultNumber(0);
    addValue("Phase", "Phase", std::move(phase), "<name>Phase</name> defines initial oscillator phase after reset.");

    // The channel is a switcher with a separate label, so among knobs it gets a grid with one
    // column for each of the two. The other kinds carry on in the grid above.
    if (kind == YValueControlKind::Knob)
        AddLayout<YLayoutGrid>(2);
    auto& channel =
        Create<YSwitcher>(u"Channel"_y, std::make_unique<YValueList>(&shown_.channel, std::span(kChannelNames)));
    channel.SetHelp(TranslateString(u"<name>Channel</name> defines note MIDI channel to reset the oscillator."_y));
    channel.changeEvent.Add(this, &YMIDIResetProcessorEditor::Write);
    AddLabeledControl(TranslateString(u"Channel"_y), channel);

    // Started last, when everything that a refresh touches exists.
    StartTimer(kRefreshMilliseconds);
}

// The atomics are loaded one after another and not as one snapshot. If another thread is halfway
// through a change, the mixture shows until a later tick reads the rest. The designated
// initialisers must keep the order of the fields in Settings.
YMIDIResetProcessorEditor::Settings YMIDIResetProcessorEditor::Read() const {
    const YMIDIResetProcessor& p = processor_;
    return {.enabled = p.enabled,
            .noteOn = p.noteOn,
            .noteOnOnlyFirst = p.noteOnOnlyFirst,
            .noteOff = p.noteOff,
            .noteOffOnlyLast = p.noteOffOnlyLast,
            .minVelocity = p.minVelocity,
            .maxVelocity = p.maxVelocity,
            .minNote = p.minNote,
            .maxNote = p.maxNote,
            .channel = p.channel,
            .phase = p.phase};
}

// Stores every field, whichever control has changed. A setting that Read knows but this leaves out
// could not be edited, since the next refresh would undo it.
void YMIDIResetProcessorEditor::Write() {
    YMIDIResetProcessor& p = processor_;
    p.enabled = shown_.enabled;
    p.noteOn = shown_.noteOn;
    p.noteOnOnlyFirst = shown_.noteOnOnlyFirst;
    p.noteOff = shown_.noteOff;
    p.noteOffOnlyLast = shown_.noteOffOnlyLast;
    p.minVelocity = shown_.minVelocity;
    p.maxVelocity = shown_.maxVelocity;
    p.minNote = shown_.minNote;
    p.maxNote = shown_.maxNote;
    p.channel = shown_.channel;
    p.phase = shown_.phase;
}

void YMIDIResetProcessorEditor::OnEnableClick() {
    // Written before the layout is updated, so that the processor already agrees with the copy if
    // a refresh comes.
    Write();
    childrenEnabled = shown_.enabled;
    UpdateLayout();
}

void YMIDIResetProcessorEditor::Refresh() {
    const Settings present = Read();
    // At most ticks nothing has changed, and returning here spares a new layout five times a
    // second.
    if (present == shown_)
        return;
    // Assigned in place, since the controls point at these fields.
    shown_ = present;
    childrenEnabled = shown_.enabled;
    // The enable switch sits in the caption and has not been clicked in this case, so the bar has
    // to be told of the new state.
    UpdateCaptionBar();
    UpdateLayout();
}

void YMIDIResetProcessorEditor::OnTimer() {
    // Every edit is written through at once, so only another writer can make the two differ.
    Refresh();
}
