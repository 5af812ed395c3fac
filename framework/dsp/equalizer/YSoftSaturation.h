#pragma once

/// The equalizer's analog colour: a sine-shaped clipper, plus the square of what it changed, for even harmonics.
namespace YSoftSaturation {

/// In place. `amount` (0..1) is the share of the saturated signal. Real-time safe.
void Process(float* samples, int count, float amount);

} // namespace YSoftSaturation
