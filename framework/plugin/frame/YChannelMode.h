#pragma once

#include "base/text/YString.h"
#include "plugin/effect/YBlockState.h"

#include <bitset>
#include <span>

/// Which signals the effect is given.
enum class YChannelMode { LeftRight, Left, Right, Mid, Side, MidSide, LeftNegatedRight, Surround };

struct YChannelModeInfo {
    /// The stored name. For mid and side it is "Mono" and "Stereo".
    const char* name;
    const char *title, *shortName, *description;
};

/// In the order of `YChannelMode`.
std::span<const YChannelModeInfo> GetChannelModes();
YString ChannelModeName(YChannelMode mode);
/// Anything but an exact stored name gives the first mode.
YChannelMode ParseChannelMode(const YString& name);

/// What a channel mode does with a given number of channels: a coding on the way in, and then a choice of the channels
/// that go through the effect. The others go around it.
struct YChannelRouting {
    enum class Coding { None, MidSide, NegateRight };

    YChannelRouting() = default;
    YChannelRouting(YChannelMode mode, std::bitset<kMaxChannels> surroundChannels, int channelCount);

    std::span<const int> Processed() const { return std::span(order).first(processedCount); }
    std::span<const int> Passed() const { return std::span(order).subspan(processedCount, count - processedCount); }

    Coding coding = Coding::None;
    int count = 0, processedCount = 0;
    /// The channels, the processed ones first.
    std::array<int, kMaxChannels> order{};
};
