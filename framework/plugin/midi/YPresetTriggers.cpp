/*
 * Gathers requests for preset steps in one atomic sum, step_, which TakeStep later reads and
 * clears. Host parameters add to it through the callbacks set in Publish. MIDI values are brought
 * to 0..1 and share ProcessPresetController, while notes add their step directly.
 */
#include "plugin/midi/YPresetTriggers.h"

#include "base/xml/YStoreContext.h"
#include "plugin/midi/YMIDISource.h"
#include "plugin/parameters/YRecordParameter.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTriggerSourceKey = 73;
// The gap between the two keeps small movements around either one from stepping back and forth.
// From a 7-bit controller, 42 is the highest value below the low threshold and 85 the lowest that
// reaches the high one.
constexpr double kLowThreshold = 1.0 / 3, kHighThreshold = 2.0 / 3;

constexpr YParameterSpec TriggerRow(const char* name) {
    return {.name = name, .range = YParameters::Continuous(0, 1, 0), .flags = YParameters::NotRandomized};
}

} // namespace

YPresetTriggers::YPresetTriggers()
    : triggers_{{{YParameterInfo(TriggerRow("Preset trigger - previous")), "PreviousTrigger", -1},
                 {YParameterInfo(TriggerRow("Preset trigger - next")), "NextTrigger", 1}}} {}

// wasHigh is updated on falls too, which arms the next rise: 0.7, 0.8, 0.5, 0.7 gives true, false,
// false, true.
bool YPresetTriggers::Trigger::TakeRise() {
    const bool high = record.Value() >= kHighThreshold;
    return !std::exchange(wasHigh, high) && high;
}

void YPresetTriggers::Publish(YAudioPlugin& plugin) {
    for (Trigger& trigger : triggers_) {
        // The callback keeps this and a reference to the array element, so both must outlive the
        // parameter's use of it.
        CreateCustomParameter(plugin, trigger.record, {}, kTriggerSourceKey, [this, &trigger] {
            if (trigger.TakeRise())
                step_ += trigger.step;
        });
    }
}

void YPresetTriggers::Store(YStoreContext& context) {
    const YStoreContext child = context.ChildOrEmpty("PreviousNextPresetController");
    child.Store("Enabled", enabled, false);
    child.Store("Controller", controller, 0);
    child.Store("Channel", channel, 0);
    for (Trigger& trigger : triggers_)
        trigger.record.StoreAs(child, trigger.key, 0);
    if (context.IsLoading()) {
        // Neither the loaded positions nor what was set ahead of them may step away from the loaded settings.
        std::ranges::for_each(triggers_, &Trigger::TakeRise);
        // Must come after the records are stored, so that a step added by their callbacks during
        // loading is dropped too.
        step_ = 0;
        controller = std::clamp<int>(controller, 0, YMIDISource::Count - 1);
        channel = std::clamp<int>(channel, 0, 16);
    }
}

bool YPresetTriggers::Listens(int messageChannel, int source) const {
    return enabled && controller == source && YMIDISource::ChannelMatches(channel, messageChannel);
}

void YPresetTriggers::ProcessPresetController(int messageChannel, int source, double value) {
    if (!Listens(messageChannel, source))
        return;
    // lastValue_ starts at 0.5, between the thresholds, so the first message can step either way.
    // From 0.5, a value of 0.2 steps back, 0.5 does nothing, and 0.9 steps forward.
    if (lastValue_ >= kLowThreshold && value < kLowThreshold)
        --step_;
    else if (lastValue_ < kHighThreshold && value >= kHighThreshold)
        ++step_;
    lastValue_ = value;
}

void YPresetTriggers::ProcessNote(const YNoteEvent& event) {
    // The velocity itself plays no part; a note can only step forward.
    if (Listens(event.channel, YMIDISource::VelocityOnAndOff) ||
        (event.on && Listens(event.channel, YMIDISource::VelocityOn)))
        ++step_;
}

void YPresetTriggers::ProcessAftertouch(const YMIDIStamp& stamp, int, double value) {
    ProcessPresetController(stamp.channel, YMIDISource::Aftertouch, value);
}

void YPresetTriggers::ProcessPitchBend(const YMIDIStamp& stamp, double value) {
    // A wheel at rest, 0, becomes 0.5 and lies between the thresholds; a bend of -0.5 becomes 0.25
    // and steps back.
    ProcessPresetController(stamp.channel, YMIDISource::PitchBend, (value + 1) / 2);
}

bool YPresetTriggers::ProcessMIDIController(const YMIDIStamp& stamp, int number, double value) {
    ProcessPresetController(stamp.channel, number, value);
    return true;
}
