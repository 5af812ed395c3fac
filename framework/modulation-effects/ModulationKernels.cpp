/*
 * Each loop computes an output sample from the inputs at the same index alone, so the buffers may
 * be shared and nothing carries over between calls.
 */
#include "modulation-effects/ModulationKernels.h"

#include <cmath>

void ApplyTremolo(float* output, const float* input, const float* wave, YChunkRamp depth, int count) {
    for (int i = 0; i < count; ++i)
        output[i] = input[i] * (1 - 0.5f * (std::abs(depth[i]) - depth[i] * wave[i]));
}

void Saturate(float* samples, float amount, int count) {
    if (amount == 0)
        return;
    for (int i = 0; i < count; ++i) {
        // YCurveShaper's RationalTanh without a threshold, in a form that vectorises.
        const float sample = samples[i], x = std::min(std::max(sample, -1.f), 1.f);
        // The curve meets its clamped ends without a step: 0.5 gives 0.5 * 3.25 / 1.75, about
        // 0.93, and 1 gives 4 / 4 = 1.
        const float clipped = x * (x * x + 3) / (3 * x * x + 1), error = clipped - sample;
        samples[i] = sample + amount * (error + error * error);
    }
}

void Crossfade(float* output, const float* dry, const float* wet, YChunkRamp share, int count) {
    for (int i = 0; i < count; ++i)
        output[i] = share[i] * wet[i] + (1 - share[i]) * dry[i];
}
