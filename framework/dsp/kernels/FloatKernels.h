#pragma once

#include "dsp/kernels/Denormals.h"

// Vectorised arithmetic on blocks of floats. Any count and alignment will do. A destination may be the same array as
// a source, but must not overlap it otherwise. Real-time safe.

/// Reductions answer 0 for an empty block.
float GetMaxFloat(const float* values, int count);
float GetMinFloat(const float* values, int count);
float GetMaxAbsFloat(const float* values, int count);
float SumFloat(const float* values, int count);
float SumAbsFloat(const float* values, int count);
float SumSquaresFloat(const float* values, int count);
float DotFloat(const float* a, const float* b, int count);

struct YFloatBounds {
    float minimum = 0, maximum = 0;
};
YFloatBounds GetMinMaxFloat(const float* values, int count);

/// The arrays may overlap in any way.
void CopyFloats(float* destination, const float* source, int count);
void ZeroFloats(float* values, int count);
void FillFloats(float* values, int count, float value);

void NegateFloats(float* values, int count);
void AbsFloats(float* values, int count);
void AddScalarInPlace(float* values, int count, float offset);
void ScaleFloatsInPlace(float* values, int count, float factor);
/// NaN becomes `low`; with low > high every value becomes `high`.
void ClampFloats(float* values, int count, float low, float high);

/// destination += source
void AddFloatsInPlace(float* destination, const float* source, int count);
/// destination -= source
void SubtractFloatsInPlace(float* destination, const float* source, int count);
/// destination = a + b
void AddFloatVectors(float* destination, const float* a, const float* b, int count);
/// destination = max(a, b)
void MaxFloatVectors(float* destination, const float* a, const float* b, int count);
/// destination = source * factor
void MultiplyFloatByScalar(float* destination, const float* source, int count, float factor);
/// destination += source * factor
void MultiplyAddFloatByScalar(float* destination, const float* source, int count, float factor);
/// destination = a * b * factor
void MultiplyFloatVectors(float* destination, const float* a, const float* b, int count, float factor = 1);
/// destination += a * b * factor
void MultiplyAddFloatVectors(float* destination, const float* a, const float* b, int count, float factor = 1);
/// destination = a * weightA + b * weightB
void WeightedSumFloats(float* destination, const float* a, float weightA, const float* b, float weightB, int count);
/// held = max(held * factor + offset, source)
void PeakDecayFloats(float* held, const float* source, int count, float factor, float offset);
/// destination[i] = source[i] * (start + i * step)
void RampMultiplyFloat(float* destination, const float* source, int count, float start, float step);
/// destination[i] += source[i] * (start + i * step)
void RampMultiplyAddFloat(float* destination, const float* source, int count, float start, float step);
