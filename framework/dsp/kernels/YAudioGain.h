#pragma once

#include "dsp/kernels/YParameterRamp.h"

#include <span>

/// The gain stage of an effect: a gain parameter that glides linearly in amplitude over each block.
namespace YAudioGain {

/// What the parameter's value stands for.
enum class Law { Amplitude, SquareRootOfAmplitude, Decibels };

/// Turns the ramp of a parameter's value over `count` samples into the ramp of its amplitude, times `factor`.
YRamp ComputeRampedGain(const YRamp& value, Law law, int count, double factor = 1);

/// Scales every channel in place. A steady gain of 1 leaves the audio untouched.
void Apply(const YRamp& value, Law law, std::span<float* const> channels, int count, double factor = 1);

} // namespace YAudioGain
