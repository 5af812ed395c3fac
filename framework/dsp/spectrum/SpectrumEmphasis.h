#pragma once

#include <span>

// Operations that bring out one feature of a spectrum of linear magnitudes, in place.

/// Lowers everything but the peaks by 120 dB times `amount` (0..1). A peak stands above two falling bins on each side,
/// and above `threshold` dB relative to the largest bin.
void EmphasizePeaks(std::span<float> magnitudes, double amount, double threshold);

/// Brings out fundamentals: each bin is weighted by the bins near its 2nd to 4th harmonic (a harmonic product
/// spectrum), by `amount` 0..1. The largest magnitude stays as it was. `scratch` is as long as the spectrum.
void Deharmonize(std::span<float> magnitudes, double amount, std::span<float> scratch);

/// values[i] *= factor^i: a constant slope in dB per octave on points spaced evenly in log frequency.
void ApplyGeometricRamp(std::span<float> values, double factor);

/// Cuts the values into `bands` runs of nearly equal length, and sets each run to its largest value.
void ReduceToBands(std::span<float> values, int bands);
