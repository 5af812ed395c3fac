/*
 * Turns one control position into positions for several linked parameters, either through each
 * link's range and shape or from stored banks. A change of the host's value ends in `Apply`, which
 * sets the targets. In Switch and Trigger modes the targets follow `position_` instead:
 * `FollowValue` compares the value with that state and sets a direction, and repeated calls of
 * `Advance` carry the position to its end. Operations call each other while holding the plug-in's
 * state lock, so one thread must be able to take it twice. Two flags end the recursion when
 * targets lead back to the same control.
 */
#include "plugin/multiparameters/YMultiParameter.h"

#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "dsp/kernels/Bisection.h"
#include "plugin/YAudioPlugin.h"
#include "plugin/multiparameters/YReentryGuard.h"
#include "plugin/parameters/YRecordParameter.h"

#include <algorithm>
#include <numeric>

using namespace YParameters;
using Mode = YMultiParameterMode;

namespace {

constexpr int kSettingsSourceKey = 3, kDefaultBankCount = 4;

/// Takes one element out and puts it back at another place.
template <class Table>
void MoveTableEntry(Table& table, int from, int to) {
    // With A B C D, moving 0 to 2 gives B C A D, and moving 2 to 0 gives C A B D. Equal places
    // take the second branch, where the rotation has nothing to do.
    const auto first = std::begin(table);
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

} // namespace

YMultiParameter::YMultiParameter(YAudioPlugin& plugin, int index)
    : value({.range = Continuous(0, 1, 0.5), .flags = NotRandomized}), switchTime({.name = "Switch time",
                                                                                   .range = Continuous(0, 60, 1),
                                                                                   .readout = MillisecondsTextCallback,
                                                                                   .flags = NotRandomized}),
      links(plugin), plugin_(plugin), index_(index) {
    // Counted from 1 here, while `YMultiParameters::Store` counts its keys from 0: index 0 is
    // "MultiParameter 1" to the host and "MultiParameter0" in the document.
    value.name = u"MultiParameter "_y + FormatInteger(index + 1);
    // Both callbacks hold this object's address, so it must stay where it was built.
    // `YMultiParameters::Reorder` therefore copies settings between objects.
    value.formatText = [this](double position) { return FormatValue(position); };
    value.parseText = [this](const YString& text) { return ParseValue(text); };
}

void YMultiParameter::Publish() {
    using enum YParameterLinkList::Field;
    // A change of the value applies at once, without sending automation. For a switch or trigger
    // this just repeats the present position; the movement starts when `IsAnimating` next compares
    // the value with the state.
    CreateCustomParameter(plugin_, value, {}, 0, [this] { Apply(false); });
    for (auto field : {Value, MaxValue, Range})
        links.Publish(0, field, value.name, kSettingsSourceKey);
    CreateCustomParameter(plugin_, switchTime, value.name, kSettingsSourceKey);
    links.PublishLaterLinks(value.name);
}

void YMultiParameter::Reset() {
    YMutexLocker locker(plugin_.StateLock());
    name = group = info = YString();
    mode = Mode::Normal;
    valueMode = YMultiParameterValueMode::Percents;
    enabled = false;
    bankCount = kDefaultBankCount;
    defaultValue = value.range.defaultValue;
    value.Set(defaultValue);
    switchTime.Set(switchTime.range.defaultValue);
    links.Reset();
    position_ = 0;
    direction_ = 0;
}

void YMultiParameter::CopyFrom(const YMultiParameter& other) {
    YMutexLocker locker(plugin_.StateLock());
    name = other.name;
    group = other.group;
    info = other.info;
    mode = other.mode;
    valueMode = other.valueMode;
    enabled = other.enabled;
    bankCount = other.bankCount;
    defaultValue = other.defaultValue;
    value.Set(other.value.Setting());
    switchTime.Set(other.switchTime.Setting());
    links.CopyLinksFrom(other.links);
    position_ = other.position_;
    direction_ = other.direction_;
}

void YMultiParameter::Store(YStoreContext& context) {
    YMutexLocker locker(plugin_.StateLock());
    context.Store("Name", name, {});
    context.Store("Enabled", enabled, false);
    context.Store("Group", group, {});
    context.Store("Info", info, {});
    // Without the fallback, a failed read would leave the mode this object had before loading. The
    // mode has to be settled here, because it decides below whether bank data is read.
    if (!context.StoreEnum("Mode", mode, kMultiParameterModes))
        mode = Mode::Normal;
    if (!context.StoreEnum("ValueMode", valueMode, kMultiParameterValueModes))
        valueMode = YMultiParameterValueMode::Percents;
    switchTime.StoreAs(context, "SwitchTime", switchTime.range.defaultValue);
    if (double setting = value.Setting(); context.Store("Value", setting) && context.IsLoading())
        value.Set(setting);
    context.Store("DefaultValue", defaultValue, value.range.defaultValue);
    if (mode == Mode::Banks)
        context.Store("BankCount", bankCount, kDefaultBankCount);
    if (context.IsLoading()) {
        defaultValue = value.range.Clamp(defaultValue);
        // Must come before `links.Store`, which uses the count as the length of the bank data in a
        // fixed array. The lower limit of 2 also keeps `bankCount - 1` from being a zero divisor.
        bankCount = std::clamp(bankCount, kMinBanks, kMaxBanks);
        // A loaded switch starts at the end that its value names, so `FollowValue` finds the two
        // in agreement and no glide begins.
        position_ = value.Value() >= 0.5;
        direction_ = 0;
    }
    links.Store(context, mode == Mode::Banks ? bankCount : 0);
}

YString YMultiParameter::GetCaption() const {
    YMutexLocker locker(plugin_.StateLock());
    if (links.IsLearning())
        return u"REC"_y;
    return name.IsEmpty() ? u"Multiparameter "_y + FormatInteger(index_ + 1) : name;
}

void YMultiParameter::Apply(bool sendAutomation) {
    {
        YMutexLocker locker(plugin_.StateLock());
        // A target may be this multiparameter, or another one that leads back here. The nested
        // call gets no guard and returns, which ends the circle.
        const YReentryGuard guard(applying_);
        if (!guard || links.IsLearning())
            return;
        if (mode != Mode::Banks) {
            links.Apply(IsGesture() ? position_ : value.Value());
        } else {
            const double position = value.Value();
            for (const YParameterLink& link : links)
                if (link.enabled)
                    plugin_.SetParameter(link.parameterIndex, link.MapBanks(position, bankCount));
        }
    }
    // Reached after the block has given back the lock it took. The early return above skips this
    // too, so nothing is reported while learning.
    if (sendAutomation && value.parameter)
        value.parameter->SendAllAutomation();
}

double YMultiParameter::MapToFirstTarget(double position) {
    return mode == Mode::Banks ? links[0].MapBanks(position, bankCount) : links.Map(0, position);
}

YString YMultiParameter::FormatValue(double position) {
    YMutexLocker locker(plugin_.StateLock());
    // The guard is refused when the first target's text leads back to this control; the nested
    // call then answers with a bank number or percents. With 4 banks, position 0.5 reads as 0.5 *
    // 3 + 1 = 2.5.
    if (const YReentryGuard guard(converting_); guard && valueMode == YMultiParameterValueMode::ByFirstParameter)
        return links.FormatTarget(0, MapToFirstTarget(position));
    return mode == Mode::Banks ? FormatFloat(position * (bankCount - 1) + 1, 2) : FormatPercents(position);
}

std::optional<double> YMultiParameter::ParseValue(const YString& text) {
    YMutexLocker locker(plugin_.StateLock());
    const YReentryGuard guard(converting_);
    // The inverse of the plain text in `FormatValue`: with 4 banks, "2.5" gives 1.5 / 3 = 0.5.
    if (!guard || valueMode == YMultiParameterValueMode::Percents)
        return mode == Mode::Banks ? (text.ToDouble() - 1) / (bankCount - 1) : ParsePercents(text);

    const double target = links.ParseTarget(0, text);
    if (mode == Mode::Banks)
        return FindInBanks(target);
    // The search covers neither end by itself.
    const auto map = [this](double position) { return MapToFirstTarget(position); };
    // Each candidate is mapped forward again and must hit the target within 1e-8. A text beyond
    // what the link can reach thus gives nothing, not the nearest end.
    for (double position : {SolveByBisection(target, 0, 1, map, 1e-10), 1.0})
        if (std::abs(map(position) - target) < 1e-8)
            return position;
    return std::nullopt;
}

std::optional<double> YMultiParameter::FindInBanks(double position) const {
    const auto& banks = links[0].banks;
    // Compared as the banks are kept, or a bank's own value could fall just outside it.
    const float target = float(position);
    // The first pair of neighbours that encloses the target wins. With banks 0.2, 0.6, 0.4 and
    // target 0.5, the first pair gives (0.5 - 0.2) / 0.4 = 0.75, so the position is 0.75 / 2 =
    // 0.375, although the second pair encloses 0.5 as well. Equal neighbours count as fraction 0,
    // which avoids dividing by zero.
    for (int i = 0; i + 1 < bankCount; ++i) {
        const float from = banks[i], to = banks[i + 1];
        if (target >= std::min(from, to) && target <= std::max(from, to))
            return (i + (from == to ? 0 : double(target - from) / (to - from))) / (bankCount - 1);
    }
    return std::nullopt;
}

void YMultiParameter::SetValueText(const YString& text) {
    value.Set(value.ParseValue(text));
    Apply(true);
}

bool YMultiParameter::IsSwitchedOn() const {
    YMutexLocker locker(plugin_.StateLock());
    // While moving, the direction decides, so a switch counts as on from the moment it sets out. A
    // trigger is never on.
    return mode == Mode::Switch && (direction_ ? direction_ > 0 : position_ >= 0.5);
}

void YMultiParameter::ToggleSwitch() {
    YMutexLocker locker(plugin_.StateLock());
    if (direction_ == 0)
        direction_ = position_ < 0.5 ? 1 : -1;
    else
        direction_ = mode == Mode::Switch ? -direction_ : 1;
    // Needs the new direction. A switch's value becomes 1 or 0 to match where it is heading. A
    // trigger's value drops to 0, so that `FollowValue` does not start it again on the next call.
    value.Set(IsSwitchedOn());
    if (value.parameter)
        value.parameter->NeedUpdateEditor();
}

bool YMultiParameter::FollowValue() {
    if ((value.Value() >= 0.5) != IsSwitchedOn())
        ToggleSwitch();
    return direction_ != 0;
}

void YMultiParameter::Advance(double seconds) {
    const double duration = switchTime.Value();
    // A switch time of 2 seconds and a step of 0.01 move the position by 0.005. A time of 0 covers
    // the whole way in one call, so a trigger is applied once at 1 and once back at 0.
    position_ += direction_ * (duration > 0 ? seconds / duration : 1);
    if (position_ <= 0) {
        position_ = 0;
        direction_ = 0;
    } else if (position_ >= 1) {
        position_ = 1;
        // The top is where a trigger turns back, while a switch comes to rest there.
        direction_ = mode == Mode::Trigger ? -1 : 0;
    }
    Apply(false);
}

void YMultiParameter::CaptureBank(int bank) {
    YMutexLocker locker(plugin_.StateLock());
    for (YParameterLink& link : links)
        link.banks[std::clamp(bank, 0, kMaxBanks)] = float(plugin_.GetParameter(link.parameterIndex));
}

void YMultiParameter::LoadBank(int bank) {
    YMutexLocker locker(plugin_.StateLock());
    // Bank 2 of 4 lies at 2 / 3, which `MapBanks` multiplies by 3 to reach bank 2 again.
    value.Set(bank / double(bankCount - 1));
    Apply(false);
}

void YMultiParameter::MoveBank(int from, int to) {
    YMutexLocker locker(plugin_.StateLock());
    for (YParameterLink& link : links)
        MoveTableEntry(link.banks, std::clamp(from, 0, kMaxBanks), std::clamp(to, 0, kMaxBanks));
    LoadBank(to);
}

void YMultiParameter::ReverseBanks() {
    YMutexLocker locker(plugin_.StateLock());
    // Just the banks in use are turned round. The control keeps its value, so the targets move to
    // the mirrored bank's values.
    for (YParameterLink& link : links)
        std::reverse(link.banks.begin(), link.banks.begin() + bankCount);
    Apply(false);
}

void YMultiParameter::SortBanks(int keyLink, bool ascending) {
    YMutexLocker locker(plugin_.StateLock());
    // A copy, since the loop below also rewrites the banks of the key link. The list has at least
    // one link, so the clamp has a valid upper end.
    const auto keys = links[std::clamp(keyLink, 0, links.GetCount() - 1)].banks;
    std::vector<int> order(bankCount);
    std::iota(order.begin(), order.end(), 0);
    // Keys 0.7, 0.2, 0.5 give the order 1, 2, 0 when ascending. Descending order negates the keys
    // instead of reversing the result, so equal banks keep their sequence both ways.
    std::ranges::stable_sort(order, {}, [&](int bank) { return ascending ? keys[bank] : -keys[bank]; });
    // Every link gets the same order, which keeps the values of one bank together. The captured
    // copy is needed because the output overwrites the source.
    for (YParameterLink& link : links)
        std::ranges::transform(order, link.banks.begin(), [unsorted = link.banks](int bank) { return unsorted[bank]; });
    Apply(false);
}

void YMultiParameter::RunAutomaticGain(YProgressSink& progress) {
    // No lock is taken around the whole measurement; each callback takes it for its own bank.
    plugin_.MeasureGain(
        progress, bankCount, [&](int bank) { LoadBank(bank); }, [&](int bank) { CaptureBank(bank); });
}

YMultiParameters::YMultiParameters(YAudioPlugin& plugin)
    : plugin_(plugin), items_{{{plugin, 0}, {plugin, 1}, {plugin, 2}, {plugin, 3}}} {}

void YMultiParameters::Store(YStoreContext& context) {
    YMutexLocker locker(plugin_.StateLock());
    const YStoreContext list = context.ChildOrEmpty("MultiParameters");
    for (int i = 0; i < kCount; ++i) {
        const YString key = u"MultiParameter"_y + FormatInteger(i);
        if (context.IsStoring()) {
            // Removed before the check, so that a multiparameter no longer in use leaves no old
            // entry behind.
            list.GetItem().RemoveChildrenNamed(key);
            if (!items_[i].links.IsInUse())
                continue;
        }
        if (auto child = list.Child(key))
            items_[i].Store(*child);
        else
            items_[i].Reset();
    }
}

void YMultiParameters::Reorder(int from, int to) {
    YMutexLocker locker(plugin_.StateLock());
    from = std::clamp(from, 0, kCount - 1);
    to = std::clamp(to, 0, kCount - 1);
    const auto moved = std::make_unique<YMultiParameter>(plugin_, from);
    moved->CopyFrom(items_[from]);
    // Moving 0 to 2 copies 1 into 0 and 2 into 1, then puts the saved contents into 2. Each place
    // is read before it is overwritten; the first one survives in `moved`.
    for (const int step = from < to ? 1 : -1; from != to; from += step)
        items_[from].CopyFrom(items_[from + step]);
    items_[to].CopyFrom(*moved);
}
