#pragma once

#include "base/text/YString.h"

/// What can drive a parameter. The numbers are stored; those below 128 are the continuous controllers.
namespace YMIDISource {

inline constexpr int Aftertouch = 128, PitchBend = 129, VelocityOnAndOff = 130, VelocityOn = 131, Count = 132;

/// "3", "7 - Main volume", "Pitch-bend".
YString GetName(int source);

/// Assignments count channels from 1, and 0 stands for any. `channel` is a message's, from 0.
constexpr bool ChannelMatches(int assigned, int channel) {
    return assigned == 0 || assigned == channel + 1;
}

} // namespace YMIDISource
