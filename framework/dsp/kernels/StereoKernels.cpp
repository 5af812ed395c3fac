/*
 * Mixes two channels through a matrix, spreads one channel to two, and forms mid/side or
 * sum/difference signals. Each kernel supplies an operation that returns a pair, and TransformPair
 * runs it on four samples at a time, then on single ones.
 */
#include "dsp/kernels/StereoKernels.h"

#include "dsp/kernels/Lanes.h"

#include <utility>

namespace {

/// (outA[i], outB[i]) = operation(sources[i]...)
template <class Operation, class... Floats>
void TransformPair(float* outA, float* outB, int count, Operation operation, const Floats*... sources) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        // Both results exist before either is stored, so an output may be the same array as an
        // input, even for a matrix that swaps the channels.
        const auto [a, b] = operation(YLanes::Load(sources + i)...);
        YLanes::Store(outA + i, a);
        YLanes::Store(outB + i, b);
    }
    for (; i < count; ++i) {
        const auto [a, b] = operation(sources[i]...);
        outA[i] = a;
        outB[i] = b;
    }
}

/// The matrix as a function of both inputs and, optionally, a gain.
auto Mixer(YStereoMatrix m) {
    return [m](auto a, auto b, auto... gain) {
        // The fold multiplies by the gain if one is passed and leaves the sum alone otherwise.
        // With both weights 0.5, inputs 1 and 3 and gain 2, the result is 4.
        return std::pair(((a * m.aFromA + b * m.aFromB) * ... * gain), ((a * m.bFromA + b * m.bFromB) * ... * gain));
    };
}

} // namespace

void ApplyStereoMatrix(float* outA, float* outB, const float* inA, const float* inB, int count,
                       const YStereoMatrix& matrix, const float* gains) {
    // Null gains mean no gain. Choosing here keeps the test out of the loop.
    if (gains)
        TransformPair(outA, outB, count, Mixer(matrix), inA, inB, gains);
    else
        TransformPair(outA, outB, count, Mixer(matrix), inA, inB);
}

void AccumulateStereoMatrix(float* outA, float* outB, const float* inA, const float* inB, int count,
                            const YStereoMatrix& matrix, const float* gains) {
    // The first two arguments are the present outputs; the rest go to the mixer, so a gain scales
    // what is added and not what was there.
    const auto accumulate = [mix = Mixer(matrix)](auto sumA, auto sumB, auto... inputs) {
        const auto [a, b] = mix(inputs...);
        return std::pair(sumA + a, sumB + b);
    };
    if (gains)
        TransformPair(outA, outB, count, accumulate, outA, outB, inA, inB, gains);
    else
        TransformPair(outA, outB, count, accumulate, outA, outB, inA, inB);
}

void SpreadToStereo(float* outA, float* outB, const float* source, int count, float factor, const float* gains) {
    // The one source serves as both inputs of the matrix.
    ApplyStereoMatrix(outA, outB, source, source, count, {factor, 0, 0, factor}, gains);
}

void AccumulateToStereo(float* outA, float* outB, const float* source, int count, float factor, const float* gains) {
    AccumulateStereoMatrix(outA, outB, source, source, count, {factor, 0, 0, factor}, gains);
}

void EncodeMidSide(float* mid, float* side, const float* left, const float* right, int count) {
    // Halving makes mid + side give back left and mid - side give back right: 0.8 and 0.2 become
    // 0.5 and 0.3.
    const auto encode = [](auto l, auto r) { return std::pair((l + r) * 0.5f, (l - r) * 0.5f); };
    TransformPair(mid, side, count, encode, left, right);
}

void EncodeSumDifference(float* sum, float* difference, const float* left, const float* right, int count) {
    // Without the halving, sum + difference is twice the left channel.
    const auto encode = [](auto l, auto r) { return std::pair(l + r, l - r); };
    TransformPair(sum, difference, count, encode, left, right);
}
