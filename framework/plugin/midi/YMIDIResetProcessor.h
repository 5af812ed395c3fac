#pragma once

#include "plugin/midi/YMIDIProcessorBase.h"

class YStoreContext;

/// Restarts an oscillator when a note that passes its filters is played. An editor may change the settings at any time.
class YMIDIResetProcessor : public YMIDIProcessorBase {
public:
    void ProcessNote(const YNoteEvent& event) override;
    void Store(YStoreContext& context);

    std::atomic<bool> enabled = false;
    std::atomic<bool> noteOn = true, noteOnOnlyFirst = false, noteOff = false, noteOffOnlyLast = false;
    /// The bounds are inclusive.
    std::atomic<double> minVelocity = 0, maxVelocity = 1;
    std::atomic<int> minNote = 0, maxNote = 127;
    /// 1 to 16, or 0 for all.
    std::atomic<int> channel = 0;
    /// Where the owner restarts, in cycles.
    std::atomic<double> phase = 0;

protected:
    /// Runs on the audio thread, under the effect's lock.
    virtual void Reset() = 0;

private:
    bool Accepts(const YNoteEvent& event) const;
};
