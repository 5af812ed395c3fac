#include "plugins/YPhaser/YAllPassChain.h"

#include <emmintrin.h>

namespace {

/// Keeps strong feedback from running away.
__m128d LimitState(__m128d state) {
    return _mm_min_pd(_mm_max_pd(state, _mm_set1_pd(-10)), _mm_set1_pd(10));
}

} // namespace

void YAllPassChain::SetStageCount(int count) {
    for (int k = stageCount_; k < count; ++k)
        states_[k] = {};
    stageCount_ = count;
}

void YAllPassChain::Clear() {
    states_ = {};
    lastOutput_ = {};
}

// A stage is (1/z - e) / (1 - e/z): y = state - e x, and then state = x + e y.
void YAllPassChain::Process(Channel first, Channel second, double feedback, int count) {
    const int stageCount = stageCount_;
    __m128d x = _mm_loadu_pd(lastOutput_.data());
    for (int i = 0; i < count; ++i) {
        const __m128d frequency = {first.frequency[i], second.frequency[i]};
        const __m128d e = (1 - frequency) / (1 + frequency), eSquared = e * e;
        x = __m128d{first.input[i], second.input[i]} + feedback * x;

        // The feedback makes each sample wait for all stages of the last. Crossing two at a time halves the wait.
        int k = 0;
        for (; k + 2 <= stageCount; k += 2) {
            const __m128d early = _mm_loadu_pd(states_[k].data()), late = _mm_loadu_pd(states_[k + 1].data());
            const __m128d between = early - e * x, y = (late - e * early) + eSquared * x;
            _mm_storeu_pd(states_[k].data(), LimitState(x + e * between));
            _mm_storeu_pd(states_[k + 1].data(), LimitState(between + e * y));
            x = y;
        }
        if (k < stageCount) {
            const __m128d y = _mm_loadu_pd(states_[k].data()) - e * x;
            _mm_storeu_pd(states_[k].data(), LimitState(x + e * y));
            x = y;
        }
        first.output[i] = float(x[0]);
        second.output[i] = float(x[1]);
    }
    _mm_storeu_pd(lastOutput_.data(), x);
}
