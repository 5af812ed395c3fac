#include "plugins/YNoiseGenerator/YNoiseSource.h"

#include "base/text/YDateTime.h"
#include "platform/YClock.h"

#include <algorithm>

YNoiseSource YNoiseSource::FromClock() {
    YDateTime now;
    now.SetToLocalTime();
    // The calendar counts milliseconds, and a host prepares many instances within one.
    const auto time = uint64_t(now.ToMicroseconds() + YClock::GetMicroseconds() % 1000);
    return YNoiseSource((time + 1) * (time * 0xABCDEF12));
}

void YNoiseSource::Fill(std::span<float> samples) {
    // Four interleaved sequences, each leaping four steps, so that no multiplication waits for the one before it.
    constexpr size_t kLanes = 4, kPieceLength = 256;
    constexpr uint64_t kLeapFactor = kFactor * kFactor * kFactor * kFactor;
    constexpr uint64_t kLeapIncrement = (((kFactor + 1) * kFactor + 1) * kFactor + 1) * kIncrement;

    while (samples.size() >= kLanes) {
        const size_t length = std::min(kPieceLength, samples.size() / kLanes * kLanes);
        int32_t bits[kPieceLength];
        uint64_t lanes[kLanes] = {Step(), Step(), Step(), Step()}, last = 0;
        for (size_t i = 0; i < length; i += kLanes) {
            last = lanes[kLanes - 1];
            for (size_t lane = 0; lane < kLanes; ++lane) {
                bits[i + lane] = GetTopBits(lanes[lane]);
                lanes[lane] = lanes[lane] * kLeapFactor + kLeapIncrement;
            }
        }
        state_ = last;
        std::transform(bits, bits + length, samples.begin(), Scale);
        samples = samples.subspan(length);
    }
    for (float& sample : samples)
        sample = NextSample();
}
