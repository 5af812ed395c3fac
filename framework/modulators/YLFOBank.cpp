/*
 * Drives two modulators as one unit. For each host block BeginBlock readies both and tells the
 * caller whether either runs, and Process then lets the running ones move their targets, one after
 * the other. They share one wave builder and the phase-sync groups, which Process rolls before
 * either modulator uses them. The bank's own switch lies above the modulators' switches and leaves
 * those as they are. Randomizing and loading a preset both begin by switching the modulators off,
 * so that the targets are back at their backups before anything is replaced.
 */
#include "modulators/YLFOBank.h"

#include "base/YException.h"
#include "base/YRandom.h"
#include "dsp/generator/YWaveBuilder.h"
#include "modulators/YModulators.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"

namespace {

// Part of the stored format, and counted from 0: the modulators are stored as LFO0 and LFO1,
// though hosts see them as LFO 1 and LFO 2.
YString GetElementName(const YLFO& modulator) {
    return u"LFO"_y + FormatInteger(modulator.GetIndex());
}

} // namespace

std::unique_ptr<YModulatorBank> CreateModulators(YAudioEffectPluginToAudioPluginAdapter& plugin) {
    return std::make_unique<YLFOBank>(plugin);
}

YLFOBank::YLFOBank(YAudioPlugin& plugin)
    : presets("YModulators", YPresetOwner::Of([this](YXMLItem& preset) { SaveModulatorSet(preset); },
                                              [this](const YXMLItem& preset) { LoadModulatorSet(preset); })),
      plugin_(plugin), shapeBuilder_(std::make_shared<YWaveBuilder>()), modulators_{{{plugin, 0, shapeBuilder_},
                                                                                     {plugin, 1, shapeBuilder_}}} {
    // A change to the follower of either modulator restarts both.
    for (YLFO& modulator : modulators_)
        modulator.Publish([this] { std::ranges::for_each(modulators_, &YLFO::Restart); });
}

// The cast also gives null when the plug-in's modulators are of another kind than this bank.
YLFOBank* YLFOBank::Of(const YAudioEffectPluginToAudioPluginAdapter& plugin) {
    return dynamic_cast<YLFOBank*>(plugin.GetModulators());
}

void YLFOBank::SetEnabled(bool on) {
    YMutexLocker locker(plugin_.StateLock());
    // Only a change from on to off goes further. Switching off twice must not restore twice, as
    // the user may have moved the targets since.
    if (!enabled_.exchange(on) || on)
        return;
    // A modulator that is off has nothing to give back. Those that are on keep their own switch,
    // and run again once the bank is switched on.
    for (YLFO& modulator : modulators_)
        if (modulator.enabled.IsOn())
            modulator.RestoreTargets();
}

void YLFOBank::DisableModulators() {
    YMutexLocker locker(plugin_.StateLock());
    std::ranges::for_each(modulators_, &YLFO::DisableAndRestore);
}

void YLFOBank::Randomize() {
    RandomizeChosen({YRandom::GetGlobal().NextBool(), false});
}

void YLFOBank::RandomizeEnabled() {
    // The switches are read here, before RandomizeChosen turns them all off.
    RandomizeChosen({modulators_[0].enabled.IsOn(), modulators_[1].enabled.IsOn()});
}

void YLFOBank::GenerateRandomSettings() {
    // Randomize tosses a coin of its own, so the first modulator ends up running in about one case
    // of four. Otherwise both are off.
    if (YRandom::GetGlobal().NextBool())
        Randomize();
    else
        DisableModulators();
}

/// None runs until all are ready, so that no backup is taken of a parameter that is being modulated.
void YLFOBank::RandomizeChosen(std::array<bool, kCount> chosen) {
    DisableModulators();
    for (YLFO& modulator : modulators_)
        if (chosen[modulator.GetIndex()])
            modulator.Randomize();
    // Taken only after the random settings are made, since those read a file. It spans the loop,
    // so that nothing that needs the state lock runs between the two switches.
    YMutexLocker locker(plugin_.StateLock());
    for (YLFO& modulator : modulators_)
        if (chosen[modulator.GetIndex()])
            modulator.SetEnabled(true);
}

void YLFOBank::InitProcessing(double sampleRate) {
    for (YLFO& modulator : modulators_)
        modulator.InitProcessing(sampleRate);
}

bool YLFOBank::BeginBlock() {
    if (!enabled_)
        return false;
    // Modulators that are off get this call as well; only the answer depends on whether they run.
    std::ranges::for_each(modulators_, &YLFO::BeginBlock);
    return std::ranges::any_of(modulators_, &YLFO::IsRunning);
}

void YLFOBank::Process(const YTransport& transport, const float* const* inputs, int count, int channelCount) {
    // Once for each sub-block and ahead of the loop, so that both modulators find the groups in
    // the same state.
    std::ranges::for_each(syncGroups_, &YPhaseSyncGroup::Roll);
    // The switches are read anew for each modulator, because the first may just have switched off
    // the second.
    for (YLFO& modulator : modulators_)
        if (enabled_ && modulator.IsRunning())
            modulator.Process(transport, syncGroups_, inputs, count, channelCount);
}

void YLFOBank::Learn(int parameterIndex, double position) {
    for (YLFO& modulator : modulators_)
        modulator.targets.Learn(parameterIndex, position);
}

void YLFOBank::ResolveLinks() {
    for (YLFO& modulator : modulators_)
        modulator.targets.ResolveLinks();
}

void YLFOBank::Store(YStoreContext& context) {
    GuardEntry("YAudioEffectPluginToAudioPluginAdapter::StoreLFO", [&] {
        const YStoreContext bank = context.ChildOrEmpty("LFOs");
        bank.Store("Enabled", enabled_, true);
        // The bank's switch is already loaded by now. The rest of this function is for storing
        // only.
        if (context.IsLoading())
            return LoadModulators(bank);
        for (YLFO& modulator : modulators_) {
            // The item may hold elements from an earlier save. Without this, one would be left
            // beside the new one, or would bring back a modulator that is no longer in use.
            bank.GetItem().RemoveChildrenNamed(GetElementName(modulator));
            if (modulator.targets.IsInUse())
                modulator.SaveSettings(bank.GetItem().AddSubItem(GetElementName(modulator)), YLFO::Targets::Included);
        }
    });
}

void YLFOBank::LoadModulators(const YStoreContext& context) {
    for (YLFO& modulator : modulators_) {
        // A modulator without an element was not in use when it was stored, so it is reset and
        // does not keep what it had before.
        if (auto child = context.Child(GetElementName(modulator)))
            modulator.Store(*child, YLFO::Targets::Included);
        else
            modulator.Reset();
    }
}

void YLFOBank::SaveModulatorSet(YXMLItem& preset) {
    const YStoreContext context = YStoreContext::Storing(preset);
    // Unlike Store, this writes both modulators whether or not they are in use. The bank's switch
    // is not part of a preset.
    for (YLFO& modulator : modulators_)
        modulator.SaveSettings(context.ChildOrEmpty(GetElementName(modulator)).GetItem(), YLFO::Targets::Included);
}

void YLFOBank::LoadModulatorSet(const YXMLItem& preset) {
    const YAudioPlugin::Suspension suspension(plugin_);
    // Must come before loading: the old targets go back to their backups while the modulators
    // still know them.
    DisableModulators();
    LoadModulators(YStoreContext::Loading(preset));
}
