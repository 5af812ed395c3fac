/*
 * Gives hosts and editors access to the flat parameter list by index, identifier or displayed
 * text. Reads go through `Ask`, which finds the adapter behind an index and queries it, under the
 * state lock unless the adapter can do without. Writes go through `SetParameter`, which also keeps
 * the interpolator informed. Reports to the host go the other way, through the sink, and do not
 * set any value themselves.
 */
#include "plugin/YAudioPlugin.h"

#include "base/YException.h"
#include "base/YRandom.h"
#include "base/text/YNumberText.h"
#include "plugin/parameters/YParameterLookup.h"

#include <algorithm>
#include <cmath>

namespace {

/// What is not a number becomes 0.
double ToPosition(double value) {
    // The comparison is false for NaN, which is how it ends up as 0. 1.7 becomes 1 and -0.2
    // becomes 0.
    return value > 0 ? std::min(value, 1.0) : 0;
}

} // namespace

// Runs `query` on the adapter that owns `index`, with the index local to that adapter. The guard
// keeps exceptions from reaching the host.
template <class Query>
auto YAudioPlugin::Ask(const char* entryName, int index, Query query) const {
    return GuardEntry(entryName, [&] {
        // The range is tested first because the adapter is used here without checking that a place
        // was found. Indices outside the host's range take the lock.
        const bool lockFree =
            index >= 0 && index < GetParameterCount() && parameters_.Find(index).adapter->ReadsWithoutLock();
        YMutexLocker locker(lockFree ? nullptr : &stateLock_);
        const auto place = parameters_.Find(index);
        using Result = decltype(query(*place.adapter, 0));
        // An index without a parameter gives a default-constructed result: 0, false or an empty
        // text, depending on the query.
        return place ? query(*place.adapter, place.local) : Result();
    });
}

void YAudioPlugin::RebuildParameterIndex() {
    parameters_.Renumber();
    // Comes after the renumbering, as the interpolator is rebuilt from the list's new order.
    interpolator_.Rebuild(parameters_);
}

void YAudioPlugin::SetParameter(int index, double value, bool noNotify) {
    GuardEntry("YAudioPlugin::SetParameter", [&] {
        YMutexLocker locker(stateLock_);
        const auto place = parameters_.Find(index);
        // NaN has to be caught here, since `ToPosition` would turn it into 0 and move the
        // parameter.
        if (!place || std::isnan(value))
            return;
        if (place.adapter->IsInterpolated(place.local)) {
            // `inBlock_` changes only under the state lock, so it can be true here only for a call
            // made from within the block, on the thread that processes it.
            if (inBlock_)
                interpolator_.Release(index);
            interpolator_.Touch();
        }
        place.adapter->SetValue(place.local, ToPosition(value), noNotify);
    });
}

void YAudioPlugin::SetParameterIfChanged(int index, double value, bool noNotify) {
    // A value of 0.3 that returns as a float differs by about 1.2e-8 and is dropped. NaN is
    // dropped too, as the comparison is then false.
    if (std::abs(value - GetParameter(index)) > 1e-7)
        SetParameter(index, value, noNotify);
}

double YAudioPlugin::GetParameter(int index) const {
    return Ask("YAudioPlugin::GetParameter", index, [](auto& a, int local) { return ToPosition(a.GetValue(local)); });
}

YString YAudioPlugin::GetParameterName(int index) const {
    return Ask("YAudioPlugin::GetParameterName", index, [](auto& a, int local) { return a.GetName(local); });
}

YString YAudioPlugin::GetParameterID(int index) const {
    // The list keeps the identifiers under the overall index, so the adapter is not asked. `Ask`
    // still supplies the lock and the empty text for an unknown index.
    return Ask("YAudioPlugin::GetParameterID", index, [&](auto&, int) { return parameters_.GetID(index); });
}

YString YAudioPlugin::GetParameterTitle(int index) const {
    if (YString id = GetParameterID(index); !id.IsEmpty())
        return id;
    const YString title =
        Ask("YAudioPlugin::GetParameterTitle", index, [](auto& a, int local) { return a.GetTitle(local); });
    // The last resort counts from 1: index 4 without identifier and title becomes "Parameter 5".
    // Outside the host's range the text stays empty.
    return title.IsEmpty() && index >= 0 && index < GetParameterCount() ? u"Parameter "_y + FormatInteger(index + 1)
                                                                        : title;
}

YString YAudioPlugin::GetParameterValueName(int index) const {
    return Ask("YAudioPlugin::GetParameterValueName", index, [](auto& a, int local) { return a.GetValueText(local); });
}

YString YAudioPlugin::GetParameterValueNameFrom01(int index, double value) const {
    return Ask("YAudioPlugin::GetParameterValueNameFrom01", index,
               [&](auto& a, int local) { return a.GetValueTextFrom01(local, ToPosition(value)); });
}

double YAudioPlugin::ParseParameterValueName(int index, const YString& text) const {
    // The adapter's answer is clamped, so text that stands for a value beyond the range gives 0 or
    // 1.
    return Ask("YAudioPlugin::ParseParameterValueName", index,
               [&](auto& a, int local) { return ToPosition(a.ParseValueText(local, text)); });
}

YString YAudioPlugin::GetParameterUnitsName(int index) const {
    return Ask("YAudioPlugin::GetParameterUnitsName", index, [](auto& a, int local) { return a.GetUnitsName(local); });
}

YParameterType YAudioPlugin::GetParameterType(int index) const {
    return Ask("YAudioPlugin::GetParameterType", index, [](auto& a, int local) { return a.GetType(local); });
}

int YAudioPlugin::GetParameterStepCount(int index) const {
    return Ask("YAudioPlugin::GetParameterStepCount", index, [](auto& a, int local) { return a.GetStepCount(local); });
}

double YAudioPlugin::GetParameterDefaultValue(int index) const {
    return Ask("YAudioPlugin::GetParameterDefaultValue", index,
               [](auto& a, int local) { return a.GetDefaultValue(local); });
}

bool YAudioPlugin::IsParameterRandomizable(int index) const {
    return Ask("YAudioPlugin::IsParameterRandomizable", index, [](auto& a, int) { return a.IsRandomizable(); });
}

int YAudioPlugin::FindParameterIndexExact(const YString& id) const {
    YMutexLocker locker(stateLock_);
    return YParameterLookup::FindExact(parameters_.GetIDIndex(), id);
}

int YAudioPlugin::FindParameterIndexByName(const YString& id, YString* found) const {
    // Held across both searches, so that the list cannot change between them.
    // `FindParameterIndexExact` takes the lock again, which is allowed as it is re-entrant.
    YMutexLocker locker(stateLock_);
    if (const int index = FindParameterIndexExact(id); index >= 0)
        return index;
    const int index = YParameterLookup::FindSimilar(parameters_.GetIDs(), parameters_.GetOlderIDIndex(), id);
    // Written only on this fallback. After an exact match `found` keeps what the caller had in it.
    if (found)
        *found = parameters_.GetID(index);
    return index;
}

int YAudioPlugin::ChooseRandomParameter(std::span<const char* const> excludedWords) const {
    YMutexLocker locker(stateLock_);
    std::vector<int> candidates;
    for (int index = 0; index < GetParameterCount(); ++index) {
        const YString& id = parameters_.GetIDs()[index];
        if (IsParameterRandomizable(index) &&
            std::ranges::none_of(excludedWords, [&](const char* word) { return id.Find(word) >= 0; }))
            candidates.push_back(index);
    }
    // Also keeps the modulo below from dividing by zero.
    if (candidates.empty())
        return -1;
    // By all 16 upper bits of the new state.
    YRandom& random = YRandom::GetGlobal();
    random.Next();
    // With 7 candidates and upper bits of 40000, the remainder is 2, which picks the third
    // candidate.
    return candidates[(random.GetState() >> 16) % candidates.size()];
}

void YAudioPlugin::SendAutomationToHost(int index, double value) {
    // Done even without a sink, because the interpolator has to learn of the change whether or not
    // a host is listening.
    interpolator_.Touch();
    if (YAutomationSink* sink = sink_; sink && index < GetParameterCount())
        sink->SendAutomation(index, value);
}

void YAudioPlugin::BeginParameterGesture(int index) {
    // The sink is loaded once into a local, so the test and the call use the same pointer even if
    // another thread replaces it.
    if (YAutomationSink* sink = sink_; sink && index >= 0 && index < GetParameterCount())
        GuardEntry("YAudioPlugin::BeginParameterGesture", [&] { sink->BeginEdit(index); });
}

void YAudioPlugin::EndParameterGesture(int index) {
    if (YAutomationSink* sink = sink_; sink && index >= 0 && index < GetParameterCount())
        GuardEntry("YAudioPlugin::EndParameterGesture", [&] { sink->EndEdit(index); });
}

void YAudioPlugin::BroadcastParameters() {
    if (YAutomationSink* sink = sink_) {
        // `GetParameter` releases any lock it took before the sink is called, so this loop does
        // not hold the state lock while the host is being told.
        for (int index = 0; index < GetParameterCount(); ++index)
            sink->SendAutomation(index, GetParameter(index));
        GuardEntry("YAudioPlugin::BroadcastParameters", [&] { sink->ReportValuesChanged(); });
    }
}
