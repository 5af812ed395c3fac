#include "dsp/kernels/ComplexKernels.h"

#include "dsp/kernels/Lanes.h"

#include <cmath>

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

Complex<Quad> LoadFour(const float* pairs) {
    const Quad low = Load(pairs), high = Load(pairs + 4);
    return {_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)), _mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1))};
}

template <bool Accumulate>
void Multiply(float* destination, const float* a, const float* b, int count) {
    int i = 0;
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
