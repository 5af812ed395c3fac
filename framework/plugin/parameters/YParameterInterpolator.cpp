/*
 * Makes parameters glide across a block by rewriting them before each sub-block. Prepare compares
 * each value with the one the last block ended on and sets the changed ones back, Advance moves
 * them on, and Finish puts the exact targets in place. A Prepare that answers true has to be
 * followed by Finish, which empties `moving_` and ends interpolation.
 */
#include "plugin/parameters/YParameterInterpolator.h"

#include "plugin/parameters/YParameterList.h"

#include <algorithm>
#include <cmath>

void YParameterInterpolator::Rebuild(const YParameterList& parameters) {
    // Cleared along with the entries, since it points into them. The list must already be
    // renumbered: Release searches the entries by ascending index.
    moving_.clear();
    entries_.clear();
    for (YAutomationAdapter* adapter : parameters.GetAdapters())
        for (int local = 0; local < adapter->GetParameterCount(); ++local)
            if (adapter->IsInterpolated(local))
                entries_.push_back({adapter, adapter->GetFirstIndex() + local, local, adapter->GetValue(local)});
    // Room for every entry, so that Prepare never allocates during processing.
    moving_.reserve(entries_.size());
}

bool YParameterInterpolator::Prepare(int count, bool divisible) {
    constexpr double kSmallestMove = 0.00001;
    // The plain load spares untouched blocks the costlier exchange. Acquire pairs with the release
    // in Touch, making values written before it visible here.
    if (!touched_.load(std::memory_order_relaxed) || !touched_.exchange(false, std::memory_order_acquire))
        return false;
    // The exchange stands first so that a jump is used up even by a block that is not divisible.
    const bool glide = !jump_.exchange(false, std::memory_order_relaxed) && divisible;
    for (Entry& entry : entries_) {
        const double target = entry.adapter->GetValue(entry.local);
        // False also when `last` is not a number, so a released parameter takes its value without
        // a glide.
        if (glide && std::abs(target - entry.last) > kSmallestMove) {
            entry.current = entry.last;
            entry.step = (target - entry.last) / count;
            moving_.push_back(&entry);
        }
        entry.last = target;
    }
    // Only now, as one parameter's write may move another, such as the neighbour of an envelope point.
    for (Entry* entry : moving_)
        entry->adapter->SetInterpolating(entry->local, true);
    // Writes the starting values, as no samples have passed yet.
    Advance(0);
    return !moving_.empty();
}

void YParameterInterpolator::Advance(int count) {
    for (Entry* entry : moving_) {
        entry->current += count * entry->step;
        entry->adapter->SetValue(entry->local, entry->current, true);
    }
}

void YParameterInterpolator::Finish() {
    for (Entry* entry : moving_) {
        // Replaces the sum of the steps, which may carry rounding errors, with the exact target.
        entry->adapter->SetValue(entry->local, entry->last, true);
        entry->adapter->SetInterpolating(entry->local, false);
    }
    moving_.clear();
}

void YParameterInterpolator::Release(int index) {
    const auto entry = std::ranges::lower_bound(entries_, index, {}, &Entry::index);
    if (entry == entries_.end() || entry->index != index)
        return;
    // Interpolation ends before the new value is set, so that it lands in the setting, and Finish
    // no longer overwrites it.
    if (std::erase(moving_, &*entry))
        entry->adapter->SetInterpolating(entry->local, false);
    entry->last = NAN;
}
