/*
 * Reads one stored cycle at a steadily advancing phase, four samples at a time with SSE2, and
 * writes floats or doubles. Both Render overloads share RenderTable, which turns phase and step
 * into 64-bit fixed point for the block and returns the next block's phase as a double. SetSamples
 * has to keep the extra last sample equal to the first, since the reader fetches neighbours
 * without wrapping.
 */
#include "dsp/generator/YWaveTable.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>

namespace {

constexpr int FractionBits = 32 - YWaveTable::IndexBits;

/// One cycle is 2^64, so the phase wraps by itself and gathers no rounding error.
int64_t ToFixedPoint(double cycles) {
    // Scaling by 2^63 stays within a signed integer; the unsigned shift then brings a cycle to
    // 2^64. A step of -0.4 wraps to 0.6, which lands on the same phases.
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<int64_t>(YWaveTable::Wrap(cycles) * 0x1p63)) << 1);
}

void Store(float* output, __m128 values) {
    _mm_storeu_ps(output, values);
}

void Store(double* output, __m128 values) {
    _mm_storeu_pd(output, _mm_cvtps_pd(values));
    _mm_storeu_pd(output + 2, _mm_cvtps_pd(_mm_movehl_ps(values, values)));
}

/// Reads a table at four consecutive phases at a time.
class QuadReader {
public:
    QuadReader(const float* table, double phase, double step) : table_(table) {
        const __m128i one = _mm_set1_epi64x(ToFixedPoint(step)), two = _mm_add_epi64(one, one);
        // The byte shift leaves 0 in the lower lane and one step in the upper, so this register
        // starts at readings 0 and 1, and the next one at 2 and 3.
        early_ = _mm_add_epi64(_mm_set1_epi64x(ToFixedPoint(phase)), _mm_slli_si128(one, 8));
        late_ = _mm_add_epi64(early_, two);
        stride_ = _mm_add_epi64(two, two);
    }

    __m128 Next() {
        // Keeps the upper 32 bits of each phase: 13 for the index and 19 for the fraction.
        const __m128i phases = _mm_castps_si128(
            _mm_shuffle_ps(_mm_castsi128_ps(early_), _mm_castsi128_ps(late_), _MM_SHUFFLE(3, 1, 3, 1)));
        early_ = _mm_add_epi64(early_, stride_);
        late_ = _mm_add_epi64(late_, stride_);

        // The four indices fit into two integer registers.
        const __m128i wide = _mm_srli_epi32(phases, FractionBits), indices = _mm_packs_epi32(wide, wide);
        const __m128 first = LoadPairs(_mm_cvtsi128_si32(indices));
        const __m128 second = LoadPairs(_mm_cvtsi128_si32(_mm_srli_epi64(indices, 32)));
        const __m128 left = _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 right = _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1));

        const __m128i remainder = _mm_and_si128(phases, _mm_set1_epi32((1 << FractionBits) - 1));
        const __m128 fraction = _mm_mul_ps(_mm_cvtepi32_ps(remainder), _mm_set1_ps(1.f / (1 << FractionBits)));
        return _mm_add_ps(left, _mm_mul_ps(fraction, _mm_sub_ps(right, left)));
    }

private:
    /// Two neighbouring samples for each of two 16-bit indices.
    __m128 LoadPairs(uint32_t indices) const {
        // Index 8191 also reads element 8192, the repeated first sample.
        const __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(table_ + (indices & 0xFFFF)));
        return _mm_loadh_pi(_mm_castsi128_ps(low), reinterpret_cast<const __m64*>(table_ + (indices >> 16)));
    }

    const float* table_;
    __m128i early_, late_, stride_;
};

template <class Sample>
double RenderTable(const float* table, std::span<Sample> output, double phase, double step) {
    QuadReader reader(table, phase, step);
    size_t done = 0;
    for (; done + 4 <= output.size(); done += 4)
        Store(&output[done], reader.Next());

    float last[4];
    // Also runs when nothing is left over; the result is then dropped.
    Store(last, reader.Next());
    for (size_t i = 0; i < output.size() % 4; ++i)
        output[done + i] = last[i];
    return YWaveTable::Wrap(phase + static_cast<double>(output.size()) * step);
}

} // namespace

double YWaveTable::Wrap(double cycles) {
    const double wrapped = cycles - std::floor(cycles);
    // For -1e-20 the subtraction rounds to exactly 1, which is outside the range, so it becomes 0.
    return wrapped < 1 ? wrapped : 0; // Also for what is not a number.
}

void YWaveTable::SetSamples(std::span<const float, Size> cycle, float gain) {
    std::ranges::transform(cycle, samples_.begin(), [gain](float sample) { return sample * gain; });
    samples_[Size] = samples_[0];
}

double YWaveTable::Render(std::span<float> output, double phase, double step) const {
    return RenderTable(samples_.data(), output, phase, step);
}

double YWaveTable::Render(std::span<double> output, double phase, double step) const {
    return RenderTable(samples_.data(), output, phase, step);
}
