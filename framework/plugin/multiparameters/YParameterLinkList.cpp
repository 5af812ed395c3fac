/*
 * Keeps a list of links that is never empty, and mirrors the ranges of the first four in records
 * for the host. Values travel both ways: a host change writes into the link through the callback
 * from `Publish`, and changes to the list reach the records through `UpdateRecords`. Learning runs
 * from `StartLearning` through `Learn` to `StopLearning`, which drops links without effect.
 * Removals by condition go through `RemoveUnless`, which disables the last link when it cannot
 * remove it.
 */
#include "plugin/multiparameters/YParameterLinkList.h"

#include "base/text/YFormatter.h"
#include "base/xml/YStoreContext.h"
#include "plugin/YAudioPlugin.h"
#include "plugin/multiparameters/YReentryGuard.h"
#include "plugin/parameters/YRecordParameter.h"

#include <algorithm>

using namespace YParameters;

namespace {

constexpr int kLaterLinksSourceKey = 71;

struct FieldInfo {
    const char* name;
    double YParameterLink::*member;
    double defaultValue;
};

// The order must match `Field`, whose number indexes both this table and the records.
constexpr FieldInfo kFields[] = {{"Value", &YParameterLink::value, 0.5},
                                 {"MaxValue", &YParameterLink::maxValue, 0.5},
                                 {"Range", &YParameterLink::range, 1}};

} // namespace

YParameterLinkList::YParameterLinkList(YAudioPlugin& plugin) : plugin_(plugin) {
    for (int link = 0; link < kPublishedLinks; ++link) {
        for (int field = 0; YParameterInfo & record : records_[link]) {
            const FieldInfo& info = kFields[field++];
            record.Define({.name = info.name,
                           .range = Continuous(0, 1, info.defaultValue),
                           .readout = PercentTextCallback,
                           .flags = NotRandomized});
            // The first link's records keep the plain field name; the second link's become
            // "Parameter 2 Value" and so on.
            if (link > 0)
                record.name = Format(u"Parameter {0} "_y, link + 1) + record.name;
        }
    }
    // These two are positions of the target, so they can be shown in its own text. The range is a
    // width and stays in percents.
    for (Field field : {Field::Value, Field::MaxValue}) {
        GetRecord(0, field).formatText = [this](double position) { return FormatTarget(0, position); };
        GetRecord(0, field).parseText = [this](const YString& text) { return ParseTarget(0, text); };
    }
    // Comes last, because it writes the defaults into the records defined above.
    Reset();
}

void YParameterLinkList::Reset() {
    links_.assign(1, {});
    links_[0].enabled = false;
    learning_ = false;
    UpdateRecords();
}

YParameterLink& YParameterLinkList::Add(YParameterLink link) {
    links_.push_back(std::move(link));
    UpdateRecords();
    // The reference holds until the list next changes, as adding may move all links.
    return links_.back();
}

bool YParameterLinkList::Remove(int index) {
    // Other code reads `links_[0]` without a check, so the last link has to stay.
    if (links_.size() == 1) {
        links_[0].enabled = false;
        return false;
    }
    links_.erase(links_.begin() + index);
    UpdateRecords();
    return true;
}

void YParameterLinkList::Truncate(int count) {
    // The upper limit keeps a larger count from adding links, and the lower one keeps the first.
    links_.resize(std::clamp(count, 1, GetCount()));
    UpdateRecords();
}

void YParameterLinkList::CopyLinksFrom(const YParameterLinkList& other) {
    // The learning state stays this list's own. The records are refilled, not copied, since their
    // callbacks belong to this object.
    links_ = other.links_;
    UpdateRecords();
}

void YParameterLinkList::RemoveUnless(const std::function<bool(YParameterLink&)>& keep) {
    for (int i = 0; i < GetCount();)
        if (keep(links_[i]) || !Remove(i))
            ++i;
}

void YParameterLinkList::ResolveLinks() {
    RemoveUnless([&](YParameterLink& link) { return link.Resolve(plugin_); });
}

double YParameterLinkList::Map(int index, double position) {
    YParameterLink& link = links_[index];
    return link.Map(position, link.useFirstRange ? links_[0] : link);
}

void YParameterLinkList::Apply(double position) {
    for (int i = 0; i < GetCount(); ++i)
        if (links_[i].enabled)
            plugin_.SetParameter(links_[i].parameterIndex, Map(i, position));
}

void YParameterLinkList::StartLearning(bool clear) {
    if (clear)
        Truncate(1);
    for (YParameterLink& link : links_) {
        link.learnedMinimum = link.learnedMaximum = -1;
        // After a clear, the one link left must see its target move to survive. Links that `Learn`
        // adds later start without this demand.
        link.rangeRequired = clear;
    }
    learning_ = true;
}

void YParameterLinkList::Learn(int parameterIndex, double position) {
    if (!learning_)
        return;
    // An unused first link has index 0 and no name. If parameter 0 is moved, that link is found
    // and bound below; for another parameter a new link is appended, and the unused one goes when
    // learning stops.
    auto link = std::ranges::find(links_, parameterIndex, &YParameterLink::parameterIndex);
    if (link == links_.end())
        link = links_.emplace(link);
    if (link->parameterName.IsEmpty())
        link->Bind(plugin_, parameterIndex);
    link->Learn(position);
    UpdateRecords();
}

void YParameterLinkList::StopLearning() {
    learning_ = false;
    // The assignment is meant: the verdict enables or disables the link and also decides whether
    // it is kept.
    RemoveUnless([](YParameterLink& link) { return link.enabled = link.HasEffect(); });
}

void YParameterLinkList::Publish(int link, Field field, const YString& idPrefix, int sourceKey) {
    YParameterInfo& record = GetRecord(link, field);
    CreateCustomParameter(plugin_, record, idPrefix, sourceKey, [this, &record, link, field] {
        // The host's parameters exist for four links even if the list is shorter. A change to one
        // without a link is ignored.
        if (link < GetCount())
            links_[link].*kFields[int(field)].member = record.Value();
    });
}

void YParameterLinkList::PublishLaterLinks(const YString& idPrefix) {
    for (int link = 1; link < kPublishedLinks; ++link)
        for (Field field : {Field::Value, Field::MaxValue, Field::Range})
            Publish(link, field, idPrefix, kLaterLinksSourceKey);
}

void YParameterLinkList::UpdateRecords() {
    for (int link = 0; link < kPublishedLinks; ++link)
        for (int field = 0; const FieldInfo& info : kFields)
            records_[link][field++].Set(link < GetCount() ? links_[link].*info.member : info.defaultValue);
}

YString YParameterLinkList::FormatTarget(int index, double position) {
    YMutexLocker locker(plugin_.StateLock());
    const YReentryGuard guard(converting_);
    // The guard is refused when the target's own text leads back into this list. Percents end that
    // circle here and in `ParseTarget`.
    if (!guard || index >= GetCount())
        return FormatPercents(position);
    return plugin_.GetParameterValueNameFrom01(links_[index].parameterIndex, position);
}

double YParameterLinkList::ParseTarget(int index, const YString& text) {
    YMutexLocker locker(plugin_.StateLock());
    const YReentryGuard guard(converting_);
    if (!guard || index >= GetCount())
        return std::clamp(ParsePercents(text).value_or(0), 0.0, 1.0);
    return plugin_.ParseParameterValueName(links_[index].parameterIndex, text);
}

void YParameterLinkList::Store(YStoreContext& context, int bankCount,
                               const std::function<void(YStoreContext&, YParameterLink&)>& extra) {
    const auto storeLink = [&](YXMLItem& item, YParameterLink& link) {
        YStoreContext linkContext(context.IsStoring(), item);
        link.Store(linkContext, plugin_, bankCount);
        if (extra)
            extra(linkContext, link);
    };
    const YString key = u"Parameter"_y;
    YXMLItem& item = context.GetItem();
    if (context.IsStoring()) {
        // The old children go first, so links removed since the last store do not come back on
        // loading.
        item.RemoveChildrenNamed(key);
        for (YParameterLink& link : links_)
            storeLink(item.AddSubItem(key), link);
        return;
    }

    std::vector<YXMLItem*> items = item.GetSubItems(key);
    // A list without children gets the item itself as its one entry; a longer one is cut at
    // `kMaxLinks`. Either way at least one link is loaded.
    items.resize(std::clamp<size_t>(items.size(), 1, kMaxLinks), &item);
    std::vector<YParameterLink> loaded(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        storeLink(*items[i], loaded[i]);
    // Replaced before the removal, which works on `links_`. Links whose name was not found have a
    // negative index and are dropped; if just one is left, it is disabled.
    links_ = std::move(loaded);
    learning_ = false;
    RemoveUnless([](YParameterLink& link) { return link.parameterIndex >= 0; });
    // Still needed after the removal, which refreshes the records just when it takes a link out.
    UpdateRecords();
}
