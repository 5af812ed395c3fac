#pragma once

#include "modulation-effects/YChunk.h"

// The stages that several modulation effects have. The output may be the input. Real-time safe.

/// Scales by a gain that is 1 where the wave is 1, and 1 - depth where it is -1. A negative depth swaps the two.
void ApplyTremolo(float* output, const float* input, const float* wave, YChunkRamp depth, int count);

/// Crossfades by `amount` to a soft clipper plus the square of what that takes off, which adds even harmonics.
void Saturate(float* samples, float amount, int count);

/// output = wet * share + dry * (1 - share)
void Crossfade(float* output, const float* dry, const float* wet, YChunkRamp share, int count);
