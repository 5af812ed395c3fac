#pragma once

#include "plugin/parameters/YAutomationAdapter.h"
#include "plugin/parameters/YParameterLookup.h"

#include <memory>
#include <optional>
#include <vector>

/// A plug-in's automation adapters, numbered into one flat list of parameters.
class YParameterList {
public:
    /// A parameter's place; false for an index outside the list.
    struct Place {
        YAutomationAdapter* adapter = nullptr;
        int local = 0;
        explicit operator bool() const { return adapter != nullptr; }
    };

    explicit YParameterList(YAudioPlugin& owner) : owner_(owner) {}

    /// Adds an adapter that stays the caller's. It has no indices until the list is renumbered.
    void AddAutomationAdapter(YAutomationAdapter& adapter);
    template <std::derived_from<YAutomationAdapter> Adapter>
    Adapter& AddAutomationAdapter(std::unique_ptr<Adapter> adapter) {
        Adapter& added = *adapter;
        owned_.push_back(std::move(adapter));
        AddAutomationAdapter(added);
        return added;
    }
    void DestroyTemporaryAutomationAdapters();
    /// Sorts by source key, with the temporary adapters last, and hands out the indices.
    void Renumber();

    std::span<YAutomationAdapter* const> GetAdapters() const { return adapters_; }
    int GetTotalCount() const { return totalCount_; }
    int GetHostVisibleCount() const { return hostVisibleCount_; }
    /// Temporary adapters come and go under the state lock, so only its holder may look beyond the host-visible count.
    Place Find(int index) const;
    YString GetID(int index) const;
    /// Every identifier, by index. Under the state lock.
    std::span<const YString> GetIDs() const;
    /// The identifiers, and their older spellings, for lookups. Built on first use after each renumbering. Under the
    /// state lock.
    const YParameterLookup::Index& GetIDIndex() const;
    const YParameterLookup::Index& GetOlderIDIndex() const;

    /// Queues the adapter, once, for `UpdateEditors`. Any thread; real-time safe.
    void NeedUpdateEditor(YAutomationAdapter& adapter);
    /// Runs `onUpdateEditor` of the queued adapters, in the order in which they asked. GUI thread.
    void UpdateEditors();

private:
    YAudioPlugin& owner_;
    std::vector<YAutomationAdapter*> adapters_;
    std::vector<std::unique_ptr<YAutomationAdapter>> owned_;
    /// The adapter of each index: of those that the host sees, which never change, and of the temporary ones.
    std::vector<YAutomationAdapter*> visible_, temporary_;
    int totalCount_ = 0, hostVisibleCount_ = 0;
    mutable std::vector<YString> ids_;
    mutable std::optional<YParameterLookup::Index> idIndex_, olderIDIndex_;
    std::atomic<uint32_t> lastTicket_ = 0;
    std::atomic<bool> updatesPending_ = false;
};
