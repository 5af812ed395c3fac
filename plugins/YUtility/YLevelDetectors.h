#pragma once

#include "dsp/kernels/Denormals.h"

#include <algorithm>
#include <cmath>
#include <span>

// Both replace one channel's samples by the root of a state that follows them. A coefficient is the share of the state
// that is kept at each sample. Real-time safe.

/// A one-pole mean of the squares, which falls no faster than the hold allows.
struct YRMSDetector {
    double keep = 0, holdKeep = 0, state = 0;

    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            state = std::max(holdKeep * state, (1 - keep) * (sample * sample) + keep * state) + kDenormalGuard;
            sample = float(std::sqrt(state));
        }
        if (!std::isfinite(state))
            state = 0;
    }
};

/// Follows the samples as they come, without rectifying them. While the state is negative, the output is 0.
struct YEnvelopeDetector {
    double attackKeep = 0, releaseKeep = 0, state = 0;

    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            const double keep = sample > state ? attackKeep : releaseKeep;
            state = (1 - keep) * sample + keep * state + kDenormalGuard;
            sample = float(std::sqrt(std::max(0.0, state)));
        }
        if (!std::isfinite(state))
            state = 0;
    }
};
