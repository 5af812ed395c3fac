#pragma once

#include <cstdint>
#include <span>

/// A 64-bit linear congruential generator. Only its upper bits are random enough to be heard as noise.
class YNoiseSource {
public:
    explicit YNoiseSource(uint64_t state = 0) : state_(state) {}
    static YNoiseSource FromClock();

    /// From -1 up to, but not including, 1.
    float NextSample() { return ToSample(Step()); }
    /// True with a probability, 0..1.
    bool Occurs(double probability) { return probability >= double(int64_t(Step() >> 11)) * 0x1p-53; }
    /// The same as `NextSample` for each, several times faster.
    void Fill(std::span<float> samples);

private:
    static constexpr uint64_t kFactor = 214013, kIncrement = 2531011;

    /// As many bits as a float holds exactly.
    static int32_t GetTopBits(uint64_t state) { return int32_t(state >> 40); }
    static float Scale(int32_t topBits) { return float(topBits) * 0x1p-23f - 1; }
    static float ToSample(uint64_t state) { return Scale(GetTopBits(state)); }
    uint64_t Step() { return state_ = state_ * kFactor + kIncrement; }

    uint64_t state_;
};
