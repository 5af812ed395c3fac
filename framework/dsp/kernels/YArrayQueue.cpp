/*
 * Samples enter behind the newest value and leave at start_, in a ring that both pushes enlarge
 * first, so that a write can't reach values still queued.
 */
#include "dsp/kernels/YArrayQueue.h"

#include "base/YException.h"
#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <bit>

void YArrayQueue::Reserve(int count) {
    if (count <= GetCapacity())
        return;
    // New slots go at the end and would split wrapped data, so the oldest value first moves to
    // index 0.
    std::rotate(ring_.begin(), ring_.begin() + start_, ring_.end());
    start_ = 0;
    ring_.resize(std::bit_ceil(static_cast<unsigned>(count)));
}

void YArrayQueue::Push(const float* values, int count) {
    if (count < 1)
        return;
    Reserve(count_ + count);
    const int end = Wrap(start_ + count_), beforeWrap = std::min(count, GetCapacity() - end);
    // With 8 slots, start_ 3 and 3 values queued, pushing 4 puts two at index 6 and two at index
    // 0.
    CopyFloats(ring_.data() + end, values, beforeWrap);
    CopyFloats(ring_.data(), values + beforeWrap, count - beforeWrap);
    count_ += count;
}

void YArrayQueue::PushRepeated(float value, int count) {
    Reserve(count_ + count);
    for (int i = 0; i < count; ++i)
        ring_[Wrap(start_ + count_++)] = value;
}

void YArrayQueue::Pop(float* values, int count) {
    const int start = start_, beforeWrap = std::clamp(count, 0, GetCapacity() - start);
    // Throws before any copy, and moves only indices, so the values remain readable from the saved
    // start.
    Discard(count);
    CopyFloats(values, ring_.data() + start, beforeWrap);
    CopyFloats(values + beforeWrap, ring_.data(), count - beforeWrap);
}

void YArrayQueue::Discard(int count) {
    if (count > count_)
        throw YException("Not enough data in the queue.");
    if (count < 1)
        return;
    start_ = Wrap(start_ + count);
    count_ -= count;
}
