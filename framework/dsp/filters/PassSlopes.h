#pragma once

#include <array>

// The stored and shown names of a YFilterCascade's orders 0 to 10, in dB per octave.
inline constexpr std::array<const char*, 11> kHighPassSlopeNames = {
    "HP 6", "HP 12", "HP 24", "HP 36", "HP 48", "HP 60", "HP 72", "HP 84", "HP 96", "HP 108", "HP 120"};
inline constexpr std::array<const char*, 11> kLowPassSlopeNames = {
    "LP 6", "LP 12", "LP 24", "LP 36", "LP 48", "LP 60", "LP 72", "LP 84", "LP 96", "LP 108", "LP 120"};
