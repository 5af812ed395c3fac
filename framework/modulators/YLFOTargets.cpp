/*
 * Manages the parameters that a modulator moves. Switching it on captures their values, and
 * switching it off or taking a target away puts them back. The edits hold the state lock, and the
 * list keeps at least one target.
 */
#include "modulators/YLFO.h"

#include "base/YRandom.h"
#include "plugin/YAudioPlugin.h"

#include <cmath>

// A negative captured value means that there is none, and the parameter stays where it is.
void YLFO::Restore(const YParameterLink& target) {
    if (target.capturedValue >= 0)
        plugin_.SetParameter(target.parameterIndex, target.capturedValue);
}

void YLFO::RestoreTargets() {
    YMutexLocker locker(plugin_.StateLock());
    for (const YParameterLink& target : targets)
        if (target.enabled)
            Restore(target);
}

// `RestoreTargets` takes the state lock a second time, so the lock has to be recursive.
void YLFO::DisableAndRestore() {
    YMutexLocker locker(plugin_.StateLock());
    if (enabled.IsOn())
        RestoreTargets();
    enabled.Set(false);
}

void YLFO::SetEnabled(bool on) {
    YMutexLocker locker(plugin_.StateLock());
    for (YParameterLink& target : targets) {
        // The placeholder of an unused list stands on parameter 0, which it must not pull back.
        if (!target.enabled && target.parameterName.IsEmpty())
            continue;
        if (on)
            target.capturedValue = plugin_.GetParameter(target.parameterIndex);
        else
            Restore(target);
    }
    enabled.Set(on);
}

int YLFO::AddTarget(int after, int parameterIndex) {
    YMutexLocker locker(plugin_.StateLock());
    const int place = std::clamp(after + 1, 0, targets.GetCount());
    targets.Add().Bind(plugin_, parameterIndex);
    // The new target moves from the end to its place, and the later ones shift up: adding after 0
    // to A, B, C gives A, new, B, C.
    std::rotate(targets.begin() + place, targets.end() - 1, targets.end());
    targets.UpdateRecords();
    return place;
}

void YLFO::ChooseTarget(int target, int parameterIndex) {
    YMutexLocker locker(plugin_.StateLock());
    if (target < 0 || target >= targets.GetCount())
        return;
    // The old parameter must go back before `Bind` puts another in its place.
    Restore(targets[target]);
    targets[target].Bind(plugin_, parameterIndex);
}

bool YLFO::DeleteTarget(int target) {
    YMutexLocker locker(plugin_.StateLock());
    // The last target stays, as `RandomizeTargets` uses `targets[0]` without a check.
    if (target < 0 || target >= targets.GetCount() || targets.GetCount() == 1)
        return false;
    Restore(targets[target]);
    return targets.Remove(target);
}

void YLFO::RandomizeTargets() {
    YMutexLocker locker(plugin_.StateLock());
    targets.Truncate(1);
    targets[0].AssignRandomTarget(plugin_);

    // Three draws in two cases out of three, and a single one rarely.
    const int draws = int(std::sqrt(std::sqrt(YRandom::GetGlobal().Next() % 256)));
    // Remainders from 81 on give 3, those from 16 to 80 give 2, and lower ones give 1 or 0, which
    // both leave just the first target.
    for (int i = 1; i < draws; ++i) {
        YParameterLink target;
        target.AssignRandomTarget(plugin_);
        // A parameter that is already in the list is dropped and not drawn again, so there may be
        // fewer targets than draws.
        if (std::ranges::count(targets, target.parameterIndex, &YParameterLink::parameterIndex) == 0)
            targets.Add(std::move(target));
    }
}

void YLFO::Randomize() {
    DisableAndRestore();
    RandomizeTargets();
    presets.RandomizeWithPresets();
    YMutexLocker locker(plugin_.StateLock());
    targets.ResolveLinks();
}
