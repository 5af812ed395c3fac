/*
 * Multiplies arrays of complex pairs and turns pairs into magnitudes or angles, four pairs at a
 * time and then singly for the remainder. The vector loops split interleaved pairs into a register
 * of real parts and one of imaginary parts, and products are interleaved again before they are
 * stored. Each step reads its sources before it writes, which lets a destination be the same array
 * as a source.
 */
#include "dsp/kernels/ComplexKernels.h"

#include "dsp/kernels/Lanes.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

using namespace YLanes;

namespace {

template <class T>
struct Complex {
    T real, imaginary;
};

template <class T>
Complex<T> operator*(const Complex<T>& a, const Complex<T>& b) {
    return {a.real * b.real - a.imaginary * b.imaginary, a.real * b.imaginary + a.imaginary * b.real};
}

// The shuffles turn r0 i0 r1 i1 and r2 i2 r3 i3 into r0 r1 r2 r3 and i0 i1 i2 i3.
Complex<Quad> LoadFour(const float* pairs) {
    const Quad low = Load(pairs), high = Load(pairs + 4);
    return {_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)), _mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1))};
}

template <bool Accumulate>
void Multiply(float* destination, const float* a, const float* b, int count) {
    int i = 0;
    // The index counts floats, not pairs: with count 5 the limit is 10, so one vector step covers
    // floats 0 to 7 and the scalar loop takes the pair at 8.
    for (; i + 8 <= 2 * count; i += 8) {
        const auto product = LoadFour(a + i) * LoadFour(b + i);
        const Quad low = _mm_unpacklo_ps(product.real, product.imaginary);
        const Quad high = _mm_unpackhi_ps(product.real, product.imaginary);
        Store(destination + i, Accumulate ? Load(destination + i) + low : low);
        Store(destination + i + 4, Accumulate ? Load(destination + i + 4) + high : high);
    }
    for (; i < 2 * count; i += 2) {
        const auto product = Complex<float>{a[i], a[i + 1]} * Complex<float>{b[i], b[i + 1]};
        destination[i] = Accumulate ? destination[i] + product.real : product.real;
        destination[i + 1] = Accumulate ? destination[i + 1] + product.imaginary : product.imaginary;
    }
}

} // namespace

void MultiplyComplex(float* destination, const float* a, const float* b, int count) {
    Multiply<false>(destination, a, b, count);
}

void MultiplyAddComplex(float* destination, const float* a, const float* b, int count) {
    Multiply<true>(destination, a, b, count);
}

void GetComplexMagnitudes(float* magnitudes, const float* source, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const auto [real, imaginary] = LoadFour(source + 2 * i);
        Store(magnitudes + i, _mm_sqrt_ps(real * real + imaginary * imaginary));
    }
    for (; i < count; ++i)
        magnitudes[i] = std::sqrt(source[2 * i] * source[2 * i] + source[2 * i + 1] * source[2 * i + 1]);
}

void GetComplexPhases(float* phases, const float* source, int count) {
    constexpr float kPi = std::numbers::pi_v<float>, kTangentOfEighth = std::numbers::sqrt2_v<float> - 1;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const YLanes::Quad low = YLanes::Load(source + 2 * i), high = YLanes::Load(source + 2 * i + 4);
        const YLanes::Quad x = _mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0));
        const YLanes::Quad y = _mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1));
        const YLanes::Quad width = YLanes::Abs(x), height = YLanes::Abs(y);
        // The lower limit on `more` keeps a zero pair from dividing 0 by 0; z is then 0, and so is
        // the angle.
        const YLanes::Quad less = YLanes::Min(width, height), more = YLanes::Max(YLanes::Max(width, height), 1e-37f);

        // Symmetry brings the angle within pi / 8 of zero, where seven terms of the arctangent's series are enough.
        const auto nearDiagonal = less > more * kTangentOfEighth;
        // Near the diagonal, z is the tangent of the angle less pi / 4. For x = -1, y = 2 the
        // ratio 1 / 2 exceeds 0.414, so z = -1 / 3 and the series gives -0.322.
        const YLanes::Quad z = (nearDiagonal ? less - more : less) / (nearDiagonal ? less + more : more);
        YLanes::Quad angle = YLanes::Spread(1.f / 13);
        for (const float divisor : {11.f, 9.f, 7.f, 5.f, 3.f, 1.f})
            angle = 1 / divisor - angle * (z * z);
        angle = nearDiagonal ? angle * z + kPi / 4 : angle * z;
        // The folds are undone in reverse order. In the example 0.464 becomes pi / 2 - 0.464 =
        // 1.107, then pi - 1.107 = 2.034.
        angle = height > width ? kPi / 2 - angle : angle;
        angle = x < 0 ? kPi - angle : angle;
        YLanes::Store(phases + i, y < 0 ? -angle : angle);
    }
    for (; i < count; ++i)
        phases[i] = std::atan2(source[2 * i + 1], source[2 * i]);
}
