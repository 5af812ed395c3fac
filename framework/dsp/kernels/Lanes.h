#pragma once

#include <emmintrin.h>

/// Loops that apply one generic lambda to four floats at a time, and then to the last few singly.
/// For the bodies of kernels; SSE2 is the baseline of every target.
namespace YLanes {

using Quad = float __attribute__((vector_size(16)));

inline Quad Load(const float* source) {
    return _mm_loadu_ps(source);
}
inline void Store(float* destination, Quad value) {
    _mm_storeu_ps(destination, value);
}
inline Quad Spread(float value) {
    return _mm_set1_ps(value);
}

/// Both forms answer `b` when either operand is NaN.
inline constexpr struct {
    Quad operator()(Quad a, Quad b) const { return _mm_max_ps(a, b); }
    Quad operator()(Quad a, float b) const { return _mm_max_ps(a, Spread(b)); }
    float operator()(float a, float b) const { return a > b ? a : b; }
} Max;

inline constexpr struct {
    Quad operator()(Quad a, Quad b) const { return _mm_min_ps(a, b); }
    Quad operator()(Quad a, float b) const { return _mm_min_ps(a, Spread(b)); }
    float operator()(float a, float b) const { return a < b ? a : b; }
} Min;

inline constexpr struct {
    Quad operator()(Quad a) const { return _mm_andnot_ps(Spread(-0.0f), a); }
    float operator()(float a) const { return __builtin_fabsf(a); }
} Abs;

/// destination[i] = operation(sources[i]...). The destination may be one of the sources.
template <class Operation, class... Floats>
void Transform(float* destination, int count, Operation operation, const Floats*... sources) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const Quad low = operation(Load(sources + i)...), high = operation(Load(sources + i + 4)...);
        Store(destination + i, low);
        Store(destination + i + 4, high);
    }
    for (; i < count; ++i)
        destination[i] = operation(sources[i]...);
}

/// Folds term(sources[i]...) into `start`, which must be neutral or one of the terms.
/// Four accumulators hide the latency of `combine`.
template <class Combine, class Term, class... Floats>
float Reduce(float start, int count, Combine combine, Term term, const Floats*... sources) {
    Quad a = Spread(start), b = a, c = a, d = a;
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        a = combine(term(Load(sources + i)...), a);
        b = combine(term(Load(sources + i + 4)...), b);
        c = combine(term(Load(sources + i + 8)...), c);
        d = combine(term(Load(sources + i + 12)...), d);
    }
    a = combine(combine(a, b), combine(c, d));
    float result = combine(combine(float{a[0]}, float{a[2]}), combine(float{a[1]}, float{a[3]}));
    for (; i < count; ++i)
        result = combine(term(sources[i]...), result);
    return result;
}

} // namespace YLanes
