/*
 * Reduces, fills and combines blocks of floats. The reductions and elementwise kernels hand a
 * small operation to Reduce or Transform, which call it with Quads and then with the leftover
 * floats, so operations must accept both types. Several in-place kernels forward to the general
 * form with the destination as a source. The ramps have loops of their own because their gain
 * depends on the sample index.
 */
#include "dsp/kernels/FloatKernels.h"

#include "dsp/kernels/Lanes.h"

#include <cmath>
#include <cstring>
#include <functional>

using namespace YLanes;

namespace {

// The term for reductions that fold the values unchanged.
constexpr auto Same = [](auto x) { return x; };

} // namespace

float GetMaxFloat(const float* values, int count) {
    // The first value is the seed because folding it twice changes nothing, whereas a seed of 0
    // would win over a block such as -3, -2. The count is checked first, since an empty block has
    // no first value to read. A NaN after the first value is skipped: Max answers its second
    // operand, the running result.
    return count > 0 ? Reduce(values[0], count, Max, Same, values) : 0;
}

float GetMinFloat(const float* values, int count) {
    return count > 0 ? Reduce(values[0], count, Min, Same, values) : 0;
}

YFloatBounds GetMinMaxFloat(const float* values, int count) {
    return {GetMinFloat(values, count), GetMaxFloat(values, count)};
}

float GetMaxAbsFloat(const float* values, int count) {
    // Absolute values are never negative, so 0 is a neutral seed and also the answer for an empty
    // block.
    return Reduce(0, count, Max, Abs, values);
}

float SumFloat(const float* values, int count) {
    // Blocks of 16 or more are summed in separate lanes that are joined at the end, so rounding
    // can differ slightly from a plain left-to-right sum.
    return Reduce(0, count, std::plus{}, Same, values);
}

float SumAbsFloat(const float* values, int count) {
    return Reduce(0, count, std::plus{}, Abs, values);
}

float SumSquaresFloat(const float* values, int count) {
    return DotFloat(values, values, count);
}

float DotFloat(const float* a, const float* b, int count) {
    return Reduce(0, count, std::plus{}, std::multiplies{}, a, b);
}

void CopyFloats(float* destination, const float* source, int count) {
    // The count is tested before the cast, which would turn a negative count into a huge size.
    // Overlapping arrays need memmove rather than memcpy.
    if (count > 0 && destination != source)
        std::memmove(destination, source, static_cast<std::size_t>(count) * sizeof(float));
}

void ZeroFloats(float* values, int count) {
    if (count > 0)
        std::memset(values, 0, static_cast<std::size_t>(count) * sizeof(float));
}

void FillFloats(float* values, int count, float value) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        Store(values + i, Spread(value));
    for (; i < count; ++i)
        values[i] = value;
}

void NegateFloats(float* values, int count) {
    Transform(values, count, std::negate{}, values);
}

void AbsFloats(float* values, int count) {
    Transform(values, count, Abs, values);
}

void AddScalarInPlace(float* values, int count, float offset) {
    const auto shift = [=](auto x) { return x + offset; };
    Transform(values, count, shift, values);
}

void ScaleFloatsInPlace(float* values, int count, float factor) {
    MultiplyFloatByScalar(values, values, count, factor);
}

void ClampFloats(float* values, int count, float low, float high) {
    // Both the operand order and the nesting matter. Max answers `low` for a NaN, and Min, applied
    // last, lets `high` win when the limits are crossed.
    const auto clamp = [=](auto x) { return Min(Max(x, low), high); };
    Transform(values, count, clamp, values);
}

void AddFloatsInPlace(float* destination, const float* source, int count) {
    AddFloatVectors(destination, destination, source, count);
}

void SubtractFloatsInPlace(float* destination, const float* source, int count) {
    Transform(destination, count, std::minus{}, destination, source);
}

void AddFloatVectors(float* destination, const float* a, const float* b, int count) {
    Transform(destination, count, std::plus{}, a, b);
}

void MaxFloatVectors(float* destination, const float* a, const float* b, int count) {
    Transform(destination, count, Max, a, b);
}

void MultiplyFloatByScalar(float* destination, const float* source, int count, float factor) {
    const auto scale = [=](auto x) { return x * factor; };
    Transform(destination, count, scale, source);
}

void MultiplyAddFloatByScalar(float* destination, const float* source, int count, float factor) {
    const auto accumulate = [=](auto sum, auto x) { return sum + x * factor; };
    // The destination is passed as the first source too, which supplies the running `sum`.
    Transform(destination, count, accumulate, destination, source);
}

void MultiplyFloatVectors(float* destination, const float* a, const float* b, int count, float factor) {
    const auto product = [=](auto x, auto y) { return x * y * factor; };
    Transform(destination, count, product, a, b);
}

void MultiplyAddFloatVectors(float* destination, const float* a, const float* b, int count, float factor) {
    const auto accumulate = [=](auto sum, auto x, auto y) { return sum + x * y * factor; };
    Transform(destination, count, accumulate, destination, a, b);
}

void WeightedSumFloats(float* destination, const float* a, float weightA, const float* b, float weightB, int count) {
    const auto mix = [=](auto x, auto y) { return x * weightA + y * weightB; };
    Transform(destination, count, mix, a, b);
}

void PeakDecayFloats(float* held, const float* source, int count, float factor, float offset) {
    // With factor 0.5 and offset 0, a held 1 falls to 0.5 against a source of 0.3, but rises to
    // 0.8 against 0.8. A NaN in the source leaves the decayed peak, as Max answers its second
    // operand.
    const auto decay = [=](auto peak, auto x) { return Max(x, peak * factor + offset); };
    Transform(held, count, decay, held, source);
}

void RampMultiplyFloat(float* destination, const float* source, int count, float start, float step) {
    // Even over 2^31 samples such a step moves the gain by only about 2e-11, so it is treated as
    // constant. At gain 1 in place, CopyFloats then has nothing to do.
    if (std::abs(step) < 1e-20f) {
        if (start == 1)
            CopyFloats(destination, source, count);
        else
            MultiplyFloatByScalar(destination, source, count, start);
        return;
    }
    // The gain is computed from the index, so that rounding does not build up over a long block.
    Quad index = {0, 1, 2, 3};
    // With start 0 and step 0.25 the first four gains are 0, 0.25, 0.5 and 0.75, and the next four
    // begin at 1. The scalar loop carries on from the same index, so the ramp has no break there.
    int i = 0;
    for (; i + 4 <= count; i += 4, index += 4)
        Store(destination + i, Load(source + i) * (start + index * step));
    for (; i < count; ++i)
        destination[i] = source[i] * (start + static_cast<float>(i) * step);
}

void RampMultiplyAddFloat(float* destination, const float* source, int count, float start, float step) {
    // A step of 0 needs no separate path here: each gain is then just `start`.
    Quad index = {0, 1, 2, 3};
    int i = 0;
    for (; i + 4 <= count; i += 4, index += 4)
        Store(destination + i, Load(destination + i) + Load(source + i) * (start + index * step));
    for (; i < count; ++i)
        destination[i] += source[i] * (start + static_cast<float>(i) * step);
}
