#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <vector>

/// Samples on their way from one writing thread to one reading thread. Neither ever waits for the other: what does
/// not fit is dropped. Only the constructor allocates.
class YSampleRing {
public:
    /// Room for `capacity` samples, rounded up to a power of two.
    explicit YSampleRing(std::size_t capacity) : data_(std::bit_ceil(std::max<std::size_t>(capacity, 2))) {}

    /// Answers how many it took. Null samples are silence.
    std::size_t Write(const float* samples, std::size_t count) {
        const std::uint64_t written = written_.load(std::memory_order_relaxed);
        const std::size_t room = data_.size() - std::size_t(written - read_.load(std::memory_order_acquire));
        count = std::min(count, room);
        for (std::size_t i = 0; i < count; ++i)
            data_[std::size_t(written + i) & (data_.size() - 1)] = samples ? samples[i] : 0.0f;
        written_.store(written + count, std::memory_order_release);
        return count;
    }
    /// Up to `most` of the oldest samples; answers how many.
    std::size_t Read(float* samples, std::size_t most) {
        std::uint64_t read =
            std::max(read_.load(std::memory_order_relaxed), dropUntil_.load(std::memory_order_acquire));
        const std::size_t count = std::min(most, std::size_t(written_.load(std::memory_order_acquire) - read));
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = data_[std::size_t(read + i) & (data_.size() - 1)];
        read_.store(read += count, std::memory_order_release);
        return count;
    }
    /// From any thread: the reader skips what has been written so far.
    void DropPending() { dropUntil_.store(written_.load(std::memory_order_acquire), std::memory_order_release); }

private:
    std::vector<float> data_;
    std::atomic<std::uint64_t> written_ = 0, read_ = 0, dropUntil_ = 0;
};
