/*
 * Shows and edits the MIDI controller assignments, the note assignments and the preset switch
 * trigger of a plugin. Switchers and check boxes work on plain members that mirror the selected
 * assignment: Refresh fills them from the model, and the change handlers write them back. Trackers
 * instead work directly on the parameter records of the assignment. Edits of records go through
 * ReportRecord, which sends automation and renews the snapshot that Poll compares to notice
 * changes made elsewhere. The learn flags let incoming MIDI messages set the source of an
 * assignment.
 */
#include "editors/midi/YControllerEditor.h"

#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "base/threads/YLock.h"
#include "base/xml/YStoreContext.h"
#include "editors/parameters/YParameterValue.h"
#include "editors/parameters/YRecordGestures.h"
#include "editors/presets/YPresetBar.h"
#include "editors/shell/YParameterSelector.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YTracker.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/YParameterGesture.h"
#include "plugin/midi/YMIDIControllers.h"
#include "plugin/midi/YMIDIProcessor.h"
#include "plugin/midi/YMIDISource.h"
#include "plugin/midi/YPresetTriggers.h"
#include "plugin/parameters/YAutomationAdapter.h"
#include "presets/YPresetManager.h"
#include "values/YValueEnum.h"
#include "values/YValueUnits.h"

namespace {

constexpr int kMinimumWidth = 600;
constexpr int kListWidth = 150;
constexpr int kDetailColumns = 4;

constexpr const char* kWindowHelp =
    "<name>MIDI settings</name> window lets you configure, how the plugin reacts to various MIDI messages. You can use "
    "MIDI controllers, MIDI notes and you can also configure a controller to switch between presets, which is "
    "especially useful for realtime performances.";
constexpr const char* kParameterHelp = "<name>Parameter button</name> lets you choose the parameter being controlled. "
                                       "The set contains all automatable parameters.";
constexpr const char* kLearnHelp = "<name>Learn</name> enables or disables MIDI learn.";
constexpr const char* kChannelHelp = "<name>Channel</name> defines controller MIDI channel.";
constexpr const char* kControllerHelp = "<name>Controller</name> defines source controller.";
constexpr const char* kRangeModeHelp =
    "<name>Range mode</name> defines how the parameter range is deduced. <p><value>Up and down</value> mode makes the "
    "values go above and below selected <reference>Value</reference>, which is considered the center. The interval is "
    "compressed if necessary. For example, when value is 10% and range 100%, possible outputs are going from 0% to "
    "20%, "
    "thus maximal interval around 10%.<p><value>Full range mode</value> is similar, except the interval is never "
    "compressed, so the selected value may not be the center anymore. For example, when value is 10% and range 50%, "
    "possible outputs are going from 0% to 50%. But if value is 50%, then the interval is from 25% to 75%.<p><value>Up/"
    "down only modes</value> goes from the selected value up/down only. For example, when value is 10% and range 50%, "
    "possible outputs are going from 10% to 60% in up only mode.<p><value>Interval mode</value> is the most simple and "
    "goes between specified value and maximal value.";
constexpr const char* kNoteModeHelp =
    "<name>Mode</name> controls how the controller works. <value>Logarithmic</value> scale is useful for oscillator "
    "frequencies, however may not be useful for general parameters. <value>On/off</value> modes react only to single "
    "notes and can be used for triggers. <value>Switch</value> modes are similar, but only recognize when a note is "
    "pressed. In all octaves mode it doesn't matter which octave is used. So this is useful, when you for example want "
    "use any note C to switch something on and off.";

// Channel 0 stands for all channels, which is why the channel lists below hold kChannelCount + 1
// entries.
YString GetChannelName(int channel) {
    return channel == 0 ? TranslateString("All") : FormatInteger(channel);
}

/// A row of one of the two lists: the name of the assignment's target, and its Enabled switch as the check.
class AssignmentItem final : public YListBoxItem {
public:
    // The item keeps a reference, so the assignment has to outlive the list. `report` is called
    // after a record has changed, with that record.
    AssignmentItem(YMIDIAssignment& assignment, std::function<void(YParameterInfo&)> report)
        : assignment_(assignment), report_(std::move(report)) {}

    YContent GetContent() const override { return assignment_.parameterName; }
    YCheckBoxState GetCheck() const override {
        return assignment_.enabled.IsOn() ? YCheckBoxState::On : YCheckBoxState::Off;
    }
    void SetCheck(YCheckBoxState state) override {
        // Any state other than Off counts as on.
        const bool on = state != YCheckBoxState::Off;
        // Setting the state that is already there must not report, since a report sends automation
        // to the host.
        if (on == assignment_.enabled.IsOn())
            return;
        assignment_.enabled.Set(on);
        report_(assignment_.enabled);
    }

private:
    YMIDIAssignment& assignment_;
    std::function<void(YParameterInfo&)> report_;
};

/// The position of a record of an assignment, shown and typed in the units of the parameter that it drives.
std::unique_ptr<YValue> CreateTargetValue(YAudioPlugin& plugin, YParameterInfo& record, int target) {
    auto value = std::make_unique<YParameterValue>(record);
    ShowInTargetUnits(*value, plugin, target);
    return value;
}

} // namespace

// Builds the panels first and fills them last. An `entry` in the range 0 to kCount - 1 selects
// that controller and sets its learn flag to `learn`; another value, such as -1, leaves the
// selection alone and ignores `learn`.
YControllerEditor::YControllerEditor(YControl* owner, YAudioEffectPluginToAudioPluginAdapter& plugin, int entry,
                                     bool learn)
    : YWindow(owner, "MIDISettings", TranslateString("MIDI settings"), false), plugin_(plugin),
      controllers_(*plugin.GetControllers()), triggers_(*plugin.GetPresetTriggers()) {
    minimumClientSize.width = kMinimumWidth;
    SetHelp(TranslateString(kWindowHelp));
    {
        const YMutexLocker locker(plugin_.StateLock());
        const auto name = [this](YMIDIAssignment& assignment) {
            // A name that is already there is kept. The names have to be set before the lists and
            // parameter buttons are built and filled, as these show them.
            if (assignment.parameterName.IsEmpty())
                assignment.parameterName = plugin_.GetParameterID(assignment.parameterIndex);
        };
        std::ranges::for_each(controllers_.controllers, name);
        std::ranges::for_each(controllers_.noteControllers, name);
    }
    AddCloseButton(*this);
    CreatePresets();
    BuildControllers();
    BuildNotes();
    BuildPresetTrigger();
    // Selecting waits until the three panels exist, because the list's select handler is Refresh,
    // which touches controls of the notes panel too. The learn flag also has to come after
    // BuildControllers, which clears the flags.
    if (entry >= 0 && entry < kCount) {
        controllerList_->SetSelected(entry);
        controllerLearn_[size_t(entry)] = learn;
    }
    // Copies the enable flags into the members behind the switches; Refresh then loads the
    // selected assignments and takes the first snapshot for Poll.
    OnEnableChanged();
    Refresh();
}

YControllerEditor::~YControllerEditor() {
    // Closing here, in the destructor's body, happens while the members that the handlers use
    // still exist.
    CloseWindow();
}

// Offers presets of the controller and note assignments. Saving and loading both run through
// Store, and the context decides the direction. The preset switch trigger lives in an object of
// its own and is not part of these presets.
void YControllerEditor::CreatePresets() {
    const auto save = [this](YXMLItem& preset) {
        const YMutexLocker locker(plugin_.StateLock());
        auto context = YStoreContext::Storing(preset);
        controllers_.Store(context);
    };
    const auto load = [this](const YXMLItem& preset) {
        {
            const YMutexLocker locker(plugin_.StateLock());
            auto context = YStoreContext::Loading(preset);
            controllers_.Store(context);
            // Resolve runs under the same lock as the loading, so that a thread which takes the
            // lock does not meet assignments that are loaded but not yet resolved.
            controllers_.Resolve();
        }
        // Called after the inner block has released the lock, because Refresh takes it again.
        RefreshAll();
    };
    presets_ = std::make_unique<YPresetManager>(plugin_.productName + u"Controllers"_y, YPresetOwner::Of(save, load));
    CreatePresetBar(*this, *presets_);
}

// The clamp turns a list without a selection, for instance -1, into the first assignment, so
// callers can index the array without a check.
int YControllerEditor::GetSelectedController() const {
    return std::clamp(controllerList_->GetSelected(), 0, kCount - 1);
}

int YControllerEditor::GetSelectedNoteController() const {
    return std::clamp(noteList_->GetSelected(), 0, kCount - 1);
}

// Stacks a panel at the top of `parent` in a layout of its own. A panel directly in the window
// gets a normal caption and a nested one a small caption. Caption and help are translated here, so
// callers pass the untranslated text.
YControl& YControllerEditor::CreatePanel(YControl& parent, const YString& id, const YString& caption,
                                         const YString& help) {
    auto& panel = parent.AddLayout<YLayoutTop>().Create<YPanel>(id);
    panel.SetCaption(TranslateString(caption), parent.IsRoot() ? YCaptionType::Normal : YCaptionType::Small);
    panel.SetHelp(TranslateString(help));
    return panel;
}

YLayoutGrid& YControllerEditor::AddDetailGrid(YControl& panel) {
    return panel.AddLayout<YLayoutGrid>(kDetailColumns);
}

// Puts a button into the panel's caption and hands its ownership to the panel. The button has no
// state of its own yet: the caller, or Refresh for the learn buttons of the two lists, has to
// point it at a bool with SetSwitchedReference.
YCaptionButton& YControllerEditor::AddCaptionSwitch(YControl& panel, const YString& name, const YString& help) {
    auto& button = panel.AddOwnedObject(std::make_unique<YCaptionButton>(name, TranslateString(name), true));
    button.help = TranslateString(help);
    return button;
}

// Creates the tracker without a value. Which record it edits depends on the selected assignment,
// so Refresh supplies the value object later and replaces it when the selection or target changes.
YControlValue& YControllerEditor::AddTargetValue(YControl& parent, const YString& id, const YString& label,
                                                 const YString& help) {
    auto& tracker = parent.Create<YTracker>(id);
    tracker.SetHelp(TranslateString(help));
    BindRecordEdits(tracker);
    parent.AddLabeledControl(TranslateString(label), tracker);
    return tracker;
}

// Connects a control to gestures and reporting once, for whatever record it will hold. The record
// is looked up at the time of the edit, so the binding survives Refresh exchanging the value
// object.
void YControllerEditor::BindRecordEdits(YControlValue& control) {
    BindRecordGestures(control, plugin_);
    control.changeEvent.Add(this, [this, &control] {
        // The cast gives null while the control has no value or one of another type, and then
        // nothing is reported.
        if (auto* value = dynamic_cast<YParameterValue*>(control.GetValue()))
            ReportRecord(value->GetRecord());
    });
}

// Creates the controls and their handlers but loads no assignment; that is left to Refresh. The
// order of the rows follows the array, so a row's index is also the index of its assignment.
void YControllerEditor::BuildControllers() {
    YControl& panel = CreatePanel(*this, "Controllers", "Controllers",
                                  "<name>Controllers panel</name> contains settings of MIDI controllers.");
    controllersPanel_ = &panel;
    YCaptionButton& enable = AddCaptionSwitch(panel, "Enable", {});
    // The button flips the mirror member; the handler then copies it to the model, and
    // OnEnableChanged reads it back and enables or disables the panel's children.
    enable.SetSwitchedReference(&controllersEnabled_);
    enable.itemEvent.Add(this, [this](auto&) {
        controllers_.controllersEnabled = controllersEnabled_;
        OnEnableChanged();
    });

    controllerList_ = &panel.AddLayout<YLayoutLeft>().Create<YListBox>("Controllers");
    controllerList_->itemChecks = true;
    controllerList_->minimumClientSize.width = kListWidth;
    for (YControllerAssignment& assignment : controllers_.controllers)
        controllerList_->AddItem(std::make_unique<AssignmentItem>(assignment, [this](auto& r) { ReportRecord(r); }));
    // Another row means other mirrors, trackers and learn flag, and Refresh exchanges them
    // together.
    controllerList_->OnSelect.Add(this, [this] { Refresh(); });
    controllerLearn_.fill(false);

    controllerParameter_ = &panel.AddLayout<YLayoutTop>().Create<YButton>("Parameter");
    controllerParameter_->SetHelp(TranslateString(kParameterHelp));
    controllerParameter_->clickEvent.Add(this, [this](auto&) { OnSelectControllerParameter(); });

    YControl& midi = CreatePanel(panel, "MIDI", "MIDI", {});
    controllerMIDIPanel_ = &midi;
    // Left without a flag here: each assignment has its own, and Refresh points the button at that
    // of the selected row.
    controllerLearnButton_ = &AddCaptionSwitch(midi, "Learn", kLearnHelp);
    controllerLearnButton_->itemEvent.Add(this, [this](auto&) { UpdateCaptionBar(); });
    AddDetailGrid(midi);
    auto& channel = midi.Create<YSwitcher>(
        "Channel",
        std::make_unique<YValueList>(&controllerChannel_, YMIDIProcessor::kChannelCount + 1, GetChannelName));
    channel.SetHelp(TranslateString(kChannelHelp));
    midi.AddLabeledControl(TranslateString("Channel"), channel);
    auto& source = midi.Create<YSwitcher>(
        "Controller", std::make_unique<YValueList>(&controllerSource_, YMIDISource::Count, YMIDISource::GetName));
    source.SetHelp(TranslateString(kControllerHelp));
    midi.AddLabeledControl(TranslateString("Controller"), source);
    // The switchers have changed their members by the time the event comes, so one handler can
    // serve both. The list of switchers lets Refresh redraw them after it has changed those
    // members itself.
    for (YControlValue* control : {static_cast<YControlValue*>(&channel), static_cast<YControlValue*>(&source)}) {
        control->changeEvent.Add(this, [this] { WriteControllerSource(); });
        switchers_.push_back(control);
    }

    YControl& values = CreatePanel(panel, "Values", "Values", {});
    AddDetailGrid(values);
    controllerValues_[0] = &AddTargetValue(values, "Value", "Value",
                                           "<name>Value</name> defines center value (or minimum in case "
                                           "<reference>interval mode</reference> is used).");
    controllerValues_[1] = &AddTargetValue(
        values, "MaxValue", "Max value",
        "<name>Max value</name> defines maximum value in case <reference>interval mode</reference> is used.");
    auto& depth = values.Create<YTracker>("Depth");
    depth.SetHelp(TranslateString(
        "<name>Depth</name> defines the value range, size of the interval from which the values are used."));
    BindRecordEdits(depth);
    values.AddLabeledControl(TranslateString("Depth"), depth);
    // Refresh relies on these positions: 0 is the value, 1 the maximum and 2 the depth.
    controllerValues_[2] = &depth;
    auto& mode =
        values.Create<YSwitcher>("Range mode", std::make_unique<YValueEnum<YRangeMode>>(kRangeModes, &rangeMode_));
    mode.SetHelp(TranslateString(kRangeModeHelp));
    mode.changeEvent.Add(this, [this] { WriteControllerSource(); });
    values.AddLabeledControl(TranslateString("Range mode"), mode);
    switchers_.push_back(&mode);
    invertBox_ = &values.GetLastLayout()->Create<YCheckBox>("Invert", TranslateString("Invert"), &invert_);
    invertBox_->SetHelp(
        TranslateString("<name>Invert</name> checkbox inverts the controller shape, so minimum becomes maximum etc."));
    // The check box works on a plain bool, so its change has to be carried into the record by
    // hand. The record is fetched at the click, which makes it that of the row selected then.
    invertBox_->changeEvent.Add(this, [this] {
        YParameterInfo& record = controllers_.controllers[size_t(GetSelectedController())].invert;
        record.Set(invert_);
        ReportRecord(record);
    });
}

// Follows the pattern of BuildControllers with separate mirrors, list and learn flags, so the two
// selections are independent of each other.
void YControllerEditor::BuildNotes() {
    YControl& panel = CreatePanel(*this, "Notes", "Notes",
                                  "<name>Notes panel</name> contains settings of MIDI note controllers, thus if you "
                                  "want to control parameters using MIDI keys.");
    notesPanel_ = &panel;
    YCaptionButton& enable = AddCaptionSwitch(panel, "Enable", {});
    enable.SetSwitchedReference(&notesEnabled_);
    enable.itemEvent.Add(this, [this](auto&) {
        controllers_.noteControllersEnabled = notesEnabled_;
        OnEnableChanged();
    });

    noteList_ = &panel.AddLayout<YLayoutLeft>().Create<YListBox>("NoteControllers");
    noteList_->itemChecks = true;
    noteList_->minimumClientSize.width = kListWidth;
    for (YNoteControllerAssignment& assignment : controllers_.noteControllers)
        noteList_->AddItem(std::make_unique<AssignmentItem>(assignment, [this](auto& r) { ReportRecord(r); }));
    noteList_->OnSelect.Add(this, [this] { Refresh(); });

    noteParameter_ = &panel.AddLayout<YLayoutTop>().Create<YButton>("Parameter");
    noteParameter_->SetHelp(TranslateString(kParameterHelp));
    noteParameter_->clickEvent.Add(this, [this](auto&) { OnSelectNoteParameter(); });

    YControl& midi = CreatePanel(panel, "MIDI", "MIDI", {});
    noteMIDIPanel_ = &midi;
    noteLearnButton_ = &AddCaptionSwitch(midi, "Learn", kLearnHelp);
    noteLearnButton_->itemEvent.Add(this, [this](auto&) { UpdateCaptionBar(); });
    AddDetailGrid(midi);
    auto& channel = midi.Create<YSwitcher>(
        "Channel", std::make_unique<YValueList>(&noteChannel_, YMIDIProcessor::kChannelCount + 1, GetChannelName));
    channel.SetHelp(TranslateString(kChannelHelp));
    midi.AddLabeledControl(TranslateString("Channel"), channel);
    auto& note = midi.Create<YSwitcher>("Note", std::make_unique<YValueMIDINote>(&note_, 0, 127));
    note.SetHelp(
        TranslateString("<name>Note</name> defines controller's target MIDI note. It is used only in On/off mode."));
    midi.AddLabeledControl(TranslateString("Note"), note);

    YControl& values = CreatePanel(panel, "Values", "Values", {});
    AddDetailGrid(values);
    auto& mode = values.Create<YSwitcher>(
        "Mode", std::make_unique<YValueEnum<YNoteControllerMode>>(kNoteControllerModes, &noteMode_));
    mode.SetHelp(TranslateString(kNoteModeHelp));
    values.AddLabeledControl(TranslateString("Mode"), mode);
    // Channel, note and mode are written back together by one handler, whichever of them changed.
    for (YControlValue* control : {static_cast<YControlValue*>(&channel), static_cast<YControlValue*>(&note),
                                   static_cast<YControlValue*>(&mode)}) {
        control->changeEvent.Add(this, [this] { WriteNoteSource(); });
        switchers_.push_back(control);
    }
    noteValues_[0] = &AddTargetValue(values, "MinValue", "Min value",
                                     "<name>Min value</name> defines minimum value for the target parameter.");
    noteValues_[1] = &AddTargetValue(values, "MaxValue", "Max value",
                                     "<name>Max value</name> defines maximum value for the target parameter.");
}

// There is a single trigger, so this panel has no list and its controls stay bound to the same
// members for the life of the window.
void YControllerEditor::BuildPresetTrigger() {
    YControl& panel =
        CreatePanel(*this, "PresetSwitchTrigger", "Preset switch trigger",
                    "<name>Preset switch trigger panel</name> lets you select a MIDI controller, which will switch "
                    "presets. It provides the same action as clicking the arrows next to the main preset button. When "
                    "the controller value gets below 33%, previous preset is loaded. When the controller value gets "
                    "above 66%, next preset is loaded.");
    triggerPanel_ = &panel;
    YCaptionButton& enable = AddCaptionSwitch(panel, "Enable", {});
    enable.SetSwitchedReference(&triggerEnabled_);
    enable.itemEvent.Add(this, [this](auto&) {
        triggers_.enabled = triggerEnabled_;
        OnEnableChanged();
    });
    // The one learn flag can be bound right away, unlike those of the lists, which change with the
    // selection.
    AddCaptionSwitch(panel, "Learn", kLearnHelp).SetSwitchedReference(&triggerLearn_);

    AddDetailGrid(panel);
    auto& channel = panel.Create<YSwitcher>(
        "Channel", std::make_unique<YValueList>(&triggerChannel_, YMIDIProcessor::kChannelCount + 1, GetChannelName));
    channel.SetHelp(TranslateString(kChannelHelp));
    panel.AddLabeledControl(TranslateString("Channel"), channel);
    auto& source = panel.Create<YSwitcher>(
        "Controller", std::make_unique<YValueList>(&triggerSource_, YMIDISource::Count, YMIDISource::GetName));
    source.SetHelp(TranslateString(kControllerHelp));
    panel.AddLabeledControl(TranslateString("Controller"), source);
    for (YControlValue* control : {static_cast<YControlValue*>(&channel), static_cast<YControlValue*>(&source)}) {
        control->changeEvent.Add(this, [this] { WritePresetTriggerSource(); });
        switchers_.push_back(control);
    }
}

// Loads the selected controller and note assignments and the trigger into the controls. It takes
// the state lock itself, so callers release theirs first. It leaves the panels' enable flags to
// OnEnableChanged.
void YControllerEditor::Refresh() {
    YControllerAssignment& controller = controllers_.controllers[size_t(GetSelectedController())];
    YNoteControllerAssignment& note = controllers_.noteControllers[size_t(GetSelectedNoteController())];
    {
        // The plain fields are copied in one go under the lock, so that the mirrors belong to one
        // state of the assignment.
        const YMutexLocker locker(plugin_.StateLock());
        controllerChannel_ = controller.channel;
        controllerSource_ = controller.controller;
        rangeMode_ = int(controller.rangeMode);
        noteChannel_ = note.channel;
        note_ = note.note;
        noteMode_ = int(note.mode);
        triggerChannel_ = triggers_.channel;
        triggerSource_ = triggers_.controller;
        controllerParameter_->SetContent(controller.parameterName);
        noteParameter_->SetContent(note.parameterName);
    }
    invert_ = controller.invert.IsOn();
    // Anew only for another assignment or target, so that a drag in progress keeps its value.
    const int controllerShown = controller.parameterIndex * kCount + GetSelectedController();
    // The key joins target and row into one number: parameter 5 in row 2 gives 5 * kCount + 2. As
    // the row is below kCount, two different pairs cannot share a key. The exchange stores the new
    // key and returns the old one for the comparison.
    if (std::exchange(shownController_, controllerShown) != controllerShown) {
        // Value and maximum are positions of the target parameter and appear in its units, which
        // is why a new target needs new value objects even when the row is the same.
        controllerValues_[0]->SetValueObject(CreateTargetValue(plugin_, controller.value, controller.parameterIndex));
        controllerValues_[1]->SetValueObject(
            CreateTargetValue(plugin_, controller.maxValue, controller.parameterIndex));
        // The depth is the size of an interval and not a position, so it keeps the units of its
        // own record.
        controllerValues_[2]->SetValueObject(std::make_unique<YParameterValue>(controller.range));
    }
    const int noteShown = note.parameterIndex * kCount + GetSelectedNoteController();
    if (std::exchange(shownNote_, noteShown) != noteShown) {
        noteValues_[0]->SetValueObject(CreateTargetValue(plugin_, note.value, note.parameterIndex));
        noteValues_[1]->SetValueObject(CreateTargetValue(plugin_, note.maxValue, note.parameterIndex));
    }
    // What is shown now becomes the base for Poll, which would otherwise refresh again for the
    // same change.
    shownSettings_ = ReadSettings();
    // The learn buttons hold a reference to one element of the flag arrays, so they have to be
    // pointed at the new row's flag after a change of selection.
    controllerLearnButton_->SetSwitchedReference(&controllerLearn_[size_t(GetSelectedController())]);
    noteLearnButton_->SetSwitchedReference(&noteLearn_[size_t(GetSelectedNoteController())]);

    // The controls read members and records that have just changed without their knowledge, so
    // they have to be redrawn.
    for (YControlValue* control : switchers_)
        control->Invalidate();
    for (YControlValue* control : controllerValues_)
        control->Invalidate();
    for (YControlValue* control : noteValues_)
        control->Invalidate();
    invertBox_->Invalidate();
    // The learn switches sit in the captions of these panels, and their state may differ for the
    // new row.
    controllerMIDIPanel_->UpdateCaptionBar();
    noteMIDIPanel_->UpdateCaptionBar();
    UpdateLayout();
}

// For changes that came from outside the controls, such as a loaded preset or a difference found
// by Poll. Beyond the selected rows it also redraws the lists, since the check of another row may
// have changed.
void YControllerEditor::RefreshAll() {
    controllersEnabled_ = controllers_.controllersEnabled;
    notesEnabled_ = controllers_.noteControllersEnabled;
    triggerEnabled_ = triggers_.enabled;
    controllerList_->Invalidate();
    noteList_->Invalidate();
    OnEnableChanged();
    Refresh();
}

// Takes the model's flags as the truth, copies them to the mirrors behind the switches and enables
// or disables the children of the three panels. The switch handlers therefore have to write the
// model before they call this, or their change would be undone.
void YControllerEditor::OnEnableChanged() {
    controllersEnabled_ = controllers_.controllersEnabled;
    notesEnabled_ = controllers_.noteControllersEnabled;
    triggerEnabled_ = triggers_.enabled;
    controllersPanel_->childrenEnabled = controllersEnabled_;
    notesPanel_->childrenEnabled = notesEnabled_;
    triggerPanel_->childrenEnabled = triggerEnabled_;
    for (YControl* panel : {controllersPanel_, notesPanel_, triggerPanel_}) {
        panel->UpdateCaptionBar();
        panel->Invalidate();
    }
    UpdateLayout();
}

void YControllerEditor::OnSelectControllerParameter() {
    // The assignment is fixed before the selector opens, so the choice goes to the row for which
    // it was asked.
    YControllerAssignment& assignment = controllers_.controllers[size_t(GetSelectedController())];
    const int chosen = SelectParameter(plugin_, *controllerParameter_, assignment.parameterIndex);
    // A negative result means that no parameter was chosen, and the assignment keeps its target.
    if (chosen < 0)
        return;
    {
        const YMutexLocker locker(plugin_.StateLock());
        // Index and name change under one lock, so that a thread holding it sees a matching pair.
        assignment.parameterIndex = chosen;
        assignment.parameterName = plugin_.GetParameterID(chosen);
    }
    controllerList_->Invalidate();
    // Outside the lock, which Refresh takes itself. The new parameter index changes the key there,
    // so the trackers get values in the units of the new target.
    Refresh();
}

// The counterpart of OnSelectControllerParameter for the selected note assignment, with the same
// order: choose, write under the lock, then redraw without it.
void YControllerEditor::OnSelectNoteParameter() {
    YNoteControllerAssignment& assignment = controllers_.noteControllers[size_t(GetSelectedNoteController())];
    const int chosen = SelectParameter(plugin_, *noteParameter_, assignment.parameterIndex);
    if (chosen < 0)
        return;
    {
        const YMutexLocker locker(plugin_.StateLock());
        assignment.parameterIndex = chosen;
        assignment.parameterName = plugin_.GetParameterID(chosen);
    }
    noteList_->Invalidate();
    Refresh();
}

// Writes the three mirrors back even if one of them changed. This is right as long as the mirrors
// belong to the selected row, which Refresh sees to whenever the selection changes.
void YControllerEditor::WriteControllerSource() {
    YControllerAssignment& assignment = controllers_.controllers[size_t(GetSelectedController())];
    const YMutexLocker locker(plugin_.StateLock());
    assignment.channel = controllerChannel_;
    assignment.controller = controllerSource_;
    assignment.rangeMode = YRangeMode(rangeMode_);
}

// Like WriteControllerSource, for the note assignment: the mirrors of the fields that were not
// edited hold what Refresh loaded and are written back unchanged.
void YControllerEditor::WriteNoteSource() {
    YNoteControllerAssignment& assignment = controllers_.noteControllers[size_t(GetSelectedNoteController())];
    const YMutexLocker locker(plugin_.StateLock());
    assignment.channel = noteChannel_;
    assignment.note = note_;
    assignment.mode = YNoteControllerMode(noteMode_);
}

void YControllerEditor::WritePresetTriggerSource() {
    triggers_.channel = triggerChannel_;
    triggers_.controller = triggerSource_;
}

// To be called after the record has its new value. It sends the value as automation inside a
// gesture and then redraws the lists, whose checks show the enabled records. A record without a
// parameter skips the automation but still updates the window.
void YControllerEditor::ReportRecord(YParameterInfo& record) {
    if (record.parameter) {
        // A click's edit, or one value of a drag whose gesture is open already.
        const YParameterGesture gesture(plugin_, record.parameter->GetFirstIndex());
        record.parameter->SendAllAutomation();
    }
    // Takes the window's own edit into the snapshot, so that the next Poll does not mistake it for
    // a change from outside.
    shownSettings_ = ReadSettings();
    controllerList_->Invalidate();
    noteList_->Invalidate();
}

// Flattens the settings that can change behind the window's back into one list in a fixed order,
// so that two snapshots compare element by element. Channels, sources, modes and targets are not
// in it; the functions here that change those from outside the switchers call Refresh themselves.
std::vector<double> YControllerEditor::ReadSettings() const {
    std::vector<double> settings;
    // Five records for a controller and three for a note make eight per index, plus the three
    // enable flags at the end.
    settings.reserve(kCount * 8 + 3);
    for (const YControllerAssignment& c : controllers_.controllers)
        for (const YParameterInfo* record : {&c.enabled, &c.value, &c.maxValue, &c.range, &c.invert})
            settings.push_back(record->Setting());
    for (const YNoteControllerAssignment& c : controllers_.noteControllers)
        for (const YParameterInfo* record : {&c.enabled, &c.value, &c.maxValue})
            settings.push_back(record->Setting());
    settings.push_back(controllers_.controllersEnabled);
    settings.push_back(controllers_.noteControllersEnabled);
    settings.push_back(triggers_.enabled);
    return settings;
}

// Has to be called repeatedly to keep the window in step with automation and other outside
// changes. RefreshAll renews the snapshot, so one change causes one refresh.
void YControllerEditor::Poll() {
    if (ReadSettings() != shownSettings_)
        RefreshAll();
}

// Gives the source of an incoming message to the assignments that are learning. Several may learn
// at once and then get the same source. Learning is not switched off here, so a later message
// replaces an earlier one.
void YControllerEditor::OnMIDIActivity(int channel, int source) {
    bool changed = false;
    {
        // The lock is confined to this block, because Refresh at the end takes it again.
        const YMutexLocker locker(plugin_.StateLock());
        for (int index = 0; index < kCount; ++index) {
            if (!controllerLearn_[size_t(index)])
                continue;
            YControllerAssignment& assignment = controllers_.controllers[size_t(index)];
            assignment.channel = channel;
            assignment.controller = source;
            changed = true;
        }
    }
    // The trigger learns independently of the lists, so one message can set both a controller
    // assignment and the trigger.
    if (triggerLearn_) {
        triggers_.channel = channel;
        triggers_.controller = source;
        changed = true;
    }
    // Messages arrive often, so the window is left alone unless something was learning.
    if (changed)
        Refresh();
}

// The same for played notes: it sets channel and note of the learning note assignments and leaves
// the controllers and the preset trigger as they are.
void YControllerEditor::OnNoteActivity(int channel, int note) {
    bool changed = false;
    {
        const YMutexLocker locker(plugin_.StateLock());
        for (int index = 0; index < kCount; ++index) {
            if (!noteLearn_[size_t(index)])
                continue;
            YNoteControllerAssignment& assignment = controllers_.noteControllers[size_t(index)];
            assignment.channel = channel;
            assignment.note = note;
            changed = true;
        }
    }
    if (changed)
        Refresh();
}
