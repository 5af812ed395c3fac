/*
 * Builds the window of one modulator and keeps it in step with the modulator, which can also
 * change from outside. Parameter records are edited through bindings that report gestures and
 * automation to the host; plain settings are edited in copies held by the window, and change
 * events carry them over. A timer brings the modulator's values back into those copies and applies
 * the enable rules again. Preset loads, paste and randomization replace many settings at once and
 * end in RefreshAll. The pages must exist before the first Refresh, as the rules touch their
 * panels.
 */
#include "editors/modulators/YModulatorEditor.h"

#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/envelope/YADSREditor.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/YMIDIResetProcessorEditor.h"
#include "editors/modulators/YDynamicsProcessorAdvancedSettings.h"
#include "editors/presets/YPresetBar.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YControlContent.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/dialogs/help/YDocumentationText.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/containers/YTabSet.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/windowing/YClipboard.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/YParameterGesture.h"
#include "plugin/parameters/YAutomationAdapter.h"
#include "plugin/parameters/YParameterSpec.h"
#include "values/YValueEnum.h"
#include "values/YValueList.h"

namespace {

constexpr int kMinimumWidth = 300;
// Changes made outside the window can take this long to show, apart from the shape and the
// envelope, which have callbacks of their own.
constexpr int kRefreshMilliseconds = 100;
constexpr const char* kClipboardFormat = "TavolinModulator";
// Names the root item of the copied modulator and also of the snapshot that undoes a
// randomization.
constexpr const char* kClipboardRoot = "Modulator";
// The order is that of YLFO::Mode, because a tab's index is cast to the mode: selecting the third
// tab, "Envelope", sets mode 2. The constructor fills the pages by the same positions.
constexpr const char* kModeNames[] = {"Normal", "Follower", "Envelope", "Random", "Pitch"};
// The index is the group number that the modulator stores, so 0 means no group.
constexpr const char* kSyncGroupNames[] = {"Disabled", "1", "2", "3", "4"};

constexpr const char* kModeHelp =
    "<name>Mode</name> chooses where the modulator's value comes from. <value>Normal</value> is a low-frequency "
    "oscillator, <value>Follower</value> follows the level of the input, <value>Envelope</value> plays an envelope "
    "when a key is held or the input gets loud, <value>Random</value> wanders along a pseudo-random curve tied to the "
    "song position, and <value>Pitch</value> follows the pitch of the input.";
constexpr const char* kSideChainHelp = "<name>Use side-chain</name> makes the follower, envelope or pitch modes listen "
                                       "to the side-chain instead of the regular input.";
constexpr const char* kProjectHelp =
    "<name>Project onto the LFO shape</name> takes the mode's value and maps it onto the LFO shape, between the "
    "<reference>Phase</reference> and the end of the <reference>Interval</reference>. A phase of 75% is where common "
    "shapes are lowest, and an interval of 50% goes from a sine's minimum to its maximum.";

/// Knobs would need more room than a page has.
YEditorMode GetValueMode(YEditorMode mode) {
    return mode == YEditorMode::Knobs ? YEditorMode::Sliders : mode;
}

} // namespace

// Indices count from 0 but are shown from 1: index 0 gets the id "ModulatorEditor1" and,
// untranslated, the title "Modulator 1". The plug-in and the modulator are kept by reference and
// must outlive the window.
YModulatorEditor::YModulatorEditor(YControl* owner, YAudioEffectPluginToAudioPluginAdapter& plugin, YLFO& modulator,
                                   YEditorMode mode)
    : YWindow(owner, Format("ModulatorEditor{0}", modulator.GetIndex() + 1),
              Format("{0} {1}", TranslateString("Modulator"), modulator.GetIndex() + 1), false),
      plugin_(plugin), modulator_(modulator), editorMode_(GetValueMode(mode)) {
    minimumClientSize.width = kMinimumWidth;
    SetHelp(LoadDocumentation("FModulator"));

    auto& random = AddOwnedObject(std::make_unique<YCaptionButton>("random", TranslateString("Random")));
    random.help = TranslateString(
        "<name>Random</name> generates random settings. Presets and randomization do not change the set of target "
        "parameters. Hold Shift to undo the previous randomization.");
    // Shift is read at the moment of the click and turns the same button into an undo.
    random.itemEvent.Add(this, [this](auto&) { OnRandom((QueryMouseButtons() & YButtons::Shift) != 0); });
    auto& copy = AddOwnedObject(std::make_unique<YCaptionButton>("ModulatorCopy", YContent(YStdIcon::ClipboardCopy)));
    copy.help = TranslateString("<name>Copy</name> puts the whole modulator, with its targets, on the clipboard.");
    copy.itemEvent.Add(this, [this](auto&) { OnCopy(); });
    auto& paste =
        AddOwnedObject(std::make_unique<YCaptionButton>("ModulatorPaste", YContent(YStdIcon::ClipboardPaste)));
    paste.help = TranslateString("<name>Paste</name> replaces the modulator by the one on the clipboard.");
    paste.itemEvent.Add(this, [this](auto&) { OnPaste(); });
    CreatePresetBar(*this, modulator_.presets);
    modulator_.presets.presetLoaded.Add(this, [this] { RefreshAll(); });
    // The caption buttons switch these copies, and their events pass the new state to the
    // modulator. Refresh overwrites the copies from the modulator, so a switch made elsewhere
    // shows here too.
    automationRead_ = modulator_.automationRead;
    automationWrite_ = modulator_.automationWrite;
    auto& read = AddOwnedObject(std::make_unique<YCaptionButton>("AutomationR", " R ", true, &automationRead_));
    read.help = TranslateString("<name>R</name> lets the recorded automation of the modulator's value take the "
                                "place of what the modulator makes.");
    read.itemEvent.Add(this, [this](auto&) { modulator_.automationRead = automationRead_; });
    auto& write = AddOwnedObject(std::make_unique<YCaptionButton>("AutomationW", " W ", true, &automationWrite_));
    write.help = TranslateString("<name>W</name> records the modulator's value as automation in the host.");
    write.itemEvent.Add(this, [this](auto&) { modulator_.automationWrite = automationWrite_; });

    // The panel gets this window as its link owner and reaches the targets through GetLinks,
    // ChooseTarget, AddTarget and DeleteTarget below. Its rows are first built near the end of the
    // constructor.
    targets_ =
        &AddLayout<YLayoutTop>().Create<YLinkListPanel>("LFOParameters", plugin_, static_cast<YLinkListOwner&>(*this));
    targets_->SetHelp(TranslateString(
        "<name>Parameters panel</name> configures how the modulator assigns values to the target parameters."));
    restoreWhenDisabled_ = modulator_.restoreWhenDisabled;
    auto& restore = targets_->AddOwnedObject(std::make_unique<YCaptionButton>(
        "RestoreWhenDisabled", TranslateString("Restore when disabled"), true, &restoreWhenDisabled_));
    restore.help = TranslateString(
        "<name>Restore when disabled</name> puts the parameters back to the values they had when the modulator was "
        "switched on, also when automation or another modulator switches it off. Switching it off by hand always "
        "does.");
    restore.itemEvent.Add(this, [this](auto&) { modulator_.restoreWhenDisabled = restoreWhenDisabled_; });

    modes_ = &AddLayout<YLayoutTop>().Create<YTabSet>("Mode", true);
    modes_->SetFont(YStdFont::Large1);
    modes_->SetHelp(TranslateString(kModeHelp));
    auto& pages = Create<YContainer>("ModePanel");
    SetClientLayoutControl(&pages);
    YLayoutSwitch& switcher = pages.AddLayout<YLayoutSwitch>();
    for (const char* name : kModeNames) {
        auto& page = switcher.Create<YContainer>(name);
        // Page, tab and mode share one index, so a new mode needs its name, its page builder and
        // its enum value at the same position.
        pages_.push_back(&page);
        modes_->AddTab(TranslateString(name), &page);
    }
    BuildNormal(*pages_[0]);
    BuildFollower(*pages_[1]);
    BuildEnvelope(*pages_[2]);
    BuildRandom(*pages_[3]);
    BuildPitch(*pages_[4]);
    // The tabs are bound to this copy, so it has to hold the real mode before they read it.
    mode_ = int(modulator_.GetMode());
    modes_->BindSelected(&mode_);
    modes_->changeEvent.Add(this, [this] { modulator_.SetMode(YLFO::Mode(modes_->GetSelected())); });

    targets_->Rebuild();
    // This has to follow the page builders: ApplyEnableRules dereferences the frequency,
    // synchronization and envelope panels that they create.
    Refresh();
    // The host's changes of the shape and the envelope show at once; the rest at the next tick.
    for (YAutomationAdapter* parameter : modulator_.GetShapeParameters())
        parameter->onUpdateEditor = [this] { shape_->Refresh(); };
    if (YAutomationAdapter* parameter = modulator_.GetADSRParameter())
        parameter->onUpdateEditor = [this] { adsr_->Refresh(); };
    StartTimer(kRefreshMilliseconds);
}

// The modulator's parameters hold callbacks that capture this window, so they are cleared before
// anything is torn down. The detector window goes next, because it is owned by this one and its
// change event calls back into it.
YModulatorEditor::~YModulatorEditor() {
    for (YAutomationAdapter* parameter : modulator_.GetShapeParameters())
        parameter->onUpdateEditor = nullptr;
    if (YAutomationAdapter* parameter = modulator_.GetADSRParameter())
        parameter->onUpdateEditor = nullptr;
    detectorSettings_.reset();
    CloseWindow();
}

// Builds one control for each record and connects it to the host. The callbacks keep references to
// the records, not to the span, so a temporary span is fine as long as the records live as long as
// the bindings; here they are members of the modulator.
YControl& YModulatorEditor::AddRecords(YControl& page, const YString& id, std::span<YParameterInfo> records) {
    auto& container = page.AddLayout<YLayoutTop>().Create<YContainer>(id);
    auto bindings =
        YParameterPanelBuilder::BuildControls(container, records, plugin_.StateLock(), {.mode = editorMode_});
    for (size_t index = 0; index < bindings.size(); ++index) {
        // The bindings stand at the same indices as their records, and a record without a control
        // leaves an empty entry that is skipped.
        if (!bindings[index])
            continue;
        YParameterInfo& record = records[index];
        // Hosts see the mode before the name; here the page says it.
        if (auto* label = dynamic_cast<YControlContent*>(bindings[index]->GetControl().companion.Get())) {
            // For a name such as "Follower - Attack" the last separator is at 8, and the text from
            // 11 on, "Attack", becomes the label. Without a separator the search gives -1 as an
            // int and the label stays.
            const int separator = record.name.View().rfind(u" - ");
            if (separator >= 0)
                label->SetContent(record.name.Mid(separator + 3));
        }
        // The host is told where a drag begins and ends, so that it can treat the changes between
        // as one edit. A record without a parameter is unknown to the host and needs no gesture.
        bindings[index]->onGesture = [this, &record](bool begin) {
            if (record.parameter)
                begin ? plugin_.BeginParameterGesture(record.parameter->GetFirstIndex())
                      : plugin_.EndParameterGesture(record.parameter->GetFirstIndex());
        };
        // The automation goes out first. The rules run after every edit because the control may
        // show a record that also appears on another page.
        bindings[index]->onEdited = [this, &record] {
            if (record.parameter)
                record.parameter->SendAllAutomation();
            ApplyEnableRules();
        };
        bindings_.push_back(std::move(bindings[index]));
    }
    return container;
}

YCheckBox& YModulatorEditor::AddFlag(YControl& parent, const YString& id, const YString& caption,
                                     std::atomic<bool>& flag, const YString& help) {
    // The check box keeps a pointer to the entry's copy and the event a reference to the entry.
    // Both stay valid when the list grows, because each entry has its own allocation.
    auto& entry = *flags_.emplace_back(std::make_unique<Flag>(Flag{&flag, flag.load(), nullptr}));
    entry.box = &parent.AddLayout<YLayoutTop>().Create<YCheckBox>(id, TranslateString(caption), &entry.shown);
    entry.box->SetHelp(TranslateString(help));
    entry.box->changeEvent.Add(this, [this, &entry] {
        *entry.source = entry.shown;
        ApplyEnableRules();
    });
    return *entry.box;
}

void YModulatorEditor::BuildNormal(YControl& page) {
    page.SetHelp(TranslateString("<name>Normal</name> mode is a traditional low-frequency oscillator."));
    shape_ = &page.AddLayout<YLayoutTop>().Create<YSignalGeneratorEditor>("SignalGenerator", &modulator_.shape);
    shape_->SetCaption(TranslateString("Modulator shape"));
    shape_->SetControlType(YControlType::Panel);
    shape_->SetHelp(TranslateString("<name>Modulator shape</name> is the shape of the oscillator's wave."));

    auto& frequency = page.AddLayout<YLayoutTop>().Create<YPanel>("Frequency");
    frequencyPanel_ = &frequency;
    frequency.SetCaption(TranslateString("Frequency"));
    frequency.SetHelp(TranslateString("<name>Frequency</name> of the oscillator. It is available only while the "
                                      "synchronization to the host is off."));
    AddRecords(frequency, "FrequencyRecords", {&modulator_.records[YLFO::Frequency], 1});
    AddFlag(frequency, "High-speed", "High-speed", modulator_.highSpeed,
            "<name>High-speed</name> makes the modulator 10x faster.");
    frequency.AddLayout<YLayoutGrid>(2);
    // The selector edits this plain copy by pointer, so it is filled before the selector is
    // created.
    syncGroup_ = modulator_.phaseSyncGroup;
    auto& group =
        frequency.Create<YSelector>("PhaseSyncGroup", std::make_unique<YValueList>(&syncGroup_, kSyncGroupNames));
    group.SetHelp(TranslateString("<name>Sync group</name> keeps the phases of the modulators in the same group "
                                  "together."));
    group.changeEvent.Add(this, [this] { modulator_.phaseSyncGroup = syncGroup_; });
    frequency.AddLabeledControl(TranslateString("Sync group"), group);

    auto& sync = page.AddLayout<YLayoutTop>().Create<YPanel>("Sync");
    syncPanel_ = &sync;
    sync.SetCaption(TranslateString("Synchronization"), YCaptionType::Small);
    sync.SetHelp(TranslateString("<name>Synchronization</name> ties the oscillator's rate to the host's tempo."));
    // The switch of the synchronisation stands in the panel's caption.
    auto& syncSwitch = *bindings_.emplace_back(CreateCaptionSwitch(modulator_.syncEnabled, sync));
    if (!sync.GetOwnedObjects().empty())
        sync.GetOwnedObjects().back()->content = YContent(YStdIcon::Enable);
    // This binding was not made by AddRecords, so it gets the same gesture and automation handling
    // here by hand.
    syncSwitch.onGesture = [this](bool begin) {
        if (YAutomationAdapter* parameter = modulator_.syncEnabled.parameter)
            begin ? plugin_.BeginParameterGesture(parameter->GetFirstIndex())
                  : plugin_.EndParameterGesture(parameter->GetFirstIndex());
    };
    syncSwitch.onEdited = [this] {
        if (YAutomationAdapter* parameter = modulator_.syncEnabled.parameter)
            parameter->SendAllAutomation();
        ApplyEnableRules();
    };
    // These records are separate members and not an array, so each is passed as a span of one and
    // gets a container named after its own id.
    for (YParameterInfo* record : {&modulator_.syncLength, &modulator_.syncType, &modulator_.syncPhase})
        AddRecords(sync, record->id, {record, 1});

    // Trackers are used here whatever control mode the window was opened with.
    auto& reset = page.AddLayout<YLayoutTop>().Create<YMIDIResetProcessorEditor>(modulator_.GetMIDIReset(),
                                                                                 YValueControlKind::Tracker);
    reset.SetCaption(TranslateString("MIDI reset"), YCaptionType::Small);
}

// The same record is shown on the follower, envelope and pitch pages. An edit on one page reaches
// the other two when ApplyEnableRules refreshes the bindings.
void YModulatorEditor::AddSideChain(YControl& page) {
    // Only a plug-in with more than one channel can be given a side chain.
    if (plugin_.GetProcessedChannelCount() < 2)
        return;
    AddRecords(page, "SideChain", {&modulator_.records[YLFO::SideChain], 1}).SetHelp(TranslateString(kSideChainHelp));
}

void YModulatorEditor::BuildFollower(YControl& page) {
    page.SetHelp(TranslateString("<name>Follower</name> mode follows the level of the input."));
    AddSideChain(page);
    AddRecords(page, "FollowerRecords", {modulator_.follower.records.begin(), modulator_.follower.records.end()});
    auto& advanced = page.AddLayout<YLayoutTop>().Create<YPanel>("Advanced");
    advanced.SetCaption(TranslateString("Advanced"), YCaptionType::Small);
    advanced.AddLayout<YLayoutGrid>(2);
    // The setting is atomic and the switcher needs a plain int to point at, so it edits this copy
    // and the event stores the result.
    followerMode_ = int(modulator_.follower.mode.load());
    auto& mode = advanced.Create<YSwitcher>(
        "FollowerMode", std::make_unique<YValueEnum<YLFOFollowerMode>>(kLFOFollowerModes, &followerMode_));
    mode.changeEvent.Add(this, [this] { modulator_.follower.mode = YLFOFollowerMode(followerMode_); });
    advanced.AddLabeledControl(TranslateString("Mode"), mode);
    auto& detector =
        advanced.GetLastLayout()->Create<YButton>("Advanced", TranslateString("Advanced detector settings"));
    detector.SetHelp(TranslateString("<name>Advanced detector settings</name> set how the follower measures the level, "
                                     "and the shapes of its attack and release."));
    detector.clickEvent.Add(this, [this](auto&) { OpenDetectorSettings(); });
    AddFlag(advanced, "Maximize", "Maximize", modulator_.follower.maximize,
            "<name>Maximize</name> gives the detector full scale while the level reaches the threshold, and silence "
            "otherwise.");
    AddFlag(page, "Project", "Project onto the LFO shape", modulator_.follower.projection.enabled, kProjectHelp);
}

// Any earlier window is destroyed before the new one is made, so no two of them edit the same
// settings. The new one works on the follower's settings in place under the plug-in's state lock,
// and each change makes the modulator apply them.
void YModulatorEditor::OpenDetectorSettings() {
    detectorSettings_.reset();
    YLFOFollower& follower = modulator_.follower;
    detectorSettings_ = std::make_unique<YDynamicsProcessorAdvancedSettings>(
        this, follower.detector, follower.detectorSettings, follower.sideChain, plugin_.StateLock(),
        TranslateString("Advanced settings"), "AdvancedDetectorSettings");
    detectorSettings_->changeEvent.Add(this, [this] { modulator_.ApplyFollowerSettings(); });
    detectorSettings_->ShowNonModal(this);
}

void YModulatorEditor::BuildEnvelope(YControl& page) {
    page.SetHelp(TranslateString("<name>Envelope</name> mode plays an envelope from MIDI notes or from the input "
                                 "level."));
    AddSideChain(page);
    auto& trigger = page.AddLayout<YLayoutTop>().Create<YContainer>("Trigger");
    trigger.AddLayout<YLayoutGrid>(2);
    envelopeTrigger_ = int(modulator_.envelope.trigger.load());
    auto& mode = trigger.Create<YSwitcher>(
        "EnvelopeMode", std::make_unique<YValueEnum<YLFOEnvelopeMode>>(kLFOEnvelopeModes, &envelopeTrigger_));
    // The choice of trigger decides whether the threshold and RMS records can be edited, so the
    // rules must run at once and not at the next tick.
    mode.changeEvent.Add(this, [this] {
        modulator_.envelope.trigger = YLFOEnvelopeMode(envelopeTrigger_);
        ApplyEnableRules();
    });
    trigger.AddLabeledControl(TranslateString("Mode"), mode);
    // Kept so that ApplyEnableRules can repaint these controls when the trigger changes.
    envelopeLevels_ =
        &AddRecords(page, "EnvelopeRecords", {modulator_.envelope.records.begin(), modulator_.envelope.records.end()});
    AddFlag(page, "Project", "Project onto the LFO shape", modulator_.envelope.projection.enabled, kProjectHelp);
    adsr_ = &page.AddLayout<YLayoutTop>().Create<YADSREditor>("Envelope.ADSR", &modulator_.envelope.adsr);
    adsr_->SetCaption(TranslateString("Shape"), YCaptionType::Small);
    // An envelope edit reaches the host as one complete gesture: it lives until the end of the
    // block and so encloses the automation. Without a parameter for the envelope nothing is sent.
    adsr_->changeEvent.Add(this, [this] {
        if (YAutomationAdapter* parameter = modulator_.GetADSRParameter()) {
            const YParameterGesture gesture(plugin_, parameter->GetFirstIndex());
            parameter->SendAllAutomation();
        }
    });
}

void YModulatorEditor::BuildRandom(YControl& page) {
    page.SetHelp(TranslateString("<name>Random</name> mode follows a pseudo-random curve."));
    AddRecords(page, "RandomRecords", {modulator_.randomizer.records.begin(), modulator_.randomizer.records.end()});
    AddFlag(page, "Project", "Project onto the LFO shape", modulator_.randomizer.projection.enabled, kProjectHelp);
}

void YModulatorEditor::BuildPitch(YControl& page) {
    page.SetHelp(TranslateString("<name>Pitch</name> mode detects the pitch of the input."));
    AddSideChain(page);
    AddRecords(page, "PitchRecords", {modulator_.pitch.records.begin(), modulator_.pitch.records.end()});
    AddFlag(page, "AutoTuneEnable", "Auto-tune", modulator_.pitch.autoTune,
            "<name>Auto-tune</name> pulls the detected pitch to the nearest note, as an automatic tuner would. The "
            "audio itself is unchanged.");
}

// Derives what can be edited from the modulator's present state and not from the controls, so it
// can be called after any edit, load or tick. Frequency and synchronization exclude each other:
// with the synchronization on, the frequency panel's children are disabled and the other panel's
// are enabled.
void YModulatorEditor::ApplyEnableRules() {
    const bool synchronised = modulator_.syncEnabled.IsOn();
    frequencyPanel_->childrenEnabled = !synchronised;
    syncPanel_->childrenEnabled = synchronised;
    // The two thresholds and the RMS length matter only when the input level triggers the
    // envelope.
    const bool audio = modulator_.envelope.trigger == YLFOEnvelopeMode::Audio;
    for (const int record : {YLFOEnvelope::ThresholdOn, YLFOEnvelope::ThresholdOff, YLFOEnvelope::RMSLength})
        modulator_.envelope.records[record].SetEnabled(audio);
    // This comes after the records are switched, so that the controls pick up the new state.
    for (const auto& binding : bindings_)
        binding->Refresh();
    frequencyPanel_->Invalidate();
    syncPanel_->Invalidate();
    envelopeLevels_->Invalidate();
}

// Carries values from the modulator to the window and never the other way. The target list, the
// shape and the envelope are not read again here; RefreshAll does that.
void YModulatorEditor::Refresh() {
    for (const auto& flag : flags_)
        if (std::exchange(flag->shown, flag->source->load()) != flag->shown)
            flag->box->Invalidate();
    automationRead_ = modulator_.automationRead;
    automationWrite_ = modulator_.automationWrite;
    restoreWhenDisabled_ = modulator_.restoreWhenDisabled;
    syncGroup_ = modulator_.phaseSyncGroup;
    followerMode_ = int(modulator_.follower.mode.load());
    envelopeTrigger_ = int(modulator_.envelope.trigger.load());
    // The exchange stores the present mode and compares the former one with it, so the tabs are
    // repainted only when the mode has changed.
    if (std::exchange(mode_, int(modulator_.GetMode())) != int(modulator_.GetMode()))
        modes_->Invalidate();
    UpdateCaptionBar();
    ApplyEnableRules();
}

// Used after a load, when the number of targets may differ as well. The rows are rebuilt first and
// the layout is updated last, when the new contents are in place.
void YModulatorEditor::RefreshAll() {
    targets_->Rebuild();
    shape_->Refresh();
    adsr_->Refresh();
    Refresh();
    UpdateLayout();
}

void YModulatorEditor::OnTimer() {
    Refresh();
}

// Gives the panel the modulator's own list and not a copy. Changes still go through the modulator
// by way of the three methods below.
YParameterLinkList& YModulatorEditor::GetLinks() {
    return modulator_.targets;
}

void YModulatorEditor::ChooseTarget(int link, int parameter) {
    modulator_.ChooseTarget(link, parameter);
}

int YModulatorEditor::AddTarget(int after, int parameter) {
    return modulator_.AddTarget(after, parameter);
}

bool YModulatorEditor::DeleteTarget(int link) {
    return modulator_.DeleteTarget(link);
}

// The targets go along here, unlike in the snapshot that OnRandom takes.
void YModulatorEditor::OnCopy() {
    YXMLItem item(kClipboardRoot);
    modulator_.SaveSettings(item, YLFO::Targets::Included);
    YClipboard::CopyXML(kClipboardFormat, item);
}

// The clipboard is read into a separate item, and the modulator is loaded only after that has
// succeeded.
void YModulatorEditor::OnPaste() {
    YXMLItem item;
    // What the clipboard holds came from elsewhere: a failure leaves the modulator as it was.
    if (!RunShowingErrors(this, "YModulatorEditor::OnPaste", [&] { YClipboard::PasteXML(kClipboardFormat, item); }))
        return;
    modulator_.LoadSettings(item, YLFO::Targets::Included);
    RefreshAll();
}

// There is one level of undo. After two randomizations, Shift brings back the result of the first,
// and a second Shift does nothing. Both directions leave out the targets, so the assigned
// parameters stay as they are.
void YModulatorEditor::OnRandom(bool undo) {
    if (undo) {
        // The snapshot is used up by the undo, so it cannot be applied again over later edits.
        if (!std::exchange(undoAvailable_, false))
            return;
        modulator_.LoadSettings(undo_, YLFO::Targets::Excluded);
    } else {
        // The snapshot has to be complete before the settings are randomized below.
        undo_ = YXMLItem(kClipboardRoot);
        modulator_.SaveSettings(undo_, YLFO::Targets::Excluded);
        undoAvailable_ = true;
        modulator_.presets.RandomizeWithPresets();
    }
    RefreshAll();
}
