#pragma once

#include "values/YReadOuts.h"

#include <algorithm>
#include <cmath>

/// One control for two gains: the dry signal alone at 0, both in full at 1, and the wet signal alone at 2. A negative
/// mix inverts the wet signal.
namespace YWetDryMix {

template <class T>
T GetWetGain(T mix) {
    return std::min(std::max(mix, T(-1)), T(1));
}

template <class T>
T GetDryGain(T mix) {
    return std::min(2 - std::abs(mix), T(1));
}

/// 1.5 is "100% wet, 50% dry". A lone number is read as the mix in percent.
YString FormatMix(double mix);
std::optional<double> ParseMix(const YString& text);

inline constexpr YTextCallback TextCallback{FormatMix, ParseMix};

} // namespace YWetDryMix
