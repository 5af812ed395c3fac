#pragma once

#include <atomic>
#include <vector>

class YAutomationAdapter;
class YParameterList;

/// Spreads the change that a parameter has made since the last block over the sub-blocks of this one.
/// All but `Touch` and `Reset` need the state lock.
class YParameterInterpolator {
public:
    /// Collects the parameters that ask for it.
    void Rebuild(const YParameterList& parameters);

    /// A parameter may have changed. Blocks for which nobody has said so cost nothing.
    void Touch() { touched_.store(true, std::memory_order_release); }
    /// The next block takes the values as they are.
    void Reset() {
        jump_.store(true, std::memory_order_relaxed);
        Touch();
    }

    /// Puts the parameters that have changed back to where they start from, and answers whether there are any. A
    /// block that is not `divisible` takes the values as they are.
    bool Prepare(int count, bool divisible);
    /// After a sub-block.
    void Advance(int count);
    void Finish();
    /// For a parameter that is about to be set in the middle of a block: the new value holds, with no glide to it.
    void Release(int index);

private:
    struct Entry {
        YAutomationAdapter* adapter;
        int index, local;
        /// Where the last block left the parameter; not a number when that does not matter.
        double last, current = 0, step = 0;
    };

    std::vector<Entry> entries_;
    std::vector<Entry*> moving_;
    std::atomic<bool> touched_ = true, jump_ = true;
};
