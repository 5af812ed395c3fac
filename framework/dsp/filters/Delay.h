#pragma once

#include <span>
#include <vector>

namespace YAudioFilters {

/// A delay line of a whole number of samples. A new line has length 0, and passes blocks through unchanged.
/// Only SetLength and Reserve allocate.
class Delay {
public:
    /// At least 1. What the line holds is stretched or squeezed to the new length, so that a change of delay bends
    /// the pitch instead of clicking. Answers whether the length changed.
    bool SetLength(int length);
    int GetLength() const { return static_cast<int>(ring_.size()); }
    /// Lets SetLength reach `length` without allocating.
    void Reserve(int length) { ring_.reserve(length); }
    /// Silences the line and keeps its length.
    void Clear();
    /// Back to length 0, without storage.
    void Free() { *this = {}; }

    /// Delays a block; the output may be the input.
    void Process(const float* input, float* output, int count);
    void Process(float* samples, int count) { Process(samples, samples, count); }
    /// Copies the next `count` samples to leave the line, without advancing.
    void Peek(float* output, int count) const;
    /// Advances by `count` samples, which replace the oldest.
    void Write(const float* input, int count);

    // Sample by sample; these need a length.
    float Peek() const { return ring_[position_]; }
    void Write(float sample) {
        ring_[position_] = sample;
        if (++position_ == GetLength())
            position_ = 0;
    }
    float Process(float sample) {
        const float delayed = Peek();
        Write(sample);
        return delayed;
    }

    /// For taps: the ring, in which GetPosition() is the oldest sample and the next to be replaced.
    std::span<const float> GetRing() const { return ring_; }
    int GetPosition() const { return position_; }

private:
    std::vector<float> ring_;
    int position_ = 0;
};

} // namespace YAudioFilters
