#pragma once

#include <vector>

/// A first-in first-out queue of samples. Allocates only when it holds more than it ever did.
class YArrayQueue {
public:
    int GetCount() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    void Push(const float* values, int count);
    void PushRepeated(float value, int count);
    /// Takes the oldest values. Throws YException, and changes nothing, when fewer are queued.
    void Pop(float* values, int count);
    /// As Pop, but drops the values.
    void Discard(int count);
    void Clear() { start_ = count_ = 0; }
    /// Makes room for `count` values in all.
    void Reserve(int count);

private:
    int GetCapacity() const { return static_cast<int>(ring_.size()); }
    int Wrap(int index) const { return index & (GetCapacity() - 1); }

    std::vector<float> ring_; // empty, or a power of two long
    int start_ = 0, count_ = 0;
};
