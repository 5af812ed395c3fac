#pragma once

#include "plugin/midi/YMIDIProcessorBase.h"
#include "plugin/parameters/YParameterInfo.h"
#include "plugin/parameters/YRangeMode.h"

class YAudioPlugin;
class YMultiParameters;
class YStoreContext;

/// What the two kinds of assignment share. The records are host parameters.
struct YMIDIAssignment {
    YMIDIAssignment();
    void SetTarget(const YAudioPlugin& plugin, const YString& id);
    /// Enabled, and on this channel of a message.
    bool Listens(int messageChannel) const;

    YParameterInfo enabled, value, maxValue;
    YString parameterName;
    int parameterIndex = 0;
    /// 1 to 16, or 0 for any.
    int channel = 0;
};

/// Drives a parameter from a controller, aftertouch, pitch bend or velocity.
struct YControllerAssignment : YMIDIAssignment {
    YControllerAssignment();
    /// What is particular to the kind.
    void Store(YStoreContext& context);

    YParameterInfo range, invert;
    YRangeMode rangeMode = YRangeMode::Interval;
    /// A `YMIDISource`.
    int controller = 1;
};

enum class YNoteControllerMode { Linear, Logarithmic, OnOff, OnOffAllOctaves, Switch, SwitchAllOctaves };

inline constexpr const char* kNoteControllerModeNames[] = {
    "Linear", "Logarithmic", "On/Off", "On/Off (all octaves)", "Switch", "Switch (all octaves)"};
inline constexpr YEnumNames<YNoteControllerMode> kNoteControllerModes{kNoteControllerModeNames};

/// Drives a parameter from the pitch of the notes played, or switches it with one note.
struct YNoteControllerAssignment : YMIDIAssignment {
    /// What is particular to the kind.
    void Store(YStoreContext& context);
    bool FollowsPitch() const { return mode <= YNoteControllerMode::Logarithmic; }
    /// Lays 20 Hz to 20 kHz over the two values; not limited to them. `bend` is in semitones.
    double NotePosition(int playedNote, double bend) const;

    YNoteControllerMode mode = YNoteControllerMode::Logarithmic;
    int note = 48;
};

/// The user's MIDI assignments, as a node of the plug-in's MIDI chain. Guarded by the plug-in's state lock.
class YMIDIControllers final : public YMIDIProcessorBase {
public:
    static constexpr int kCount = 32;

    explicit YMIDIControllers(YAudioPlugin& plugin) : plugin_(plugin) {}

    /// Adds the host parameters.
    void Publish();
    /// The children "Controllers" and "NoteControllers", with the enabled assignments.
    void Store(YStoreContext& context);
    /// Finds every target again by its name.
    void Resolve();
    void ForgetHeldNotes() { heldNotes_ = 0; }

    /// The index of the controller assignment for this parameter, which is made if there is none. Takes the lock.
    /// Throws when all are in use.
    int AttachMIDIController(const YString& parameterId);
    /// Prepares the first assignments, where they are free, for the multiparameters; they stay disabled.
    void InitDefaultMultiParameterAssignments(YMultiParameters& multiParameters);

    void ProcessNote(const YNoteEvent& event) override;
    void ProcessAftertouch(const YMIDIStamp& stamp, int note, double value) override;
    void ProcessPitchBend(const YMIDIStamp& stamp, double value) override;
    bool ProcessMIDIController(const YMIDIStamp& stamp, int controller, double value) override;

    std::atomic<bool> controllersEnabled = false, noteControllersEnabled = false;
    std::array<YControllerAssignment, kCount> controllers;
    std::array<YNoteControllerAssignment, kCount> noteControllers;

private:
    void ProcessControllers(int channel, int source, double value, int alsoSource = -1);
    void ProcessNoteController(const YNoteControllerAssignment& assignment, const YNoteEvent& event);

    YAudioPlugin& plugin_;
    int heldNotes_ = 0, lastNote_ = 0;
};
