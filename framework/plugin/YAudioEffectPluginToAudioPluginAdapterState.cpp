/*
 * Saves, loads and randomizes the plug-in's state, mostly through single routines whose context
 * decides whether a key is written or read. Store handles the instance's own keys and then calls
 * StoreSettings, while presets and active presets enter at StoreSettings and so leave bypass,
 * channel mode and version alone. New settings end in RestartFromNewSettings, which panics and
 * posts a notice for the editor. Host values are broadcast separately, after the suspension made
 * for the load has ended.
 */
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"

#include "base/YException.h"
#include "base/xml/YStoreContext.h"
#include "plugin/YModulatorBank.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugin/midi/YMIDIControllers.h"
#include "plugin/midi/YPresetTriggers.h"
#include "plugin/multiparameters/YMultiParameter.h"
#include "presets/YPresetManager.h"

#include <algorithm>

using Adapter = YAudioEffectPluginToAudioPluginAdapter;

namespace {

/// 5.3.0, the last version that did not store its number.
constexpr int kUnstoredVersion = 0x050300;

/// Loading suspends the audio. Saving only makes a block wait, so that a host's autosave is not heard.
class StoreScope {
public:
    // Suspends first and locks second, in the order the members are declared; destruction unlocks
    // before the audio resumes. Store holds one scope while StoreSettings makes another, so both
    // the lock and the suspension have to nest.
    StoreScope(YAudioPlugin& plugin, const YStoreContext& context)
        : suspension_(context.IsLoading() ? std::optional<YAudioPlugin::Suspension>(plugin) : std::nullopt),
          locker_(plugin.StateLock()) {}

private:
    std::optional<YAudioPlugin::Suspension> suspension_;
    YMutexLocker locker_;
};

} // namespace

// The instance keys come first, so the version in the shared block state is already set when the
// effect loads its settings.
void Adapter::Store(YStoreContext& context) {
    const StoreScope scope(*this, context);
    GuardEntry("YAudioEffectPluginToAudioPluginAdapter::Store", [&] { StoreInstanceKeys(context); });
    StoreSettings(context);
}

void Adapter::StoreInstanceKeys(YStoreContext& context) {
    if (!context.Store("Version", blockState_.version))
        blockState_.version = kUnstoredVersion;
    StoreChannelMode(context);
    if (controllers_) {
        context.Store("ControllersEnabled", controllers_->controllersEnabled, false);
        context.Store("NoteControllersEnabled", controllers_->noteControllersEnabled, false);
    }
    if (presetTriggers_)
        presetTriggers_->Store(context);
    context.Store("Bypass", options.bypass, false);
    context.Store("MaxLFOBlockSize", maxLFOBlockSize, kStoredLFOBlockSize);
}

void Adapter::StoreChannelMode(YStoreContext& context) {
    // The name makes a round trip: storing writes it, loading replaces it, and either way the mode
    // is parsed back from it.
    YString name = ChannelModeName(options.channelMode);
    context.Store("ChannelMode", name);
    YChannelMode mode = ParseChannelMode(name);

    std::bitset<kMaxChannels> surroundChannels = options.surroundChannels.load();
    if (mode == YChannelMode::Surround) {
        YString digits;
        for (int c = 0; c < kMaxChannels; ++c)
            digits += surroundChannels[c] ? u'1' : u'0';
        context.Store("SurroundChannelsEnable", digits);
        // One digit per channel, channel 0 first, where anything but '0' means on. A shorter text
        // leaves the remaining channels as they were.
        for (int c = 0; c < std::min(digits.GetLength(), kMaxChannels); ++c)
            surroundChannels[c] = digits[c] != u'0';
    }
    if (context.IsStoring())
        return;

    // Where this key is present while loading, it overrides the mode parsed above: true gives
    // Surround, false LeftRight.
    if (bool surround = false; context.Store("EnableSurroundProcessing", surround))
        mode = surround ? YChannelMode::Surround : YChannelMode::LeftRight;
    // A stored surround mode cannot be kept on a layout with two channels or fewer per bus.
    if (mode == YChannelMode::Surround && GetChannelLayout().channelsPerBus <= 2)
        mode = YChannelMode::LeftRight;
    options.channelMode = mode;
    options.surroundChannels = uint8_t(surroundChannels.to_ulong());
}

void Adapter::StoreSettings(YStoreContext& context) {
    const StoreScope scope(*this, context);
    GuardEntry("YAudioEffectPluginToAudioPluginAdapter::StoreSettings", [&] {
        if (context.IsStoring())
            effect_->StoreSettings(context.GetItem());
        else
            effect_->LoadSettings(context.GetItem());
    });
    GuardEntry("YAudioEffectPluginToAudioPluginAdapter::StoreStandardSettings",
               [&] { StoreStandardSettings(context); });
    // Still inside the scope, so audio stays suspended until the panic is done.
    if (context.IsLoading())
        RestartFromNewSettings();
}

void Adapter::StoreStandardSettings(YStoreContext& context) {
    if (modulators_)
        modulators_->Store(context);
    if (controllers_)
        controllers_->Store(context);
    if (multiParameters_)
        multiParameters_->Store(context);
    if (features_.activePresets)
        StoreActivePresets(context);

    // The source's index is fetched first, so that storing writes the present one. When loading, a
    // found index goes back to the source, or waits in the member until SetPresetSource passes it
    // on.
    YPresetSource* presets = presets_;
    if (presets)
        currentPresetIndex_ = presets->GetCurrentPresetIndex();
    if (context.Store("CurrentPresetIndex", currentPresetIndex_) && context.IsLoading() && presets)
        presets->SetCurrentPresetIndex(currentPresetIndex_);

    if (bool sinc = blockState_.sincInterpolation; features_.sincInterpolation && context.Store("Sinc", sinc))
        blockState_.sincInterpolation = sinc;
}

void Adapter::StoreActivePresets(YStoreContext& context) {
    if (const auto child = context.Child("ActivePreset")) {
        child->Store("Edit", activePreset.edit, false);
        child->Store("CurrentActivePreset", activePreset.current, 0);
    } else {
        // Settings from before there were active presets open on the parameters.
        activePreset.edit = true;
    }
}

void Adapter::RestartFromNewSettings() {
    Panic();
    Post(SettingsLoaded);
}

void Adapter::StorePreset(YXMLItem& preset) {
    auto context = YStoreContext::Storing(preset);
    StoreSettings(context);
}

// The scope within StoreSettings has ended by the time the host hears the new values, so its lock
// and suspension are not held during the broadcast.
void Adapter::LoadPreset(const YXMLItem& preset) {
    auto context = YStoreContext::Loading(preset);
    StoreSettings(context);
    BroadcastParameters();
}

void Adapter::CreatePresetManager() {
    presetManager_ = std::make_unique<YPresetManager>(
        productName, YPresetOwner::Of([this](YXMLItem& preset) { StorePreset(preset); },
                                      [this](const YXMLItem& preset) { LoadPreset(preset); }));
    presetManager_->offersFactoryPresets = true;
    presetManager_->takesPartInExchange = true;
    // The plug-in's own manager is the source until another call replaces it.
    SetPresetSource(presetManager_.get());
}

void Adapter::LoadActivePresets(bool reset) {
    activePresets_.Read(productName);
    if (reset && activePresets_.GetCount() > 0)
        LoadActivePreset();
}

void Adapter::LoadActivePreset() {
    GuardEntry("LoadActivePreset", [&] {
        const int index = activePreset.current;
        // Fetched before the suspension, so settings that cannot be read leave the present state
        // untouched.
        const YXMLItem settings = activePresets_.GetSettings(index);
        {
            const Suspension suspension(*this);
            auto context = YStoreContext::Loading(settings);
            StoreSettings(context);
            if (controllers_ && multiParameters_)
                controllers_->InitDefaultMultiParameterAssignments(*multiParameters_);
            // StoreSettings has just read both fields from the preset, or turned editing on if it
            // held none, so they are set again here.
            activePreset.current = index;
            activePreset.edit = false;
        }
        BroadcastParameters();
    });
}

void Adapter::SetPresetSource(YPresetSource* presets) {
    YMutexLocker locker(StateLock());
    // The source learns the index before it is published, as other threads read the pointer
    // without this lock.
    if (presets)
        presets->SetCurrentPresetIndex(currentPresetIndex_);
    presets_ = presets;
}

void Adapter::GenerateRandomSettings(double amount) {
    const Suspension suspension(*this);
    GuardEntry("YAudioEffectPluginToAudioPluginAdapter::GenerateRandomSettings", [&] {
        for (AutomationAdapter* adapter : Parameters().GetAdapters())
            adapter->Randomize(amount);
        // Modulators are randomized only at the full amount of exactly 1; at 0.5 they keep their
        // settings.
        if (modulators_ && amount == 1)
            modulators_->GenerateRandomSettings();
    });
    RestartFromNewSettings();
}

int Adapter::GenerateRandomSettingsSmart() {
    return GuardEntry("YAudioEffectPluginToAudioPluginAdapter::GenerateRandomSettingsSmart", [&] {
        YPresetSource* presets = presets_;
        // Mixing happens before the suspension. A result of 0, also given without a source, skips
        // the suspension and the restart.
        const int variety = presets ? presets->RandomizeWithPresets() : 0;
        if (variety > 0) {
            const Suspension suspension(*this);
            effect_->RandomizeSpecialPresets();
            effect_->ApplyParameterPresets();
            if (modulators_)
                modulators_->GenerateRandomSettings();
            RestartFromNewSettings();
        }
        return variety;
    });
}

void Adapter::GenerateRandomSettingsForMultiParameters(double amount) {
    const Suspension suspension(*this);
    for (YMultiParameter& multiParameter : AllMultiParameters()) {
        // Multiparameters without links in use keep their value. The others get a new one, which
        // Apply then passes on to what they control.
        if (multiParameter.links.IsInUse()) {
            multiParameter.value.Randomize(amount, true);
            multiParameter.Apply(false);
        }
    }
    RestartFromNewSettings();
}
