#pragma once

#include <cmath>

/// The share of its state that a one-pole smoother keeps from sample to sample, for a time constant in samples.
/// Without a time it keeps nothing.
inline double GetOnePoleKeep(double samples) {
    return samples > 0 ? std::exp(-1 / samples) : 0;
}
