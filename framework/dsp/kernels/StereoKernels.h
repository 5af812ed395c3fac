#pragma once

// Vectorised arithmetic on pairs of channels. Either output may be the same array as either input. Real-time safe.

/// outA = inA * aFromA + inB * aFromB, and outB likewise.
struct YStereoMatrix {
    float aFromA = 1, aFromB = 0, bFromA = 0, bFromB = 1;
};

/// With `gains`, both inputs are first multiplied by gains[i].
void ApplyStereoMatrix(float* outA, float* outB, const float* inA, const float* inB, int count,
                       const YStereoMatrix& matrix, const float* gains = nullptr);
/// As ApplyStereoMatrix, but adds to the outputs.
void AccumulateStereoMatrix(float* outA, float* outB, const float* inA, const float* inB, int count,
                            const YStereoMatrix& matrix, const float* gains = nullptr);

/// Both outputs become source * factor; with `gains`, times gains[i] as well.
void SpreadToStereo(float* outA, float* outB, const float* source, int count, float factor,
                    const float* gains = nullptr);
/// As SpreadToStereo, but adds to the outputs.
void AccumulateToStereo(float* outA, float* outB, const float* source, int count, float factor,
                        const float* gains = nullptr);

/// mid = (left + right) / 2, side = (left - right) / 2
void EncodeMidSide(float* mid, float* side, const float* left, const float* right, int count);
/// sum = left + right, difference = left - right. This also turns mid and side back into left and right.
void EncodeSumDifference(float* sum, float* difference, const float* left, const float* right, int count);
