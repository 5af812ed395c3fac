#pragma once

#include "plugin/midi/YMIDIProcessorBase.h"
#include "plugin/parameters/YParameterInfo.h"

#include <array>

class YAudioPlugin;
class YStoreContext;

/// Asks for the previous or the next preset when one of two host parameters rises past two thirds, or on a MIDI
/// message. It only asks: presets cannot be loaded where parameters and messages arrive.
class YPresetTriggers final : public YMIDIProcessorBase {
public:
    YPresetTriggers();

    /// Adds the two host parameters.
    void Publish(YAudioPlugin& plugin);
    /// The child "PreviousNextPresetController". It also holds the two parameters' positions: some hosts set every
    /// parameter again as they open a project, and one that was left raised would replace the settings by a preset.
    void Store(YStoreContext& context);
    /// The sum of the steps asked for since the last call. Any thread.
    int TakeStep() { return step_.load(std::memory_order_relaxed) ? step_.exchange(0) : 0; }
    bool HasStep() const { return step_.load(std::memory_order_relaxed) != 0; }

    void ProcessNote(const YNoteEvent& event) override;
    void ProcessAftertouch(const YMIDIStamp& stamp, int note, double value) override;
    void ProcessPitchBend(const YMIDIStamp& stamp, double value) override;
    bool ProcessMIDIController(const YMIDIStamp& stamp, int controller, double value) override;

    /// The MIDI side: down past one third is the previous preset, and up past two thirds, or a note, the next.
    std::atomic<bool> enabled = false;
    /// A `YMIDISource`, and a channel from 1 to 16 or 0 for any.
    std::atomic<int> controller = 0, channel = 0;

private:
    struct Trigger {
        YParameterInfo record;
        const char* key;
        int step;
        bool wasHigh = false;

        /// Whether the record has risen past the threshold since the last call.
        bool TakeRise();
    };

    bool Listens(int messageChannel, int source) const;
    void ProcessPresetController(int messageChannel, int source, double value);

    std::array<Trigger, 2> triggers_;
    double lastValue_ = 0.5;
    std::atomic<int> step_ = 0;
};
