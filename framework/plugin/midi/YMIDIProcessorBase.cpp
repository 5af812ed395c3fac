/*
 * Hands messages down to the child nodes in the order they were added, filtered by ForListeners
 * except for all notes off. Volume, pan and pitch bend are also kept in the node, one value for
 * all channels, before the children hear of them.
 */
#include "plugin/midi/YMIDIProcessorBase.h"

template <class Message>
void YMIDIProcessorBase::ForListeners(int channel, Message send) {
    // The & 31 keeps the shift within the 32-bit mask; channel 3 tests bit 3.
    for (YMIDIProcessorBase* child : children_)
        if ((!child->enableFlag || *child->enableFlag) && (child->channelMask >> (channel & 31) & 1))
            send(*child);
}

void YMIDIProcessorBase::ProcessNote(const YNoteEvent& event) {
    ForListeners(event.channel, [&](auto& child) { child.ProcessNote(event); });
}

// Skips the filters, so a child disabled or masked since its note-on, which would miss the
// note-off, still hears this.
void YMIDIProcessorBase::ProcessAllNotesOff(const YMIDIStamp& stamp) {
    for (YMIDIProcessorBase* child : children_)
        child->ProcessAllNotesOff(stamp);
}

void YMIDIProcessorBase::ProcessMonoMode(const YMIDIStamp& stamp) {
    ForListeners(stamp.channel, [&](auto& child) { child.ProcessMonoMode(stamp); });
    // The call is virtual: in a YMIDIProcessor it also ends the held notes. Children that the
    // filter left out above are reached here.
    ProcessAllNotesOff(stamp);
}

void YMIDIProcessorBase::ProcessAftertouch(const YMIDIStamp& stamp, int note, double value) {
    ForListeners(stamp.channel, [&](auto& child) { child.ProcessAftertouch(stamp, note, value); });
}

void YMIDIProcessorBase::ProcessProgramChange(const YMIDIStamp& stamp, int program) {
    ForListeners(stamp.channel, [&](auto& child) { child.ProcessProgramChange(stamp, program); });
}

void YMIDIProcessorBase::ProcessVolume(const YMIDIStamp& stamp, double value) {
    volume_ = value;
    ForListeners(stamp.channel, [&](auto& child) { child.ProcessVolume(stamp, value); });
}

void YMIDIProcessorBase::ProcessPan(const YMIDIStamp& stamp, double value) {
    pan_ = value;
    ForListeners(stamp.channel, [&](auto& child) { child.ProcessPan(stamp, value); });
}

void YMIDIProcessorBase::ProcessPitchBend(const YMIDIStamp& stamp, double value) {
    pitchBend_ = value;
    ForListeners(stamp.channel, [&](auto& child) { child.ProcessPitchBend(stamp, value); });
}

bool YMIDIProcessorBase::ProcessMIDIController(const YMIDIStamp& stamp, int controller, double value) {
    bool handled = false;
    // |= does not short-circuit, so a child that answers true does not keep the message from those
    // after it.
    ForListeners(stamp.channel, [&](auto& child) { handled |= child.ProcessMIDIController(stamp, controller, value); });
    return handled;
}
