/*
 * Keeps the last N values in a ring and updates their sum by subtracting what a run of slots held
 * and adding what it holds afterwards. The block feeds differ only in the writer they hand to
 * Replace. Alongside, sumSinceWrap_ collects the slots before position_, and Advance makes it the
 * new sum_ at each wrap.
 */
#include "dsp/kernels/YRunningAverage.h"

#include "dsp/kernels/FloatKernels.h"

#include <emmintrin.h>

namespace {

/// In double precision, so that a value leaves the sum with the weight it entered with.
double SumExactly(const float* values, int count) {
    __m128d low = _mm_setzero_pd(), high = low;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128 four = _mm_loadu_ps(values + i);
        low += _mm_cvtps_pd(four);
        high += _mm_cvtps_pd(_mm_movehl_ps(four, four));
    }
    double sum = low[0] + low[1] + high[0] + high[1];
    for (; i < count; ++i)
        sum += values[i];
    return sum;
}

} // namespace

void YRunningAverage::SetLength(double length) {
    ring_.resize(length >= 1 ? static_cast<std::size_t>(length) : 1);
    scale_ = 1.0 / GetLength();
    // Resizing leaves old values in the ring, which sums of zero would not match.
    Clear();
}

void YRunningAverage::Clear() {
    ZeroFloats(ring_.data(), GetLength());
    position_ = 0;
    sum_ = sumSinceWrap_ = 0;
}

template <class Write>
void YRunningAverage::Replace(int count, Write write) {
    // Values that this call would itself overwrite are skipped: 1000 values into 300 slots start
    // at offset 700.
    for (int offset = std::max(count - GetLength(), 0); offset < count;) {
        // A run stops at the ring's end at the latest, because Advance tests for exactly that
        // position.
        const int run = std::min(count - offset, GetLength() - position_);
        float* slots = ring_.data() + position_;
        const double leaving = SumExactly(slots, run);
        write(slots, offset, run);
        // Read back from the slots, so that squares count as rounded to float, just as they will
        // when they leave.
        const double entering = SumExactly(slots, run);
        sum_ += entering - leaving;
        sumSinceWrap_ += entering;
        Advance(run);
        offset += run;
    }
}

void YRunningAverage::Feed(const float* values, int count) {
    Replace(count, [=](float* slots, int offset, int run) { CopyFloats(slots, values + offset, run); });
}

void YRunningAverage::FeedSquares(const float* samples, int count) {
    Replace(count, [=](float* slots, int offset, int run) {
        MultiplyFloatVectors(slots, samples + offset, samples + offset, run);
    });
}

void YRunningAverage::FeedZeros(int count) {
    Replace(count, [](float* slots, int, int run) { ZeroFloats(slots, run); });
}
