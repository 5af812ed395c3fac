#pragma once

#include "modulators/YLFOEnvelope.h"
#include "modulators/YLFOFollower.h"
#include "modulators/YLFOPitch.h"
#include "modulators/YLFORandomizer.h"
#include "modulators/YPhaseSyncGroup.h"
#include "plugin/effect/YAudioPluginHostSync.h"
#include "plugin/midi/YMIDIResetProcessor.h"
#include "plugin/multiparameters/YParameterLinkList.h"
#include "presets/YPresetManager.h"

/// A modulator. Once for each sub-block it makes a value, -1..1, and moves its targets by it. The value is that of an
/// LFO, or of one of four other sources, into which the LFO can be mixed.
///
/// Any thread may change the records and the atomic settings. The operations for the user take the plug-in's locks
/// themselves; all else needs its state lock. While the modulator runs, nothing allocates.
class YLFO {
public:
    enum class Mode { Normal, Follower, Envelope, Random, Pitch };
    enum Record { Frequency, SideChain, AutomatedValue };
    /// Whether stored settings include the targets and the modulator's switch.
    enum class Targets { Excluded, Included };

    YLFO(YAudioPlugin& plugin, int index, std::shared_ptr<YWaveBuilder> shapeBuilder);

    /// An editor sets it through `SetEnabled`.
    YParameterInfo enabled;
    YLFORecords records;
    YParameterLinkList targets;
    /// The targets go back to their backups also when automation or a modulator switches this one off.
    std::atomic<bool> restoreWhenDisabled = false;
    /// Writing sends the value to the host as `AutomatedValue`. Reading alone plays that in place of the mode.
    std::atomic<bool> automationRead = false, automationWrite = false;

    // The LFO.
    YSignalGenerator shape;
    /// Ten times the frequency.
    std::atomic<bool> highSpeed = false;
    /// 1 to `YPhaseSyncGroup::kCount`, or 0 for none.
    std::atomic<int> phaseSyncGroup = 0;
    YParameterInfo syncEnabled, syncLength, syncType, syncPhase;
    YMIDIResetProcessor& GetMIDIReset() { return notes_; }

    YLFOFollower follower;
    YLFOEnvelope envelope;
    YLFORandomizer randomizer;
    YLFOPitch pitch;

    /// Of everything but the targets and the switch.
    YPresetManager presets;

    int GetIndex() const { return index_; }
    Mode GetMode() const { return mode_; }
    bool IsRunning() const { return enabled.IsOn() && !targets.IsLearning(); }

    // Operations for the user.

    void SetMode(Mode mode);
    /// Switching on takes the targets' present values as their backups, and switching off returns to them.
    void SetEnabled(bool on);
    /// Returns the enabled targets to their backups.
    void RestoreTargets();
    void DisableAndRestore();
    /// After a change of the follower's times or advanced settings.
    void ApplyFollowerSettings();

    /// Inserts it after the target at that place, and answers its own.
    int AddTarget(int after, int parameterIndex);
    /// These two return the parameter that is let go to its backup. The only target cannot be deleted.
    void ChooseTarget(int target, int parameterIndex);
    bool DeleteTarget(int target);
    /// Leaves one to three targets, on different parameters of the effect.
    void RandomizeTargets();
    /// Random targets, and a random mix of presets, which are read from their file. Leaves the modulator off.
    void Randomize();

    /// For presets, the clipboard and undoing. Loading targets first restores those that they replace.
    void SaveSettings(YXMLItem& item, Targets withTargets);
    void LoadSettings(const YXMLItem& item, Targets withTargets);

    // For the plug-in.

    /// Adds the 140 host parameters, and joins the MIDI chain. `onFollowerChanged` runs under the state lock.
    void Publish(const std::function<void()>& onFollowerChanged);
    /// All that `Publish` added, for an editor to set their `onUpdateEditor`.
    std::span<YAutomationAdapter* const> GetHostParameters() const { return hostParameters_; }
    /// For editors that report their gestures: those of the shape, by `YGeneratorParameterKind`, and of the ADSR.
    std::span<YAutomationAdapter* const> GetShapeParameters() const { return shapeParameters_; }
    YAutomationAdapter* GetADSRParameter() const { return adsrParameter_; }

    /// Leaves the shape, the ADSR, the synchronisation and the MIDI reset as they are.
    void Reset();
    void Store(YStoreContext& context, Targets withTargets);

    void InitProcessing(double sampleRate);
    /// Clears what the modes have heard and played. The LFO keeps its phase.
    void Restart();
    /// Once for each host block.
    void BeginBlock();
    /// The side chain is at `inputs + kMaxChannels`.
    void Process(const YTransport& transport, std::span<YPhaseSyncGroup> syncGroups, const float* const* inputs,
                 int count, int channelCount);

private:
    class NoteListener final : public YMIDIResetProcessor {
    public:
        explicit NoteListener(YLFO& owner) : owner_(owner) {}
        void ProcessNote(const YNoteEvent& event) override;

    private:
        void Reset() override;
        YLFO& owner_;
    };

    /// Answers the LFO's value at the start of the sub-block.
    double Oscillate(const YTransport& transport, std::span<YPhaseSyncGroup> syncGroups, int count);
    double ComputeValue(double lfo, const YTransport& transport, const YLFOInput& input);
    void WriteAutomation(double position);
    void Restore(const YParameterLink& target);
    void StoreMode(YStoreContext& context);

    YAudioPlugin& plugin_;
    int index_;
    std::atomic<Mode> mode_ = Mode::Normal;
    YAudioPluginHostSync sync_{syncEnabled, syncLength, syncType, &syncPhase};
    NoteListener notes_{*this};

    double sampleRate_ = 0;
    /// In cycles.
    double phase_ = 0;
    bool wasEnabled_ = false;

    std::vector<YAutomationAdapter*> hostParameters_, shapeParameters_;
    YAutomationAdapter* adsrParameter_ = nullptr;
};
