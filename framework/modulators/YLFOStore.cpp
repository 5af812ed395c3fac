/*
 * Saves and loads a modulator through one `Store`, whose context decides the direction, so both
 * use the same keys. Saving holds the state lock, and loading suspends the plug-in. After a load,
 * `Store` goes on to apply what it has read to the running modulator.
 */
#include "modulators/YLFO.h"

#include "plugin/YAudioPlugin.h"

namespace {

/// The follower came first, under the name "Envelope".
constexpr const char* kStoredModeNames[] = {"Normal", "Envelope", "MIDI Envelope", "Random", "Pitch"};
constexpr YEnumNames<YLFO::Mode> kStoredModes{kStoredModeNames};

// An absent key reads as -1, which `Restore` takes for nothing captured.
void StoreBackup(YStoreContext& context, YParameterLink& target) {
    context.StoreClamped("ValueBackup", target.capturedValue, -1.0, -1.0, 1.0);
}

} // namespace

void YLFO::Store(YStoreContext& context, Targets withTargets) {
    // The switch goes with the targets: without them, a load leaves both as they are.
    if (withTargets == Targets::Included)
        enabled.StoreAs(context, "Enabled", false);
    records.Store(context);
    context.Store("HiSpeed", highSpeed, false);
    context.Store("RestoreWhenDisabled", restoreWhenDisabled, false);
    // These two pass through locals, which are written back only after a load, below.
    int group = phaseSyncGroup, presetIndex = presets.GetCurrentPresetIndex();
    context.StoreClamped("PhaseSyncGroup", group, 0, 0, YPhaseSyncGroup::kCount);
    StoreMode(context);
    context.Store("AutomationR", automationRead, false);
    context.Store("AutomationW", automationWrite, false);
    context.Store("CurrentPresetIndex", presetIndex);
    if (withTargets == Targets::Included)
        targets.Store(context, 0, StoreBackup);

    const auto storeChild = [&](const char* name, auto& part) {
        YStoreContext child = context.ChildOrEmpty(name);
        part.Store(child);
    };
    storeChild("MIDIReset", notes_);
    storeChild("Envelope", follower);
    // The envelope takes up two children, with `adsr` apart from `envelope` itself.
    storeChild("MIDIEnvelope", envelope.adsr);
    storeChild("AudioEnvelope", envelope);
    storeChild("Random", randomizer);
    storeChild("Pitch", pitch);
    shape.StoreChild(context, "Signal");
    storeChild("Sync", sync_);
    if (context.IsStoring())
        return;

    phaseSyncGroup = group;
    presets.SetCurrentPresetIndex(presetIndex);
    if (targets.IsLearning())
        targets.StopLearning();
    plugin_.ResetInterpolation();
}

// Loading starts from `Normal`, not from the current mode. A switch found in the follower's child
// overrules the stored mode: 0 gives `Normal`, and another number gives `Follower`.
void YLFO::StoreMode(YStoreContext& context) {
    Mode mode = context.IsStoring() ? GetMode() : Mode::Normal;
    context.StoreEnum("Mode", mode, kStoredModes);
    if (context.IsStoring())
        return;
    // Before there were modes, the follower had a switch.
    if (int follows = 0; context.ChildOrEmpty("Envelope").Store("Enabled", follows))
        mode = follows ? Mode::Follower : Mode::Normal;
    SetMode(mode);
}

void YLFO::SaveSettings(YXMLItem& item, Targets withTargets) {
    YMutexLocker locker(plugin_.StateLock());
    YStoreContext context = YStoreContext::Storing(item);
    Store(context, withTargets);
}

void YLFO::LoadSettings(const YXMLItem& item, Targets withTargets) {
    const YAudioPlugin::Suspension suspension(plugin_);
    // This has to come before `Store`, which replaces the targets and the captured values that the
    // parameters return to.
    if (withTargets == Targets::Included)
        DisableAndRestore();
    YStoreContext context = YStoreContext::Loading(item);
    Store(context, withTargets);
}
