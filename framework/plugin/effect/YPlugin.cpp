/*
 * Keeps an effect's parameter records and carries out the commands that concern them: changes,
 * storing, loading and randomising. Each of these paths ends in `Update`, except storing and
 * records that decline it, so that derived values follow the parameters. Commands are handled in
 * two stages, first those that need no lock, then the rest under it. Messages go the other way
 * through the callback that `Connect` has set, and preset managers made here are owned by the
 * effect while records merely point to them.
 */
#include "plugin/effect/YPlugin.h"

#include "base/YRandom.h"
#include "base/xml/YStoreContext.h"
#include "dsp/generator/YSignalGenerator.h"
#include "presets/YPresetManager.h"

#include <algorithm>

YPlugin::YPlugin(std::span<const YParameterSpec> parameters, const YEffectTraits& traits)
    : records_(std::make_unique<YParameterInfo[]>(parameters.size())) {
    description_.traits = traits;
    description_.records = {records_.get(), parameters.size()};
    for (size_t i = 0; i < parameters.size(); ++i)
        records_[i].Define(parameters[i]);
}

YPlugin::~YPlugin() = default;

intptr_t YPlugin::Dispatch(int32_t code, const YPluginCallData& data) {
    using enum YEffectCommand;
    // These run without the lock. The editor's creation and removal may call functions of the
    // effect that take it themselves.
    switch (YEffectCommand(code)) {
    case Connect:
        hostObject_ = data.Get<void*>(0);
        hostCallback_ = data.Get<YPluginInterfaceFunction>(1);
        return intptr_t(this);
    case GetDescription: return intptr_t(&description_);
    case Opened:
    case Reserved: return 0;
    case CreateEditor:
        if (editor_)
            editor_->Create(data.Get<void*>(0));
        return 0;
    case DestroyEditor:
        if (editor_)
            editor_->Destroy();
        return 0;
    default: break;
    }

    YMutexLocker locker(Lock());
    switch (YEffectCommand(code)) {
    case ParameterChanged: {
        const int index = data.Get<int>(0);
        this->ParameterChanged(index);
        // The cast turns -1 into a huge number, so special parameters, and dynamic ones numbered
        // past the fixed records, skip the flag lookup and get their `Update`.
        if (size_t(index) >= description_.records.size() || !Parameter(index).Has(YParameterFlag::NoUpdate))
            Update();
        return 0;
    }
    // A command that lacks its item or amount is refused.
    case StoreSettings:
        if (YXMLItem* item = data.Get<YXMLItem*>(0))
            return this->StoreSettings(*item), 0;
        return -1;
    case LoadSettings:
        if (YXMLItem* item = data.Get<YXMLItem*>(0))
            return this->LoadSettings(*item), 0;
        return -1;
    case Randomize:
        if (const double* amount = data.Get<const double*>(0))
            return this->Randomize(*amount), 0;
        return -1;
    default: return -1;
    }
}

void YPlugin::StoreSettings(YXMLItem& item) {
    for (const YParameterInfo& record : description_.records)
        record.Store(item);
    auto context = YStoreContext::Storing(item);
    StoreCustom(context);
}

void YPlugin::LoadSettings(YXMLItem& item) {
    for (YParameterInfo& record : description_.records)
        record.Load(item);
    // One `StoreCustom` serves both directions, and the context decides whether it writes or
    // reads. It follows the records, so it can rely on their loaded values.
    auto context = YStoreContext::Loading(item);
    StoreCustom(context);
    FinishLoading();
}

void YPlugin::FinishLoading() {
    // `SettingsLoaded` may still adjust what was loaded, so it precedes `Update`. Resetting the
    // ramps last makes the next block start at the new values.
    SettingsLoaded();
    Update();
    ResetParameterSmoothing();
}

std::span<YParameterInfo> YPlugin::GetGroup(int start) const {
    // A negative start also becomes too large by the cast, and gives an empty group.
    if (size_t(start) >= description_.records.size())
        return {};
    const auto rest = description_.records.subspan(start);
    // The search begins one record later, because the first is the group's own header and would
    // end it at once. With groups at 0 and 5, `GetGroup(0)` holds records 0 to 4.
    return {rest.begin(), std::find_if(rest.begin() + 1, rest.end(),
                                       [](const auto& record) { return record.range.type == YParameterType::Group; })};
}

void YPlugin::StoreParameterGroup(int start, YXMLItem& item) {
    YMutexLocker locker(Lock());
    for (const YParameterInfo& record : GetGroup(start))
        record.Store(item, true);
}

void YPlugin::LoadParameterGroup(int start, const YXMLItem& item) {
    YMutexLocker locker(Lock());
    for (YParameterInfo& record : GetGroup(start))
        record.Load(item, true);
    // Loading one group runs the same closing steps as loading everything, so `SettingsLoaded`
    // must cope with a partial load, and all ramps are reset, not just the group's.
    FinishLoading();
    CallHost(YHostMessage::RefreshParameters);
}

void YPlugin::ResetParameterSmoothing() {
    for (YParameterInfo& record : description_.records)
        record.ResetRamp();
}

void YPlugin::Randomize(double amount) {
    for (YParameterInfo& record : description_.records)
        record.Randomize(amount);
    // Compared exactly: a partial randomisation, even 0.99, leaves the generators' presets alone.
    if (amount == 1)
        RandomizeSpecialPresets();
    Update();
}

void YPlugin::AddSpecialParameter(YSpecialParameterInfo record) {
    // A generator that comes without a preset manager gets one here. The list holds it by
    // `unique_ptr`, so the raw pointer in the record stays valid when the list grows.
    if (const auto generator = std::get_if<YSignalGenerator*>(&record.object); generator && !record.presets)
        record.presets = presetManagers_.emplace_back((*generator)->CreatePresetManager()).get();
    description_.specialRecords.push_back(std::move(record));
}

void YPlugin::AddGroupPresets(int start, const YString& namePrefix) {
    // Both callbacks keep a pointer to this effect. Their manager is a member of it and cannot
    // outlive it.
    const auto save = [this, start](YXMLItem& preset) { StoreParameterGroup(start, preset); };
    const auto load = [this, start](const YXMLItem& preset) { LoadParameterGroup(start, preset); };
    presetManagers_.push_back(std::make_unique<YPresetManager>(namePrefix, YPresetOwner::Of(save, load)));
    Parameter(start).presets = presetManagers_.back().get();
}

void YPlugin::RandomizeSpecialPresets() {
    YRandom& random = YRandom::GetGlobal();
    for (const YSpecialParameterInfo& record : description_.specialRecords) {
        // One draw for each, by all 16 upper bits. Odds of 0 or less mean never.
        random.Next();
        // Odds of 4 pass when the upper bits are 0, 4, 8 and so on, one draw in four. The test for
        // odds above 0 must come first, as it also prevents a division by zero.
        if (record.randomPresetOdds > 0 && (random.GetState() >> 16) % uint32_t(record.randomPresetOdds) == 0 &&
            record.presets)
            record.presets->RandomizeWithPresets();
    }
}

void YPlugin::ApplyParameterPresets() {
    for (const YParameterInfo& record : description_.records)
        if (record.presets && record.presets->RandomizeWithPresets() > 0)
            CallHost(YHostMessage::ParameterEdited, -1);
}

void YPlugin::EnableParameter(int index, bool on) {
    // The host is asked to refresh just when `SetEnabled` answers true, so an effect may call this
    // from each `Update`.
    if (Parameter(index).SetEnabled(on))
        CallHost(YHostMessage::RefreshParameters);
}

intptr_t YPlugin::CallHost(YHostMessage message, intptr_t argument) {
    // The call data lives on this stack frame, so the receiver must take what it needs before it
    // returns.
    auto data = YPluginCallData::Of(argument);
    return hostCallback_ ? hostCallback_(hostObject_, int32_t(message), &data) : -1;
}

void YPlugin::NotifyChangedAndUpdate() {
    // The host is told before the lock is taken, so its handler does not run inside this
    // function's hold on the audio thread.
    CallHost(YHostMessage::SettingsChanged);
    YMutexLocker locker(Lock());
    Update();
}

void YPlugin::ShareState(YLock& lock, YBlockState& blockState) {
    // Just the pointers are switched, so the lock and the state must outlive the effect. A thread
    // still holding the old lock would no longer exclude the others, hence the switch before any
    // processing.
    lock_ = &lock;
    blockState_ = &blockState;
}
