/*
 * Glides a depth towards its target by 0.01 per sample: ToDelays works out the coming stretch
 * without moving the stored depth, and Advance then moves it by the same number of samples.
 */
#include "modulation-effects/YDelaySweep.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>

namespace {

/// Samples of depth per sample.
constexpr double kGlideSpeed = 0.01;

} // namespace

void YDelaySweep::SetDepth(double depth, double deepest) {
    target_ = std::max(1.0, std::min(depth, deepest));
    // Zero stands for no depth yet, as a target is at least 1, so the first is taken without a
    // glide.
    if (depth_ == 0)
        depth_ = target_;
}

void YDelaySweep::ToDelays(float* lfo, int count, int shortest) const {
    // The LFO overshoots while a jump of its shape is being smoothed.
    ClampFloats(lfo, count, -1, 1);
    const auto start = float(depth_), step = float(std::copysign(kGlideSpeed, target_ - depth_));
    const auto low = float(std::min(depth_, target_)), high = float(std::max(depth_, target_));
    for (int i = 0; i < count; ++i)
        lfo[i] = float(shortest) + (1 - lfo[i]) * std::min(std::max(start + float(i) * step, low), high);
}

void YDelaySweep::Advance(int count) {
    const double reach = count * kGlideSpeed;
    depth_ = std::clamp(target_, depth_ - reach, depth_ + reach);
}
