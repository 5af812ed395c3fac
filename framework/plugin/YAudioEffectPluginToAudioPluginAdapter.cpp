/*
 * Runs an effect as a plug-in: builds its host parameters and optional features, feeds it audio in
 * sub-blocks, and relays edits between effect, host and editor. What happens while audio or MIDI
 * is processed reaches the editor through atomics: notices gather as bits, MIDI activity as one
 * packed number, and ProcessUpdate takes and clears both on the GUI thread. Preset steps asked for
 * by triggers run in ProcessUpdate while a view is open and on the preset step worker otherwise.
 * StateLock guards MIDI handling, the rebuilding of dynamic parameters and the learning of links.
 */
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"

#include "base/YException.h"
#include "base/module/YConfiguration.h"
#include "base/threads/YRealtimeScope.h"
#include "plugin/YModulatorBank.h"
#include "plugin/YPluginView.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugin/effect/YPluginHost.h"
#include "plugin/frame/YPluginMeters.h"
#include "plugin/midi/YMIDIControllers.h"
#include "plugin/midi/YMIDISource.h"
#include "plugin/midi/YPresetTriggers.h"
#include "plugin/multiparameters/YMultiParameter.h"
#include "plugin/parameters/YParameterFactory.h"
#include "presets/YPresetManager.h"

#include <algorithm>
#include <cmath>

using Adapter = YAudioEffectPluginToAudioPluginAdapter;

namespace {

constexpr int kActivityChannelUnit = 256;

// The channel is raised by one so that channel 0 with number 0 still differs from 0, which means
// no activity. Channel 2 with note 60 gives 3 * 256 + 60 = 828. The number must stay below 256 to
// unpack again.
int PackActivity(const YMIDIStamp& stamp, int number) {
    return (stamp.channel + 1) * kActivityChannelUnit + number;
}

} // namespace

Adapter::YAudioEffectPluginToAudioPluginAdapter() = default;

Adapter::~YAudioEffectPluginToAudioPluginAdapter() {
    StopPresetSteps();
}

// With a view open, a pending step is left to ProcessUpdate, and only a step already on the worker
// is waited for. The worker exists only together with the triggers, so testing it covers both
// pointers.
void Adapter::WaitForPresetStep() {
    if (!presetStepWorker_)
        return;
    if (!HasView() && presetTriggers_->HasStep())
        presetStepWorker_->AskAndWait(presetStepJob_);
    else
        presetStepWorker_->Wait(presetStepJob_);
}

// Dropping the worker turns later calls of this method, WaitForPresetStep and BeforeBlock into
// no-ops, so the destructor may repeat the call of a derived class.
void Adapter::StopPresetSteps() {
    if (presetStepWorker_)
        presetStepWorker_->Remove(presetStepJob_);
    presetStepWorker_.reset();
}

void Adapter::Initialize(const YString& name, YPluginInterfaceFunction effectFunction,
                         const YPluginFeatures& features) {
    if (YPluginSystem::CreatePlugin(effectFunction, effectHost_) != YPluginSystem::Result::Created)
        throw YException("Error creating plugin.");
    productName = name;
    features_ = features;
    effect_ = &effectHost_->GetPluginObject();
    // The effect works on this adapter's own lock and block state, so both must outlive it.
    effect_->ShareState(StateLock(), blockState_);
    effectHost_->onMessage = [this](YHostMessage message, int argument) { OnEffectMessage(message, argument); };

    const YPluginDescription& description = effect_->Description();
    const bool surround = features.surround && IsSurroundEnabled();
    SetChannelLayout(YChannelLayout::BuildChannelNames(description.traits.inputBusCount, surround));
    SetFollowsHostTransport(description.traits.usesTransport || features.createModulators);
    if (description.midiProcessor)
        AddChild(*description.midiProcessor);
    if (features.meters)
        meters_ = std::make_unique<YPluginMeters>();

    // The index is rebuilt once the effect's parameters and the extra ones all exist. The preset
    // manager follows, and is therefore already the preset source when default settings are
    // loaded.
    CreateEffectParameters(YParameterTables::Fixed);
    CreateEffectParameters(YParameterTables::Dynamic);
    CreateExtraParameters();
    RebuildParameterIndex();
    CreatePresetManager();

    const bool hasDefaultSettings = features.defaultSettings && LoadDefaultSettings();
    if (!hasDefaultSettings)
        InitProcessing();
    // The current active preset is applied only when no default settings were loaded, as it would
    // replace them.
    if (features.activePresets)
        LoadActivePresets(!hasDefaultSettings);
}

void Adapter::CreateEffectParameters(YParameterTables tables) {
    CreateParameters(Parameters(), *effect_, tables, [this](int recordIndex) {
        if (view_)
            view_->RefreshParameter(recordIndex);
    });
}

void Adapter::CreateExtraParameters() {
    if (features_.createModulators)
        modulators_ = features_.createModulators(*this);
    if (features_.multiParameters) {
        multiParameters_ = std::make_unique<YMultiParameters>(*this);
        for (YMultiParameter& multiParameter : *multiParameters_)
            multiParameter.Publish();
    }
    if (features_.controllers) {
        controllers_ = std::make_unique<YMIDIControllers>(*this);
        controllers_->Publish();
        AddChild(*controllers_);
    }
    if (features_.presetTriggers) {
        presetTriggers_ = std::make_unique<YPresetTriggers>();
        presetTriggers_->Publish(*this);
        AddChild(*presetTriggers_);
        // The job needs its function before it is added to the worker, which may call it from
        // another thread.
        presetStepJob_.run = [this] {
            const WorkerScope worker(*this);
            RunPresetStep();
        };
        presetStepWorker_ = YPresetStepWorker::Get();
        presetStepWorker_->Add(presetStepJob_);
    }
}

// Gives an empty span for a product without multiparameters, so callers can loop without a test.
std::span<YMultiParameter> Adapter::AllMultiParameters() const {
    return multiParameters_ ? std::span(multiParameters_->begin(), multiParameters_->end())
                            : std::span<YMultiParameter>();
}

// Fixed and dynamic records share one numbering, the fixed ones first: with 10 fixed records,
// index 12 is dynamic record 2. A negative index turns into a huge unsigned value, fails both
// range tests and gives null.
YParameterInfo* Adapter::FindRecord(int index) const {
    const YPluginDescription& description = effect_->Description();
    if (size_t(index) < description.records.size())
        return &description.records[index];
    const size_t dynamicIndex = size_t(index) - description.records.size();
    return dynamicIndex < description.dynamicRecords.size() ? description.dynamicRecords[dynamicIndex] : nullptr;
}

void Adapter::OnEffectMessage(YHostMessage message, int argument) {
    NoteParametersTouched();
    switch (message) {
    case YHostMessage::SettingsChanged: break;
    case YHostMessage::ParameterEdited:
        // An edited record with a host parameter is passed on as automation. One without falls
        // through, and the whole view is refreshed instead.
        if (const YParameterInfo* record = FindRecord(argument); record && record->parameter) {
            record->parameter->NeedUpdateEditor();
            record->parameter->SendAllAutomation();
            break;
        }
        [[fallthrough]];
    case YHostMessage::RefreshParameters:
    case YHostMessage::RepaintEditor: Post(ParametersStale); break;
    case YHostMessage::DropTemporaryParameters: RebuildDynamicParameters(false); break;
    // After the rebuild it goes on to mark every adapter's editor for an update, which also
    // happens when the effect has no dynamic parameters and the rebuild returns at once.
    case YHostMessage::ParameterSetChanged: RebuildDynamicParameters(true); [[fallthrough]];
    case YHostMessage::ParameterStateChanged:
        for (AutomationAdapter* adapter : Parameters().GetAdapters())
            adapter->NeedUpdateEditor();
        break;
    }
}

void Adapter::RebuildDynamicParameters(bool recreate) {
    if (!effect_->Description().traits.hasDynamicParameters)
        return;
    YMutexLocker locker(StateLock());
    // Under the lock, notes are ended first, then the adapters are destroyed and the records'
    // pointers to them cleared, since FindRecord's callers test that pointer before they use it.
    ProcessAllNotesOff({});
    Parameters().DestroyTemporaryAutomationAdapters();
    for (YParameterInfo* record : effect_->Description().dynamicRecords)
        record->parameter = nullptr;
    if (recreate)
        CreateEffectParameters(YParameterTables::Dynamic);
    // The index must match the new set of parameters before modulators, multiparameters and
    // controllers resolve their links. When parameters are only dropped, the links are left
    // unresolved.
    RebuildParameterIndex();
    if (!recreate)
        return;
    if (modulators_)
        modulators_->ResolveLinks();
    for (YMultiParameter& multiParameter : AllMultiParameters())
        multiParameter.links.ResolveLinks();
    if (controllers_)
        controllers_->Resolve();
}

void Adapter::InitProcessing_LockedPart() {
    const YChannelMode mode = options.channelMode;
    const double rate = GetProcessingRate();
    // Relies on the modes from Mid to MidSide being consecutive in the enumeration. It is set
    // before Prepare, so the effect can already read it there.
    blockState_.midSide = mode >= YChannelMode::Mid && mode <= YChannelMode::MidSide;
    effect_->Prepare(GetProcessedChannelCount(), rate);
    if (modulators_)
        modulators_->InitProcessing(rate);
    if (controllers_)
        controllers_->ForgetHeldNotes();
    if (meters_)
        meters_->SetUp(rate);
    // The GUI's share of the preparation waits for the next ProcessUpdate with a view.
    Post(Reinitialized);
}

int Adapter::GetLatency() const {
    return effect_->GetLatency();
}

int Adapter::GetTailHint() const {
    return effect_->GetTailSize();
}

// Only leaves a request; Process carries it out through ApplyPendingUpdate just before the effect
// runs.
void Adapter::ParametersChanged() {
    effect_->RequestUpdate();
}

void Adapter::BeforeBlock() {
    // Without an editor there is no GUI thread to leave a step to, and the audio thread must not read the presets file.
    if (HasView() || !presetStepWorker_ || !presetTriggers_->HasStep())
        return;
    // A render without a deadline takes the step before this block, as it does at every run.
    if (YRealtimeScope::IsActive())
        presetStepWorker_->Ask(presetStepJob_);
    else
        presetStepWorker_->AskAndWait(presetStepJob_);
}

// Taking the step uses it up, so without a preset source it is lost rather than kept. The source
// is read once into a local, as another thread may replace it between the test and the call.
void Adapter::RunPresetStep() {
    const int step = presetTriggers_ ? presetTriggers_->TakeStep() : 0;
    if (YPresetSource* presets = presets_; step != 0 && presets)
        GuardEntry("YAudioEffectPluginToAudioPluginAdapter::RunPresetStep", [&] { presets->LoadRelativePreset(step); });
}

// Sub-blocks are shortened only while something moves. With a maximum length of 1024 and a step of
// 32, a modulated block is cut to 32 samples and a still one to 1024. A step setting of 0 or less
// counts as 256, and an effect's maximum below 1 counts as 1.
Adapter::SubBlockLimits Adapter::PreProcess() {
    bool modulated = modulators_ && modulators_->BeginBlock();
    for (YMultiParameter& multiParameter : AllMultiParameters())
        modulated |= multiParameter.IsAnimating();

    const int requested = maxLFOBlockSize, step = requested > 0 ? requested : kStoredLFOBlockSize;
    const int longest = std::max(effect_->Description().traits.maximumBlockLength, 1);
    return {modulated ? std::min(longest, step) : longest, step};
}

void Adapter::Process(const float* const* inputs, float* const* outputs, int count) {
    const int channelCount = GetProcessedChannelCount();
    const YTransport time = FollowsHostTransport() ? GetTransport() : YTransport();
    // Modulators and gliding multiparameters move first, so that an update they request is applied
    // below and heard in this same sub-block. The glide advances in seconds: 32 samples at 44.1
    // kHz are about 0.73 ms.
    if (modulators_)
        modulators_->Process(time, inputs, count, channelCount);
    for (YMultiParameter& multiParameter : AllMultiParameters())
        if (multiParameter.IsAnimating())
            multiParameter.Advance(count / GetProcessingRate());

    effect_->ApplyPendingUpdate();
    effect_->Process(time, inputs, outputs, count);

    if (!meters_ || !HasView())
        return;
    const YEffectTraits& traits = effect_->Description().traits;
    for (int c = 0; c < channelCount; ++c) {
        meters_->input.AddBlock(c, inputs[c], count);
        meters_->output.AddBlock(c, outputs[c], count);
        // The second bus starts at kMaxChannels in the input array, however many channels are in
        // use.
        if (traits.inputBusCount == 2)
            meters_->sideChain.AddBlock(c, inputs[kMaxChannels + c], count);
        if (traits.reportsGainReduction)
            meters_->gainReduction.AddValue(c, blockState_.gainReduction[c], count);
    }
}

// Returns the gain reduction to 1 once the block is done, so that a value from this block does not
// carry over into the next.
void Adapter::PostProcess() {
    blockState_.gainReduction.fill(1);
}

// Each activity variable holds just the latest event; earlier ones that ProcessUpdate has not
// fetched are overwritten. A note reports twice, as a velocity source and as its note number.
void Adapter::ProcessNote(const YNoteEvent& event) {
    YMutexLocker locker(StateLock());
    YAudioPlugin::ProcessNote(event);
    midiActivity_ = PackActivity(event, YMIDISource::VelocityOn);
    noteActivity_ = PackActivity(event, event.note);
}

void Adapter::ProcessAftertouch(const YMIDIStamp& stamp, int note, double value) {
    YMutexLocker locker(StateLock());
    YAudioPlugin::ProcessAftertouch(stamp, note, value);
    midiActivity_ = PackActivity(stamp, YMIDISource::Aftertouch);
}

void Adapter::ProcessPitchBend(const YMIDIStamp& stamp, double value) {
    YMutexLocker locker(StateLock());
    YAudioPlugin::ProcessPitchBend(stamp, value);
    midiActivity_ = PackActivity(stamp, YMIDISource::PitchBend);
}

bool Adapter::ProcessMIDIController(const YMIDIStamp& stamp, int controller, double value) {
    // Numbers outside the range of sources are refused before the lock is taken, and neither reach
    // the base class nor show as activity.
    if (controller < 0 || controller >= YMIDISource::Count)
        return false;
    YMutexLocker locker(StateLock());
    YAudioPlugin::ProcessMIDIController(stamp, controller, value);
    midiActivity_ = PackActivity(stamp, controller);
    return true;
}

void Adapter::SendAutomationToHost(int index, double value) {
    // The host is told before the lock is taken here, so this method does not hold it during that
    // call.
    YAudioPlugin::SendAutomationToHost(index, value);
    YMutexLocker locker(StateLock());
    if (modulators_)
        modulators_->Learn(index, value);
    // A multiparameter skips its own index, or moving it while it learns would link it to itself.
    for (YMultiParameter& multiParameter : AllMultiParameters())
        if (index != multiParameter.value.parameter->GetFirstIndex())
            multiParameter.links.Learn(index, value);
}

void Adapter::SetView(YPluginView* view) {
    view_ = view;
    blockState_.displaysActive = view != nullptr;
    // Notices stay, as the editor may have been built before them. Old messages must not be learned.
    midiActivity_ = noteActivity_ = 0;
}

void Adapter::ProcessUpdate() {
    if (!view_)
        return;
    GuardEntry("YAudioEffectPluginToAudioPluginAdapter::ProcessUpdate", [&] {
        // The step runs before the notices are fetched, so the settings it loads are shown in this
        // same call.
        RunPresetStep();
        // Reads and clears in one operation, so a notice posted meanwhile is kept for the next
        // call.
        const unsigned notices = notices_.exchange(0);
        if (notices & SettingsLoaded)
            view_->ActualiseAfterLoading();
        if (notices & Reinitialized) {
            effectHost_->Send(YEffectCommand::InitProcessingGUI);
            view_->InitProcessingGUI();
        }
        if (notices & (ParametersStale | SettingsLoaded))
            view_->RefreshParameter(-1);
        Parameters().UpdateEditors();
        // Undoes PackActivity: 828 gives channel 3 and number 60, so the view receives channels
        // counted from 1.
        if (const int activity = midiActivity_.exchange(0))
            view_->OnMIDIActivity(activity / kActivityChannelUnit, activity % kActivityChannelUnit);
        if (const int activity = noteActivity_.exchange(0))
            view_->OnNoteActivity(activity / kActivityChannelUnit, activity % kActivityChannelUnit);
        effectHost_->Send(YEffectCommand::ProcessUpdate);
    });
}

void Adapter::OnParameterEdited(int recordIndex) {
    NoteParametersTouched();
    effectHost_->Send(YEffectCommand::ParameterChanged, YPluginCallData::Of(recordIndex));
    if (const YParameterInfo* record = FindRecord(recordIndex); record && record->parameter)
        record->parameter->SendAllAutomation();
}

// The range is half-open: a first index of 12 and two parameters give {12, 14}. An unknown record
// gives {0, 0}, over which the gesture loops do nothing.
std::pair<int, int> Adapter::FindRecordParameters(int recordIndex) const {
    const YParameterInfo* record = FindRecord(recordIndex);
    if (!record || !record->parameter)
        return {0, 0};
    const int first = record->parameter->GetFirstIndex();
    return {first, first + record->parameter->GetParameterCount()};
}

void Adapter::BeginRecordGesture(int recordIndex) {
    for (auto [index, end] = FindRecordParameters(recordIndex); index < end; ++index)
        BeginParameterGesture(index);
}

void Adapter::EndRecordGesture(int recordIndex) {
    for (auto [index, end] = FindRecordParameters(recordIndex); index < end; ++index)
        EndParameterGesture(index);
}

bool Adapter::ApplyMeasuredGain(double ratio) {
    const auto records = effect_->Description().records;
    const auto gain = std::ranges::find_if(records, [](auto& r) { return r.Has(YParameterFlag::OutputLevel); });
    if (gain == records.end())
        return false;
    // The ratio is 0 when no audio has been measured.
    if (ratio > 0) {
        gain->Set(gain->Setting() + 20 * std::log10(ratio));
        // Only fixed records are searched, so the position found is also the index that FindRecord
        // expects. The view is not told by this call and needs the notice that follows.
        OnParameterEdited(int(gain - records.begin()));
        Post(ParametersStale);
    }
    return true;
}
