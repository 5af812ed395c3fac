#pragma once

#include "plugin/midi/YMIDIProcessorBase.h"

#include <array>
#include <span>

/// The host's musical time. The host adapter writes it before each block, on the audio thread.
struct YMIDIState {
    /// Beats per minute.
    double tempo = 120;
    /// Quarter notes; the cycle is -1 when there is none.
    double position = 0, barStart = 0, cycleStart = -1, cycleEnd = -1;
    int numerator = 4, denominator = 4;
    /// `jump` is a move of more than two quarter notes.
    bool playing = false, playingChanged = false, jump = false;
    /// The host has supplied these fields.
    bool transportSeen = false;
};

/// The head of the MIDI chain: decodes messages, and keeps count of held and sustained notes.
class YMIDIProcessor : public YMIDIProcessorBase {
public:
    static constexpr int kChannelCount = 16, kNoteCount = 128;

    /// Decodes one message, and answers whether it was handled. Missing data bytes count as 0. Never throws.
    virtual bool ProcessMIDIEvent(int offset, std::span<const uint8_t> bytes);
    /// The entry for every incoming note. Drops one outside MIDI's ranges, and a note-off whose key is not held.
    virtual void ProcessNotePerform(YNoteEvent event);

    /// Ends every held note.
    void ProcessAllNotesOff(const YMIDIStamp& stamp) override;
    /// Carries out volume, pan, sustain, all notes off and mono mode.
    bool ProcessMIDIController(const YMIDIStamp& stamp, int controller, double value) override;

    void SendNote(int offset, int channel, int note, double velocity, bool on);
    virtual void SendMIDIEvent(int offset, std::span<const uint8_t, 4> bytes) = 0;

    YMIDIState transport;

protected:
    /// The rate at which sample offsets become musical time.
    virtual double GetProcessingRate() const = 0;

private:
    struct Key {
        /// Note-ons not yet ended, and how many of them only the pedal holds.
        uint16_t held = 0, sustained = 0;
    };
    bool Decode(int offset, int status, int data1, int data2);
    void EndNotes(const YMIDIStamp& stamp, int note, int count);

    std::array<std::array<Key, kNoteCount>, kChannelCount> keys_{};
    std::array<int, kChannelCount> channelCounts_{};
    bool sustain_ = false;
};
