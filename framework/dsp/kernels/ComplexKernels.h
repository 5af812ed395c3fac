#pragma once

// Vectorised arithmetic on complex values stored as (real, imaginary) pairs; counts are in pairs. The destination may
// be the same array as a source. Real-time safe.

/// destination = a * b
void MultiplyComplex(float* destination, const float* a, const float* b, int count);
/// destination += a * b
void MultiplyAddComplex(float* destination, const float* a, const float* b, int count);
/// Writes one float for each pair.
void GetComplexMagnitudes(float* magnitudes, const float* source, int count);
/// Writes one angle for each pair, -pi..pi, to within 1e-6; 0 for a zero pair.
void GetComplexPhases(float* phases, const float* source, int count);
