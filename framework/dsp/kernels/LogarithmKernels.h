#pragma once

// Vectorised natural logarithm and exponential, in place, good to a few units in the last place. Real-time safe.

/// Values below `floor`, and NaN, are taken as `floor`, which must be a normal positive float.
void LogFloats(float* values, int count, float floor);
/// Results too small for a normal float become 0; the largest result is e^88.
void ExpFloats(float* values, int count);
