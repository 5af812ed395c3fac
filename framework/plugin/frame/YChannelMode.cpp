/*
 * Translates channel modes to and from their stored names, and turns a mode into a routing. The
 * names live in one table indexed by the enum value, so its rows must keep the enum's order. A
 * routing pairs a coding with a channel list that puts the processed channels ahead of the passed
 * ones.
 */
#include "plugin/frame/YChannelMode.h"

namespace {

constexpr YChannelModeInfo kModes[] = {
    {"Left + Right", "Left + Right", "L+R", "Default setting for stereo (or mono) processing."},
    {"Left", "Left", "L", "Processes the left channel only."},
    {"Right", "Right", "R", "Processes the right channel only."},
    {"Mono", "Mid", "M", "Processes mono content."},
    {"Stereo", "Side", "S", "Processes stereo content."},
    {"Mono + Stereo", "Mid + Side", "M+S", "Processes mono & stereo contents separately."},
    {"Left + Right (neg)", "Left + Right (neg)", "L+R-", "Processes both channels, but inverts the right one."},
    {"Surround", "Surround", "7.1", "Surround processing of up to 8 channels."},
};

} // namespace

std::span<const YChannelModeInfo> GetChannelModes() {
    return kModes;
}

YString ChannelModeName(YChannelMode mode) {
    return kModes[int(mode)].name;
}

YChannelMode ParseChannelMode(const YString& name) {
    for (const YChannelModeInfo& mode : kModes)
        if (name == mode.name)
            return YChannelMode(&mode - kModes);
    return YChannelMode::LeftRight;
}

YChannelRouting::YChannelRouting(YChannelMode mode, std::bitset<kMaxChannels> surroundChannels, int channelCount)
    : count(channelCount) {
    using enum YChannelMode;
    // One channel has no sides to choose between.
    if (channelCount < 2 && mode != Surround)
        mode = LeftRight;

    std::bitset<kMaxChannels> processed = surroundChannels;
    // Bit c stands for channel c. Once coded, mid lies in channel 0 and side in channel 1, so they
    // share the masks of left and right.
    if (mode != Surround)
        processed = mode == Left || mode == Mid ? 0b01 : mode == Right || mode == Side ? 0b10 : 0b11;
    if (mode == Mid || mode == Side || mode == MidSide)
        coding = Coding::MidSide;
    else if (mode == LeftNegatedRight)
        coding = Coding::NegateRight;

    // Right with two channels gives an `order` of 1, 0 and a `processedCount` of 1.
    for (int c = 0; c < count; ++c)
        if (processed[c])
            order[processedCount++] = c;
    for (int c = 0, next = processedCount; c < count; ++c)
        if (!processed[c])
            order[next++] = c;
}
