#pragma once

#include "plugin/YAudioPlugin.h"
#include "plugin/YPluginFeatures.h"
#include "plugin/YPresetStepWorker.h"
#include "plugin/effect/YPluginCallData.h"
#include "presets/YActivePresets.h"

class YAudioEffectPlugin;
class YAudioEffectPluginHost;
class YMIDIControllers;
class YMultiParameter;
class YMultiParameters;
class YParameterInfo;
class YPluginMeters;
class YPluginView;
class YPresetManager;
class YPresetSource;
class YPresetTriggers;
class YXMLItem;
enum class YParameterTables;

/// Makes a plug-in of an effect, and adds what all products share: multiparameters, MIDI assignments, preset triggers,
/// meters, random settings and the stored state.
class YAudioEffectPluginToAudioPluginAdapter : public YAudioPlugin {
public:
    /// The active preset, which an editor shows in place of the parameters unless they are being edited.
    struct ActivePresetState {
        std::atomic<int> current = 0;
        std::atomic<bool> edit = false;
    };

    YAudioEffectPluginToAudioPluginAdapter();
    ~YAudioEffectPluginToAudioPluginAdapter() override;

    /// Creates the effect and the parameters, loads the user's default settings, and prepares for 44.1 kHz. Call it
    /// once, before anything else; it calls `Store`, which a constructor could not. Throws "Error creating plugin."
    void Initialize(const YString& name, YPluginInterfaceFunction effectFunction, const YPluginFeatures& features = {});

    const YPluginFeatures& GetFeatures() const { return features_; }
    YAudioEffectPlugin& GetEffect() const { return *effect_; }
    YAudioEffectPluginHost& GetEffectHost() const { return *effectHost_; }
    YBlockState& BlockState() { return blockState_; }
    /// Null where the product lacks the feature.
    YMultiParameters* GetMultiParameters() const { return multiParameters_.get(); }
    YMIDIControllers* GetControllers() const { return controllers_.get(); }
    YPresetTriggers* GetPresetTriggers() const { return presetTriggers_.get(); }
    YModulatorBank* GetModulators() const { return modulators_.get(); }
    YPluginMeters* GetMeters() const { return meters_.get(); }

    /// The longest sub-block while a parameter glides or is modulated.
    std::atomic<int> maxLFOBlockSize = 32;
    ActivePresetState activePreset;

    // State and presets.

    /// The instance's own keys (channel mode, bypass...), then `StoreSettings`.
    void Store(YStoreContext& context) override;
    /// What a preset or a settings slot holds: the effect, the modulators, the assignments and the multiparameters.
    void StoreSettings(YStoreContext& context);
    void StorePreset(YXMLItem& preset);
    /// Tells the host the new values.
    void LoadPreset(const YXMLItem& preset);
    YPresetManager& GetPresetManager() const { return *presetManager_; }
    const YActivePresets& GetActivePresets() const { return activePresets_; }
    /// Applies `activePreset.current`, and leaves the editing of parameters. Nothing happens when it cannot be read.
    void LoadActivePreset();
    /// In place of the plug-in's own manager; it stays the caller's. It keeps the current preset's index from then on,
    /// and serves the triggers.
    void SetPresetSource(YPresetSource* presets);

    /// Waits for a preset step that the worker has under way, and hands it no more. A derived class calls it first
    /// thing in its destructor, as a step uses all of the plug-in.
    void StopPresetSteps();
    /// Takes a preset step that the host has asked for while no editor is open, and returns when it is done, so that a
    /// state saved now holds the preset that the next block would have. Not from where the plug-in's locks are held.
    void WaitForPresetStep();

    /// `amount` is 0..1, where 1 ignores the present values.
    void GenerateRandomSettings(double amount);
    /// Mixes presets. Answers a measure of the variety, or 0 when there were too few and nothing changed.
    int GenerateRandomSettingsSmart();
    void GenerateRandomSettingsForMultiParameters(double amount);
    bool ApplyMeasuredGain(double ratio) override;

    // The editor, on the GUI thread.

    /// The view of an editor that opens, or null when it closes. Displays are fed only while there is one.
    void SetView(YPluginView* view);
    /// Any thread.
    bool HasView() const { return blockState_.displaysActive; }
    /// For the editor's timer: delivers all that has happened on other threads since the last call.
    virtual void ProcessUpdate();
    /// The user has changed a record of the effect in the editor: tells the effect and the host.
    void OnParameterEdited(int recordIndex);
    /// Around the `OnParameterEdited` calls of one user's edit of a record: the host's begin and end of an edit, for
    /// each of the record's parameters (see `YParameterGesture`).
    void BeginRecordGesture(int recordIndex);
    void EndRecordGesture(int recordIndex);

    void SendAutomationToHost(int index, double value) override;
    void ProcessNote(const YNoteEvent& event) override;
    void ProcessAftertouch(const YMIDIStamp& stamp, int note, double value) override;
    void ProcessPitchBend(const YMIDIStamp& stamp, double value) override;
    bool ProcessMIDIController(const YMIDIStamp& stamp, int controller, double value) override;

protected:
    void InitProcessing_LockedPart() override;
    int GetLatency() const override;
    int GetTailHint() const override;
    void ParametersChanged() override;
    void BeforeBlock() override;
    SubBlockLimits PreProcess() override;
    void Process(const float* const* inputs, float* const* outputs, int count) override;
    void PostProcess() override;

private:
    /// What an absent "MaxLFOBlockSize" stands for.
    static constexpr int kStoredLFOBlockSize = 256;

    /// What the view has yet to hear.
    enum Notice : unsigned { ParametersStale = 1, SettingsLoaded = 2, Reinitialized = 4 };

    void Post(Notice notice) { notices_.fetch_or(notice, std::memory_order_relaxed); }
    std::span<YMultiParameter> AllMultiParameters() const;
    YParameterInfo* FindRecord(int index) const;
    /// The host parameters of a record; empty for one that has none.
    std::pair<int, int> FindRecordParameters(int recordIndex) const;
    void CreateEffectParameters(YParameterTables tables);
    void CreateExtraParameters();
    void OnEffectMessage(YHostMessage message, int argument);
    void RebuildDynamicParameters(bool recreate);
    void RunPresetStep();
    void StoreInstanceKeys(YStoreContext& context);
    void StoreChannelMode(YStoreContext& context);
    void StoreStandardSettings(YStoreContext& context);
    void CreatePresetManager();
    void LoadActivePresets(bool reset);
    void StoreActivePresets(YStoreContext& context);
    void RestartFromNewSettings();

    YPluginFeatures features_;
    YBlockState blockState_;
    std::unique_ptr<YAudioEffectPluginHost> effectHost_;
    YAudioEffectPlugin* effect_ = nullptr;
    std::unique_ptr<YModulatorBank> modulators_;
    std::unique_ptr<YMultiParameters> multiParameters_;
    std::unique_ptr<YMIDIControllers> controllers_;
    std::unique_ptr<YPresetTriggers> presetTriggers_;
    /// Where a preset step goes while no editor is open; only with triggers.
    std::shared_ptr<YPresetStepWorker> presetStepWorker_;
    YPresetStepWorker::Job presetStepJob_;
    std::unique_ptr<YPluginMeters> meters_;

    std::unique_ptr<YPresetManager> presetManager_;
    YActivePresets activePresets_;
    std::atomic<YPresetSource*> presets_ = nullptr;
    /// Until there is a preset source.
    int currentPresetIndex_ = 0;

    YPluginView* view_ = nullptr;
    std::atomic<unsigned> notices_ = 0;
    /// The latest channel times 256, plus source or note; 0 for none.
    std::atomic<int> midiActivity_ = 0, noteActivity_ = 0;
};
