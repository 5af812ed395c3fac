/*
 * Converts blocks between floats and 16-bit or 32-bit integers, four samples at a time and then
 * singly. The LoadIntegers and StoreIntegers overloads hide the integer width, so one template
 * serves each direction.
 */
#include "dsp/kernels/SampleConversion.h"

#include "dsp/kernels/Lanes.h"

using namespace YLanes;

namespace {

__m128i LoadIntegers(const std::int32_t* source) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
}

__m128i LoadIntegers(const std::int16_t* source) {
    const __m128i words = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source));
    // Each word is doubled into both halves of a 32-bit lane, and the arithmetic shift then keeps
    // the upper copy with its sign: FFFE becomes FFFEFFFE, then -2.
    return _mm_srai_epi32(_mm_unpacklo_epi16(words, words), 16);
}

void StoreIntegers(std::int32_t* destination, __m128i values) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destination), values);
}

void StoreIntegers(std::int16_t* destination, __m128i values) {
    // The pack saturates to 16 bits, and just the lower eight bytes, the four samples, are
    // written.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(destination), _mm_packs_epi32(values, values));
}

template <class Integer>
void ToFloat(const Integer* source, float* destination, int count, float scale) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        Store(destination + i, _mm_cvtepi32_ps(LoadIntegers(source + i)) * scale);
    for (; i < count; ++i)
        destination[i] = static_cast<float>(source[i]) * scale;
}

template <class Integer>
void ToInteger(const float* source, Integer* destination, int count, float scale, float low, float high) {
    // Limits apply before scaling, so they are in the units of the source. A NaN is taken as
    // `low`.
    const auto limit = [=](auto x) { return Min(Max(x, low), high) * scale; };
    int i = 0;
    for (; i + 4 <= count; i += 4)
        StoreIntegers(destination + i, _mm_cvtps_epi32(limit(Load(source + i))));
    // The tail uses the same rounding conversion as the vector loop; a plain cast would truncate,
    // making 3.5 into 3 instead of 4.
    for (; i < count; ++i)
        destination[i] = static_cast<Integer>(_mm_cvtss_si32(_mm_set_ss(limit(source[i]))));
}

} // namespace

void ConvertInt16ToFloat(const std::int16_t* source, float* destination, int count, float scale) {
    ToFloat(source, destination, count, scale);
}

void ConvertInt32ToFloat(const std::int32_t* source, float* destination, int count, float scale) {
    ToFloat(source, destination, count, scale);
}

void ConvertFloatToInt16(const float* source, std::int16_t* destination, int count, float scale, float low,
                         float high) {
    ToInteger(source, destination, count, scale, low, high);
}

void ConvertFloatToInt32(const float* source, std::int32_t* destination, int count, float scale, float low,
                         float high) {
    ToInteger(source, destination, count, scale, low, high);
}
