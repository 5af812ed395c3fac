#pragma once

#include <algorithm>
#include <vector>

/// The mean of the last N values, for values that are never negative (powers). Starts from a window of zeros.
/// The running sum is renewed once per window, so neither rounding nor an overflow stays in it.
class YRunningAverage {
public:
    /// Takes the integer part, at least 1, and clears the window.
    void SetLength(double length);
    /// After this, no length up to the given one allocates.
    void Reserve(double length) { ring_.reserve(static_cast<std::size_t>(length) + 1); }
    int GetLength() const { return static_cast<int>(ring_.size()); }
    void Clear();

    double GetMean() const { return std::max(sum_, 0.0) * scale_; }

    void Feed(float value) {
        sum_ += static_cast<double>(value) - ring_[position_];
        sumSinceWrap_ += value;
        ring_[position_] = value;
        Advance(1);
    }
    void Feed(const float* values, int count);
    void FeedSquares(const float* samples, int count);
    void FeedZeros(int count);

private:
    /// `write(slots, offset, count)` fills consecutive slots with the values from `offset` on.
    template <class Write>
    void Replace(int count, Write write);

    void Advance(int count) {
        position_ += count;
        if (position_ == GetLength()) {
            sum_ = sumSinceWrap_;
            sumSinceWrap_ = 0;
            position_ = 0;
        }
    }

    std::vector<float> ring_ = std::vector<float>(1);
    int position_ = 0;
    double sum_ = 0, sumSinceWrap_ = 0, scale_ = 1;
};
