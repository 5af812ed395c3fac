#pragma once

#include "plugin/parameters/YParameterSpec.h"

#include <numbers>

// The first two parameters of a plug-in that makes a signal of its own: how much of the input it lets through, and
// how loud the signal that it makes is.
namespace YParameters {

inline constexpr YParameterSpec kGeneratorDry{.id = "Dry",
                                              .name = "Dry",
                                              .range = Continuous(0, 1, 0),
                                              .readout = SquareRootGainTextCallback,
                                              .flags = NoUpdate,
                                              .columns = {0, 2, 2},
                                              .help = "<name>Dry</name> defines input signal volume."};

inline constexpr YParameterSpec kGeneratorWet{
    .id = "Wet",
    .name = "Wet",
    .range = Continuous(0, 1, std::numbers::sqrt2 / 2),
    .readout = SquareRootGainTextCallback,
    .flags = NoUpdate,
    .help = "<name>Wet</name> defines output volume, thus volume of the generated signal."};

} // namespace YParameters
