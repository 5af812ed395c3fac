/*
 * Turns MIDI events into parameter changes through two tables, one of controllers and one of note
 * controllers. Velocity, aftertouch, pitch bend and controller messages meet in
 * `ProcessControllers`, while pitch and key switches go through `ProcessNoteController`, which
 * leaves the last note in `lastNote_` for later bends. An assignment keeps its target's name and
 * caches the index, so `Resolve` must run when the parameter indices change.
 * `AttachMIDIController` and `InitDefaultMultiParameterAssignments` edit the controller table
 * under the plug-in's state lock.
 */
#include "plugin/midi/YMIDIControllers.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "plugin/YAudioPlugin.h"
#include "plugin/midi/YMIDISource.h"
#include "plugin/multiparameters/YMultiParameter.h"
#include "plugin/parameters/YRecordParameter.h"

#include <algorithm>
#include <cmath>

using namespace YParameters;

namespace {

constexpr int kSourceKey = 73;

// Random settings are about the sound; they leave the user's assignments alone.
constexpr YParameterSpec SwitchRow(const char* name) {
    return {.name = name, .range = Switch(false), .flags = NotRandomized};
}
constexpr YParameterSpec PositionRow(const char* name, double defaultValue) {
    return {
        .name = name, .range = Continuous(0, 1, defaultValue), .readout = PercentTextCallback, .flags = NotRandomized};
}

/// Only enabled assignments are stored. Loading disables the others, and keeps their settings.
template <class Assignments>
void StoreTable(const YStoreContext& context, const YString& key, Assignments& table, const YAudioPlugin& plugin) {
    const YStoreContext list = context.ChildOrEmpty(key + u's');
    for (int i = 0; auto& assignment : table) {
        const YString name = key + FormatInteger(i++);
        if (context.IsStoring()) {
            // Whatever an earlier store left under this name goes first, so a disabled assignment
            // leaves no item behind.
            list.GetItem().RemoveChildrenNamed(name);
            if (!assignment.enabled.IsOn())
                continue;
        }
        if (auto child = list.Child(name)) {
            assignment.enabled.StoreAs(*child, "Enabled", false);
            // The target is stored by name; on loading, `SetTarget` looks its index up afresh.
            YString target = child->IsStoring() ? assignment.parameterName : YString();
            child->Store("ParameterName", target);
            if (child->IsLoading())
                assignment.SetTarget(plugin, target);
            assignment.Store(*child);
        } else {
            assignment.enabled.Set(false);
        }
    }
}

void PublishRecords(YAudioPlugin& plugin, const YString& idPrefix, const YString& namePrefix,
                    std::initializer_list<YParameterInfo*> records) {
    for (YParameterInfo* record : records) {
        // The prefix is written into the record itself, giving "Controller 1 MaxValue", so
        // publishing a record twice would prefix it twice.
        record->name = namePrefix + u' ' + record->name;
        CreateCustomParameter(plugin, *record, idPrefix, kSourceKey);
    }
}

void SetFullInterval(YControllerAssignment& assignment, const YAudioPlugin& plugin, const YString& parameterId) {
    assignment.SetTarget(plugin, parameterId);
    assignment.value.Set(0);
    assignment.maxValue.Set(1);
    assignment.rangeMode = YRangeMode::Interval;
}

} // namespace

YMIDIAssignment::YMIDIAssignment()
    : enabled(SwitchRow("Enabled")), value(PositionRow("Value", 0)), maxValue(PositionRow("MaxValue", 1)) {}

void YMIDIAssignment::SetTarget(const YAudioPlugin& plugin, const YString& id) {
    // The name is kept whatever the lookup finds, so that `Resolve` can repeat it.
    parameterName = id;
    parameterIndex = plugin.FindParameterIndexByName(id);
}

bool YMIDIAssignment::Listens(int messageChannel) const {
    return enabled.IsOn() && YMIDISource::ChannelMatches(channel, messageChannel);
}

YControllerAssignment::YControllerAssignment() : range(PositionRow("Range", 1)), invert(SwitchRow("Invert")) {}

void YControllerAssignment::Store(YStoreContext& context) {
    value.StoreAs(context, "Value", 0);
    maxValue.StoreAs(context, "MaxValue", 0);
    range.StoreAs(context, "Range", 1);
    context.StoreClamped("Channel", channel, 0, 0, YMIDIProcessor::kChannelCount);
    context.StoreClamped("Controller", controller, 1, 0, YMIDISource::Count - 1);
    StoreRangeMode(context, rangeMode, YRangeMode::UpOnly);
    invert.StoreAs(context, "Invert", false);
}

void YNoteControllerAssignment::Store(YStoreContext& context) {
    using enum YNoteControllerMode;
    if (!context.StoreEnum("Mode", mode, kNoteControllerModes))
        mode = Logarithmic;
    // A `Logarithmic` flag is read on loading alone, and where present it overrides `Mode`: true
    // gives Logarithmic, false gives Linear.
    if (bool logarithmic = false; context.IsLoading() && context.Store("Logarithmic", logarithmic))
        mode = logarithmic ? Logarithmic : Linear;
    context.StoreClamped("Channel", channel, 0, 0, YMIDIProcessor::kChannelCount);
    context.StoreClamped("Note", note, 48, 0, YMIDIProcessor::kNoteCount - 1);
    value.StoreAs(context, "Value", 0);
    maxValue.StoreAs(context, "MaxValue", 1);
}

// Places the note's frequency between 20 Hz and 20 kHz, and that fraction between `value` and
// `maxValue`. With those at 0 and 1, note 57 without bend gives about 0.447 on the logarithmic
// scale, and 420 / 19980, about 0.021, on the linear one. A `maxValue` below `value` reverses the
// direction.
double YNoteControllerAssignment::NotePosition(int playedNote, double bend) const {
    // Note 57 is 440 Hz here, an octave above the usual tuning.
    const double frequency = 440 * std::exp2((playedNote + bend - 57) / 12);
    const double fraction = mode == YNoteControllerMode::Logarithmic
                                ? (std::log10(frequency) - kLog20Hz) / (kLog20kHz - kLog20Hz)
                                : (frequency - 20) / (20000 - 20);
    return value.Value() + fraction * (maxValue.Value() - value.Value());
}

void YMIDIControllers::Publish() {
    // Published numbers start at 1, whereas `StoreTable` counts from 0, so "Controller 1" is
    // stored as "Controller0".
    for (int number = 1; auto& c : controllers)
        PublishRecords(plugin_, u"MIDI controllers"_y, u"Controller "_y + FormatInteger(number++),
                       {&c.enabled, &c.value, &c.maxValue, &c.range, &c.invert});
    for (int number = 1; auto& c : noteControllers)
        PublishRecords(plugin_, u"MIDI note controllers"_y, u"Note controller "_y + FormatInteger(number++),
                       {&c.enabled, &c.value, &c.maxValue});
}

void YMIDIControllers::Store(YStoreContext& context) {
    StoreTable(context, u"Controller"_y, controllers, plugin_);
    StoreTable(context, u"NoteController"_y, noteControllers, plugin_);
}

void YMIDIControllers::Resolve() {
    for (auto& assignment : controllers)
        assignment.SetTarget(plugin_, assignment.parameterName);
    for (auto& assignment : noteControllers)
        assignment.SetTarget(plugin_, assignment.parameterName);
}

int YMIDIControllers::AttachMIDIController(const YString& parameterId) {
    YMutexLocker locker(plugin_.StateLock());
    // If the table was off, its old assignments are disabled as it goes live, so that attaching
    // one parameter doesn't revive the rest.
    if (!controllersEnabled.exchange(true))
        for (auto& assignment : controllers)
            assignment.enabled.Set(false);

    auto chosen = std::ranges::find(controllers, parameterId, &YControllerAssignment::parameterName);
    if (chosen == controllers.end()) {
        chosen = std::ranges::find_if(controllers, [](const auto& assignment) { return !assignment.enabled.IsOn(); });
        if (chosen == controllers.end())
            throw YException(TranslateString("Sorry, all controllers are already in use."));
        SetFullInterval(*chosen, plugin_, parameterId);
        chosen->channel = 0;
        chosen->controller = 1;
        chosen->invert.Set(false);
        // Switched on last, once the target, interval and source are in place, because `Listens`
        // turns down a disabled assignment.
        chosen->enabled.Set(true);
    }
    return int(chosen - controllers.begin());
}

void YMIDIControllers::InitDefaultMultiParameterAssignments(YMultiParameters& multiParameters) {
    constexpr int kFirstFreeController = 21;
    YMutexLocker locker(plugin_.StateLock());
    // An enabled assignment is left as it is, and those filled here are not switched on.
    if (!controllers[0].enabled.IsOn())
        SetFullInterval(controllers[0], plugin_, multiParameters[0].value.name);
    int named = 0;
    for (const YMultiParameter& multiParameter : multiParameters) {
        if (multiParameter.name.IsEmpty())
            continue;
        // Entry 0 serves the first multiparameter, so the named ones start at entry 1. The third
        // named one gets entry 3 and controller 23, even if an earlier entry was in use, since
        // `named` counts on regardless. The table must have at least one entry more than there are
        // named multiparameters.
        if (auto& assignment = controllers[named + 1]; !assignment.enabled.IsOn()) {
            SetFullInterval(assignment, plugin_, multiParameter.value.name);
            assignment.controller = kFirstFreeController + named;
        }
        ++named;
    }
}

void YMIDIControllers::ProcessControllers(int channel, int source, double value, int alsoSource) {
    if (!controllersEnabled)
        return;
    // Several assignments may share a source, and each match sets its own target. The incoming 0
    // to 1 is spread over -1 to 1, so 0.5 becomes 0, the centre.
    for (const auto& c : controllers)
        if ((c.controller == source || c.controller == alsoSource) && c.Listens(channel))
            plugin_.SetParameter(c.parameterIndex,
                                 MapControllerPosition(2 * value - 1, c.value.Value(), c.maxValue.Value(),
                                                       c.range.Value(), c.rangeMode, c.invert.IsOn()));
}

void YMIDIControllers::ProcessNote(const YNoteEvent& event) {
    // A release passes -1 as the second source. Loaded controller numbers are clamped to 0 or
    // more, so it matches none of them.
    ProcessControllers(event.channel, YMIDISource::VelocityOnAndOff, event.velocity,
                       event.on ? YMIDISource::VelocityOn : -1);
    // Notes go uncounted while note controllers are off. A key pressed then and released later
    // would take the count below zero, hence the lower limit.
    if (!noteControllersEnabled)
        return;
    // A key released under the pedal is reported again when the pedal comes up.
    if (event.on || !event.sustained)
        heldNotes_ = std::max(heldNotes_ + (event.on ? 1 : -1), 0);
    for (const auto& assignment : noteControllers)
        if (assignment.Listens(event.channel))
            ProcessNoteController(assignment, event);
}

void YMIDIControllers::ProcessNoteController(const YNoteControllerAssignment& assignment, const YNoteEvent& event) {
    using enum YNoteControllerMode;
    const int target = assignment.parameterIndex;
    if (assignment.FollowsPitch()) {
        if (event.on) {
            lastNote_ = event.note;
            plugin_.SetParameter(target, assignment.NotePosition(event.note, GetPitchBend()));
        }
        return;
    }
    const bool allOctaves = assignment.mode == OnOffAllOctaves || assignment.mode == SwitchAllOctaves;
    const bool toggles = assignment.mode == Switch || assignment.mode == SwitchAllOctaves;
    const int distance = event.note - assignment.note;
    // With an assigned note of 48, note 36 is at distance -12 and matches in the all-octaves
    // modes, while note 50 leaves 2 and doesn't. The toggling modes act on the press alone, or the
    // release would undo it.
    if ((allOctaves ? distance % 12 : distance) != 0 || (toggles && !event.on))
        return;
    // A toggle goes by the parameter's present value, not by a state of its own, so it takes
    // account of changes made elsewhere.
    const bool high = toggles ? plugin_.GetParameter(target) < 0.5 : event.on;
    plugin_.SetParameter(target, (high ? assignment.maxValue : assignment.value).Value());
}

void YMIDIControllers::ProcessAftertouch(const YMIDIStamp& stamp, int, double value) {
    ProcessControllers(stamp.channel, YMIDISource::Aftertouch, value);
}

void YMIDIControllers::ProcessPitchBend(const YMIDIStamp& stamp, double value) {
    YMIDIProcessorBase::ProcessPitchBend(stamp, value);
    // A bend of -1 to 1 becomes 0 to 1, the scale that `ProcessControllers` takes, with the centre
    // at 0.5.
    ProcessControllers(stamp.channel, YMIDISource::PitchBend, (value + 1) / 2);
    if (!noteControllersEnabled || heldNotes_ == 0)
        return;
    // The bend is added to the note number, so a full bend moves the pitch by one semitone.
    for (const auto& assignment : noteControllers)
        if (assignment.FollowsPitch() && assignment.Listens(stamp.channel))
            plugin_.SetParameter(assignment.parameterIndex, assignment.NotePosition(lastNote_, value));
}

bool YMIDIControllers::ProcessMIDIController(const YMIDIStamp& stamp, int controller, double value) {
    ProcessControllers(stamp.channel, controller, value);
    return true;
}
