#pragma once

#include "gui/graphics/YColor.h"

#include <algorithm>

constexpr int GetLargestChannel(YColor color) {
    return std::max({color.Red(), color.Green(), color.Blue()});
}

/// Raises the largest channel, as far as it goes, and the others in proportion. A negative amount darkens.
constexpr YColor Brightened(YColor color, int amount) {
    const int from = GetLargestChannel(color), to = std::clamp(from + amount, 0, 255);
    const auto scale = [=](int channel) { return from == 0 ? to : channel * to / from; };
    return YColor::FromRGB(scale(color.Red()), scale(color.Green()), scale(color.Blue()), color.Alpha());
}

/// Darkens a light colour and brightens a dark one, so that the two can always be told apart.
constexpr YColor Shaded(YColor color, int amount) {
    return Brightened(color, GetLargestChannel(color) >= 128 ? -amount : amount);
}
