#pragma once

#include <atomic>
#include <cstdint>

/// The framework's linear congruential generator. Real-time safe; the draws of several threads merely interleave.
class YRandom {
public:
    static constexpr int kMaximum = 0x7FFF;

    constexpr explicit YRandom(uint32_t state) : state_(state) {}
    /// The one that all randomisation draws from, seeded from the clock.
    static YRandom& GetGlobal();

    /// 0 to kMaximum.
    int Next() {
        const uint32_t state = GetState() * 214013u + 2531011u;
        SetState(state);
        return int(state >> 16) & kMaximum;
    }
    /// 0 to 1, both included.
    double NextUnit() { return Next() / double(kMaximum); }
    bool NextBool() { return Next() & 1; }

    uint32_t GetState() const { return state_.load(std::memory_order_relaxed); }
    void SetState(uint32_t state) { state_.store(state, std::memory_order_relaxed); }

private:
    std::atomic<uint32_t> state_;
};
