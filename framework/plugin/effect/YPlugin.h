#pragma once

#include "base/YObject.h"
#include "base/threads/YLock.h"
#include "plugin/effect/YBlockState.h"
#include "plugin/effect/YPluginCallData.h"
#include "plugin/parameters/YParameterInfo.h"
#include "plugin/parameters/YSpecialParameterInfo.h"

#include <memory>
#include <vector>

class YMIDIProcessorBase;
class YPresetManager;
class YStoreContext;
class YXMLItem;

/// What an effect says about itself, besides its parameters.
struct YEffectTraits {
    /// `Process` is given the host's tempo and position.
    bool usesTransport = false;
    /// The effect writes `YBlockState::gainReduction`.
    bool reportsGainReduction = false;
    /// The main input and the side chains.
    int inputBusCount = 1;
    /// The longest block that `Process` is given.
    int maximumBlockLength = INT_MAX;
    /// The dynamic tables of the description are in use.
    bool hasDynamicParameters = false;

    // How the parameter panel arranges itself around the effect's own controls.
    /// The panel fills its space instead of scrolling.
    bool panelFills = false;
    /// There is a container for the effect's controls to the right of the parameters...
    bool panelHasRightSide = false;
    /// ...which keeps its own width...
    bool rightSideIsFixed = false;
    /// ...and shares a horizontal layout with the left side.
    bool sidesShareWidth = true;
};

/// Everything that the host side learns about an effect. Complete when the effect's constructor ends.
struct YPluginDescription {
    YEffectTraits traits;
    std::span<YParameterInfo> records;
    std::vector<YSpecialParameterInfo> specialRecords;
    /// Numbered after the fixed records. The effect owns them, and reports changes with `ParameterSetChanged`.
    std::vector<YParameterInfo*> dynamicRecords;
    std::vector<YSpecialParameterInfo*> dynamicSpecialRecords;
    /// Receives the plug-in's MIDI, under the effect's lock.
    YMIDIProcessorBase* midiProcessor = nullptr;
};

/// The controls that a product adds for its effect. They live in the GUI layers, and are called on the GUI thread.
class YEffectEditor {
public:
    /// `parent` is what the parameter panel hands over: the containers to fill.
    virtual void Create(void* parent) = 0;
    virtual void Destroy() = 0;
    /// Every 50 ms, to show what processing has measured.
    virtual void ProcessUpdate() {}
    /// The sample rate, the channel count or all of the settings have changed.
    virtual void InitProcessingGUI() {}

protected:
    ~YEffectEditor() = default;
};

/// The half of an effect that knows no audio: its parameters, their storing and randomising, and its line to the host.
///
/// The plug-in holds `Lock()` whenever it calls a virtual function of the effect, so an effect locks only in what its
/// editor calls directly.
class YPlugin : public YObject {
public:
    explicit YPlugin(std::span<const YParameterSpec> parameters, const YEffectTraits& traits = {});
    ~YPlugin() override;

    /// Carries out a `YEffectCommand`. Takes the lock, except for the commands of the editor.
    virtual intptr_t Dispatch(int32_t code, const YPluginCallData& data);

    /// A record has changed; -1 stands for a special parameter. `Update` follows unless the record declines it.
    virtual void ParameterChanged(int /*index*/) {}
    /// Recomputes what depends on the parameters. Runs on the audio thread too, so it must not allocate.
    virtual void Update() {}
    /// The parameters, then `StoreCustom`.
    virtual void StoreSettings(YXMLItem& item);
    /// The parameters, `StoreCustom`, `SettingsLoaded`, `Update`. What is absent takes its default.
    virtual void LoadSettings(YXMLItem& item);
    /// Saves or loads what the effect keeps besides its parameters.
    virtual void StoreCustom(YStoreContext& /*context*/) {}
    virtual void SettingsLoaded() {}
    /// `amount` is 0..1, where 1 ignores the present values.
    virtual void Randomize(double amount);
    /// Gives the generators of the special parameters a random preset each.
    virtual void RandomizeSpecialPresets();
    /// Gives the groups that have presets a random one each.
    void ApplyParameterPresets();

    /// The records from `start` up to the next group, under keys that fit any group like it.
    void StoreParameterGroup(int start, YXMLItem& item);
    void LoadParameterGroup(int start, const YXMLItem& item);
    /// Makes the next block start every ramp at its parameter's value.
    void ResetParameterSmoothing();

    /// Has `Update` run before the next block. Any thread.
    void RequestUpdate() { updatePending_.store(true, std::memory_order_release); }
    void ApplyPendingUpdate() {
        if (updatePending_.load(std::memory_order_relaxed) && updatePending_.exchange(false, std::memory_order_acquire))
            Update();
    }

    YParameterInfo& Parameter(int index) { return description_.records[index]; }
    const YParameterInfo& Parameter(int index) const { return description_.records[index]; }
    double Value(int index) const { return Parameter(index).Value(); }
    /// Greys a parameter out, or the reverse, and has the panel follow. Real-time safe.
    void EnableParameter(int index, bool on);

    /// Answers -1 without a host.
    intptr_t CallHost(YHostMessage message, intptr_t argument = 0);
    /// For an editor that has changed the effect's own settings.
    void NotifyChangedAndUpdate();

    YPluginDescription& Description() { return description_; }
    YLock& Lock() const { return *lock_; }
    YBlockState& BlockState() const { return *blockState_; }
    /// Makes the effect use a plug-in's lock and block state in place of its own. Before any processing.
    void ShareState(YLock& lock, YBlockState& blockState);
    /// The editor stays the caller's. GUI thread.
    void SetEditor(YEffectEditor* editor) { editor_ = editor; }
    YEffectEditor* GetEditor() const { return editor_; }

protected:
    /// For the constructor.
    void AddSpecialParameter(YSpecialParameterInfo record);
    /// Gives the group that starts at this record presets of its own, in the document with this prefix.
    void AddGroupPresets(int start, const YString& namePrefix);
    void SetMIDIProcessor(YMIDIProcessorBase& processor) { description_.midiProcessor = &processor; }

private:
    std::span<YParameterInfo> GetGroup(int start) const;
    void FinishLoading();

    std::unique_ptr<YParameterInfo[]> records_;
    YPluginDescription description_;
    std::vector<std::unique_ptr<YPresetManager>> presetManagers_;
    YLock ownLock_;
    YLock* lock_ = &ownLock_;
    YBlockState ownBlockState_;
    YBlockState* blockState_ = &ownBlockState_;
    std::atomic<bool> updatePending_ = false;
    void* hostObject_ = nullptr;
    YPluginInterfaceFunction hostCallback_ = nullptr;
    YEffectEditor* editor_ = nullptr;
};
