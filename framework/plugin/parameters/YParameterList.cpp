/*
 * Keeps the adapters of a plug-in in order and maps flat parameter indices to an adapter and a
 * place within it. Adding only appends; Renumber then sorts, rebuilds the index tables and drops
 * the cached identifiers, which are made again on demand. Editor updates take a separate path:
 * NeedUpdateEditor stamps an adapter with a ticket, and UpdateEditors later collects the tickets
 * and runs the callbacks.
 */
#include "plugin/parameters/YParameterList.h"

#include <algorithm>

void YParameterList::AddAutomationAdapter(YAutomationAdapter& adapter) {
    adapter.owner_ = &owner_;
    adapters_.push_back(&adapter);
}

void YParameterList::DestroyTemporaryAutomationAdapters() {
    // Detaches them while the pointers are still valid; an adapter that the list does not own
    // lives on without an owner.
    for (YAutomationAdapter* adapter : temporary_)
        adapter->owner_ = nullptr;
    // The pointers go before the owned adapters, as this test reads the adapter itself.
    std::erase_if(adapters_, [](const auto* adapter) { return adapter->temporary; });
    std::erase_if(owned_, [](const auto& adapter) { return adapter->temporary; });
    Renumber();
}

void YParameterList::Renumber() {
    // Adapters with equal keys keep the order in which they were added.
    std::ranges::stable_sort(adapters_, {}, [](const auto* a) { return std::pair(a->temporary, a->sourceKey); });
    std::vector<YAutomationAdapter*> visible;
    temporary_.clear();
    totalCount_ = 0;
    // What stays the same is not written, as other threads read it without a lock.
    for (YAutomationAdapter* adapter : adapters_) {
        if (adapter->firstIndex_ != totalCount_)
            adapter->firstIndex_ = totalCount_;
        totalCount_ += adapter->count_;
        auto& table = adapter->temporary ? temporary_ : visible;
        // One entry per parameter: counts of 1 and 3 give A, B, B, B, so index 3 finds B, whose
        // first index is 1, at local 2.
        table.insert(table.end(), adapter->count_, adapter);
    }
    if (visible != visible_) {
        visible_ = std::move(visible);
        hostVisibleCount_ = int(visible_.size());
    }
    ids_.clear();
    idIndex_.reset();
    olderIDIndex_.reset();
}

YParameterList::Place YParameterList::Find(int index) const {
    // The order of the tests matters: for a host-visible index `totalCount_`, which Renumber
    // changes, is not read, so no lock is needed.
    if (index < 0 || (index >= hostVisibleCount_ && index >= totalCount_))
        return {};
    YAutomationAdapter* adapter = index < hostVisibleCount_ ? visible_[index] : temporary_[index - hostVisibleCount_];
    return {adapter, index - adapter->firstIndex_};
}

YString YParameterList::GetID(int index) const {
    const auto [adapter, local] = Find(index);
    if (!adapter)
        return {};
    return JoinWithDash(JoinWithDash(adapter->idPrefix, adapter->GetIDPart(local)), adapter->GetName(local));
}

std::span<const YString> YParameterList::GetIDs() const {
    // The size of the cache is also the next index to fill. The span holds until the next
    // renumbering.
    while (int(ids_.size()) < totalCount_)
        ids_.push_back(GetID(int(ids_.size())));
    return ids_;
}

const YParameterLookup::Index& YParameterList::GetIDIndex() const {
    if (!idIndex_)
        idIndex_.emplace(GetIDs());
    return *idIndex_;
}

const YParameterLookup::Index& YParameterList::GetOlderIDIndex() const {
    if (!olderIDIndex_)
        olderIDIndex_ = YParameterLookup::Index::OfOlderSpellings(GetIDs());
    return *olderIDIndex_;
}

void YParameterList::NeedUpdateEditor(YAutomationAdapter& adapter) {
    if (adapter.updateTicket_ != 0)
        return;
    // Tickets rise by 2 and are made odd, 3, 5, 7, so that even after wrapping round none is 0,
    // which means not queued.
    adapter.updateTicket_ = (lastTicket_ += 2) | 1;
    updatesPending_ = true;
}

void YParameterList::UpdateEditors() {
    // The flag is cleared before the scan, so a request that arrives during it sets the flag again
    // and is served by the next call.
    if (!updatesPending_.exchange(false))
        return;
    std::vector<std::pair<uint32_t, YAutomationAdapter*>> queue;
    for (YAutomationAdapter* adapter : adapters_)
        if (const uint32_t ticket = adapter->updateTicket_.exchange(0))
            queue.emplace_back(ticket, adapter);
    std::ranges::sort(queue);
    for (const auto& [ticket, adapter] : queue)
        if (adapter->onUpdateEditor)
            adapter->onUpdateEditor();
}
