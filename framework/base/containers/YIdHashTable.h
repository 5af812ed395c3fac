#pragma once

#include "base/containers/YOwnedPointer.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

/// A few values keyed by a number or four-character tag, in a fixed table that never allocates.
template <class Value, size_t SlotCount>
class YIdHashTable {
    static_assert(std::has_single_bit(SlotCount));

public:
    /// False when the table is full. A key inserted twice makes two entries, of which Find gives one.
    bool Insert(uint32_t key, Value value) {
        Slot* slot = Probe(*this, key, [](const Slot& candidate) { return !candidate; });
        if (slot)
            slot->emplace(key, std::move(value));
        return slot != nullptr;
    }
    /// Null when absent.
    Value* Find(uint32_t key) { return FindIn(*this, key); }
    const Value* Find(uint32_t key) const { return FindIn(*this, key); }
    void Remove(uint32_t key) {
        if (Slot* slot = Probe(*this, key, Holds(key)))
            slot->reset();
    }
    void Clear() { slots_ = {}; }

private:
    using Slot = std::optional<std::pair<uint32_t, Value>>;

    static auto Holds(uint32_t key) {
        return [key](const Slot& slot) { return slot && slot->first == key; };
    }
    static auto* FindIn(auto& table, uint32_t key) {
        auto* slot = Probe(table, key, Holds(key));
        return slot ? &(*slot)->second : nullptr;
    }
    /// Goes on past free slots, so that a removal hides nothing.
    static auto Probe(auto& table, uint32_t key, auto wanted) -> decltype(table.slots_.data()) {
        const uint32_t home = key ^ key >> 8 ^ key >> 16 ^ key >> 24;
        for (size_t step = 0; step < SlotCount; ++step)
            if (auto& slot = table.slots_[(home + step) % SlotCount]; wanted(slot))
                return &slot;
        return nullptr;
    }

    std::array<Slot, SlotCount> slots_;
};

template <class Value>
using YIdHashTable16 = YIdHashTable<Value, 16>;
template <class Value>
using YIdHashTable64 = YIdHashTable<Value, 64>;
/// Objects attached to an owner under tags.
using YTaggedSlots = YIdHashTable<YOwnedPointer<>, 8>;
