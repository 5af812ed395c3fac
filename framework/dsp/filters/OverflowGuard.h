#pragma once

#include "dsp/kernels/FloatKernels.h"

/// Silences a filtered block that is not a number, or louder than any signal (300 dB), and answers whether it did.
/// The caller then clears the filter's history, which would otherwise never recover. Real-time safe.
[[nodiscard]] inline bool SilenceOverflow(float* samples, int count) {
    constexpr float kLimit = 1e15f;
    if (SumAbsFloat(samples, count) < kLimit)
        return false;
    ZeroFloats(samples, count);
    return true;
}
