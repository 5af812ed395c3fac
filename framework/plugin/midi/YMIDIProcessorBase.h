#pragma once

#include "base/YObject.h"

#include <atomic>
#include <cstdint>
#include <vector>

/// When and where a MIDI message occurs.
struct YMIDIStamp {
    /// Samples into the block.
    int offset = 0;
    /// Quarter notes.
    double time = 0;
    /// 0 to 15.
    int channel = 0;
};

struct YNoteEvent : YMIDIStamp {
    int note = 0;
    /// 0..1
    double velocity = 0;
    bool on = false;
    /// After this event: how often this key is held, and how many notes are held on its channel.
    int noteCount = 0, channelCount = 0;
    bool sustained = false;
};

/// A node of the MIDI chain. Each operation passes its message on to the children that listen on its channel; an
/// override calls it to keep that.
class YMIDIProcessorBase : public YObject {
public:
    virtual void ProcessNote(const YNoteEvent& event);
    /// Reaches every child, whatever it listens to.
    virtual void ProcessAllNotesOff(const YMIDIStamp& stamp);
    virtual void ProcessMonoMode(const YMIDIStamp& stamp);
    /// `note` is -1 for the pressure of the whole channel; `value` is 0..1.
    virtual void ProcessAftertouch(const YMIDIStamp& stamp, int note, double value);
    virtual void ProcessProgramChange(const YMIDIStamp& stamp, int program);
    /// 0..1
    virtual void ProcessVolume(const YMIDIStamp& stamp, double value);
    /// -1..1
    virtual void ProcessPan(const YMIDIStamp& stamp, double value);
    /// -1..1
    virtual void ProcessPitchBend(const YMIDIStamp& stamp, double value);
    /// `value` is 0..1. Answers whether the controller means something here.
    virtual bool ProcessMIDIController(const YMIDIStamp& stamp, int controller, double value);

    /// The child stays its owner's. Not while messages are being processed.
    void AddChild(YMIDIProcessorBase& child) { children_.push_back(&child); }
    void RemoveChild(YMIDIProcessorBase& child) { std::erase(children_, &child); }

    /// The values last received.
    double GetVolume() const { return volume_; }
    double GetPan() const { return pan_; }
    double GetPitchBend() const { return pitchBend_; }

    /// As a child, this node hears channel c when bit c is set, and only while `*enableFlag`, if given, is true.
    uint32_t channelMask = ~0u;
    const std::atomic<bool>* enableFlag = nullptr;

private:
    template <class Message>
    void ForListeners(int channel, Message send);

    std::vector<YMIDIProcessorBase*> children_;
    double volume_ = 0.5, pan_ = 0, pitchBend_ = 0;
};
