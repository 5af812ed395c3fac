/*
 * Turns raw MIDI bytes into calls on the chain and sample offsets into musical time. Notes run
 * through ProcessNotePerform, which updates the counts of the key and the channel before
 * ProcessNote passes the event on, so listeners get counts that already include it. A release
 * under the pedal is only noted; EndNotes settles it when the pedal rises or all notes are ended.
 */
#include "plugin/midi/YMIDIProcessor.h"

#include "base/YException.h"

#include <algorithm>

namespace {

enum Status {
    NoteOff = 0x80,
    NoteOn = 0x90,
    KeyPressure = 0xA0,
    ControlChange = 0xB0,
    ProgramChange = 0xC0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
};

enum Controller { Volume = 7, Pan = 10, Sustain = 64, AllNotesOff = 123, MonoMode = 126 };

constexpr int kMaxData = 127;

} // namespace

bool YMIDIProcessor::ProcessMIDIEvent(int offset, std::span<const uint8_t> bytes) {
    const auto data = [&](size_t index) { return index < bytes.size() ? bytes[index] & kMaxData : 0; };
    return !bytes.empty() && GuardEntry("YMIDIProcessor::ProcessMIDIEvent", [&] {
        return Decode(offset > 0 ? offset - 1 : offset, bytes[0], data(1), data(2));
    });
}

bool YMIDIProcessor::Decode(int offset, int status, int data1, int data2) {
    // At 120 beats per minute and a rate of 48000, an offset of 24000 adds 24000 * 120 / 2880000 =
    // 1 quarter note.
    const double time = transport.position + offset * transport.tempo / (GetProcessingRate() * 60);
    const YMIDIStamp stamp{offset, time, status & 0x0F};
    const auto toUnit = [](int data) { return data / double(kMaxData); };
    switch (const int kind = status & 0xF0) {
    case NoteOff:
    case NoteOn: ProcessNotePerform({stamp, data1, toUnit(std::max(data2 - 1, 0)), kind == NoteOn && data2 > 0}); break;
    case KeyPressure: ProcessAftertouch(stamp, data1, toUnit(data2)); break;
    case ControlChange: return ProcessMIDIController(stamp, data1, toUnit(data2));
    case ProgramChange: ProcessProgramChange(stamp, data1); return false;
    case ChannelPressure: ProcessAftertouch(stamp, -1, toUnit(data1)); break;
    // The second data byte is the high half: 0 gives -1, and 16383 gives 16383 / 8191.5 - 1 = 1.
    case PitchBend: ProcessPitchBend(stamp, (data2 * 128 + data1) / 8191.5 - 1); break;
    default: return false;
    }
    return true;
}

void YMIDIProcessor::ProcessNotePerform(YNoteEvent event) {
    if (unsigned(event.channel) >= kChannelCount || unsigned(event.note) >= kNoteCount)
        return;
    Key& key = keys_[event.channel][event.note];
    int& channelCount = channelCounts_[event.channel];
    if (event.on) {
        if (key.held == UINT16_MAX)
            return;
        ++key.held;
        ++channelCount;
    } else if (key.held == (sustain_ ? key.sustained : 0)) {
        // No press is left to release: without the pedal held is 0, and with it every note-on
        // counted is already sustained.
        return;
    } else if (sustain_) {
        // held stays as it is, so listeners get this note-off with sustained set and noteCount
        // unchanged. Another follows from EndNotes, with the lowered counts.
        ++key.sustained;
    } else {
        --key.held;
        --channelCount;
        key.sustained = std::min(key.sustained, key.held);
    }
    // A comparison with NaN is false, so NaN becomes 0, as negative values do.
    event.velocity = event.velocity > 0 ? std::min(event.velocity, 1.0) : 0;
    event.noteCount = key.held;
    event.channelCount = channelCount;
    event.sustained = sustain_;
    GuardEntry("YMIDIProcessor::ProcessNotePerform", [&] { ProcessNote(event); });
}

// count is a copy, so clearing sustained does not shorten the loop. After two strikes and one
// release under the pedal, held is 2 and sustained 1; lifting the pedal sends one note-off and
// leaves held at 1.
void YMIDIProcessor::EndNotes(const YMIDIStamp& stamp, int note, int count) {
    Key& key = keys_[stamp.channel][note];
    key.sustained = 0;
    while (count-- > 0)
        ProcessNote({stamp, note, 0, false, --key.held, --channelCounts_[stamp.channel]});
}

void YMIDIProcessor::ProcessAllNotesOff(const YMIDIStamp& stamp) {
    YMIDIProcessorBase::ProcessAllNotesOff(stamp);
    for (int channel = 0; channel < kChannelCount; ++channel)
        for (int note = 0; note < kNoteCount && channelCounts_[channel] > 0; ++note)
            EndNotes({stamp.offset, stamp.time, channel}, note, keys_[channel][note].held);
}

bool YMIDIProcessor::ProcessMIDIController(const YMIDIStamp& stamp, int controller, double value) {
    if (unsigned(stamp.channel) >= kChannelCount)
        return false;
    YMIDIProcessorBase::ProcessMIDIController(stamp, controller, value);
    switch (controller) {
    case Volume: ProcessVolume(stamp, value); break;
    case Pan: ProcessPan(stamp, value * 2 - 1); break;
    case Sustain:
        // Data 64 gives 64 / 127 = 0.504, which is down; 63 gives 0.496, which is up.
        sustain_ = value >= 0.5;
        for (int note = 0; note < kNoteCount && !sustain_; ++note)
            EndNotes(stamp, note, keys_[stamp.channel][note].sustained);
        break;
    case AllNotesOff: ProcessAllNotesOff(stamp); break;
    case MonoMode: ProcessMonoMode(stamp); break;
    default: return false;
    }
    return true;
}

// The channel counts from 0 and must stay below 16, as it is merged into the low four bits: a
// note-on for channel 2 starts with 0x92.
void YMIDIProcessor::SendNote(int offset, int channel, int note, double velocity, bool on) {
    const uint8_t bytes[] = {uint8_t((on ? NoteOn : NoteOff) | channel), uint8_t(note), uint8_t(velocity * kMaxData),
                             1};
    SendMIDIEvent(offset, bytes);
}
