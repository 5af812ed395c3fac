#pragma once

#include <cstdint>

// The resamplers read a table at position, position + step, ... (not negative; the index is capped at `lastIndex`).
// The table holds one guard value before index 0 and two after `lastIndex`. 16-bit tables are scaled to -1..1.

/// Catmull-Rom spline.
void ResampleCubic(double position, double step, int count, const float* table, float* output, int lastIndex);
void ResampleCubic(double position, double step, int count, const std::int16_t* table, float* output, int lastIndex);
void ResampleLinear(double position, double step, int count, const std::int16_t* table, float* output, int lastIndex);
