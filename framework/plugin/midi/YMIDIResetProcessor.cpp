/*
 * Passes each note on to the children, then tests it against the filters and calls Reset if it
 * gets through. The enabled flag governs only the reset, not the passing on.
 */
#include "plugin/midi/YMIDIResetProcessor.h"

#include "base/xml/YStoreContext.h"
#include "plugin/midi/YMIDISource.h"

#include <algorithm>

void YMIDIResetProcessor::ProcessNote(const YNoteEvent& event) {
    YMIDIProcessorBase::ProcessNote(event);
    if (enabled && Accepts(event))
        Reset();
}

// The counts are those after the event: the first note-on has channelCount 1, the last note-off 0.
// Notes held by the pedal still count, so noteOffOnlyLast waits until they end. A minimum above
// its maximum lets nothing through.
bool YMIDIResetProcessor::Accepts(const YNoteEvent& event) const {
    const bool wanted = event.on ? noteOn && !(noteOnOnlyFirst && event.channelCount > 1)
                                 : noteOff && !(noteOffOnlyLast && event.channelCount > 0);
    return wanted && event.note >= minNote && event.note <= maxNote &&
           YMIDISource::ChannelMatches(channel, event.channel) && event.velocity >= minVelocity &&
           event.velocity <= maxVelocity;
}

void YMIDIResetProcessor::Store(YStoreContext& context) {
    // Works on a copy, so other threads never see a loaded value outside the limits: a stored
    // channel of 20 is assigned as 16.
    const auto storeUpTo = [&]<class T>(const char* key, std::atomic<T>& setting, T defaultValue, T maximum) {
        T value = setting;
        context.Store(key, value, defaultValue);
        if (context.IsLoading())
            setting = std::clamp(value, T(), maximum);
    };
    context.Store("Enabled", enabled, false);
    context.Store("NoteOn", noteOn, true);
    context.Store("NoteOnOnlyFirst", noteOnOnlyFirst, false);
    context.Store("NoteOff", noteOff, false);
    context.Store("NoteOffOnlyLast", noteOffOnlyLast, false);
    storeUpTo("MinVelocity", minVelocity, 0.0, 1.0);
    storeUpTo("MaxVelocity", maxVelocity, 1.0, 1.0);
    storeUpTo("Channel", channel, 0, 16);
    storeUpTo("MinNote", minNote, 0, 127);
    storeUpTo("MaxNote", maxNote, 127, 127);
    storeUpTo("Phase", phase, 0.0, 1.0);
}
