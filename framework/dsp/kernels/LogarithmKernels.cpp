#include "dsp/kernels/LogarithmKernels.h"

#include "dsp/kernels/Lanes.h"

#include <numbers>

using namespace YLanes;

namespace {

using Bits = int __attribute__((vector_size(16)));

constexpr int kMantissaBits = 23, kExponentBias = 127;
constexpr int kSqrtHalfBits = 0x3F3504F3;

/// ln 2 in two parts; the first has so few bits that its multiples are exact.
constexpr float kLn2High = 355.0f / 512, kLn2Low = static_cast<float>(std::numbers::ln2 - 355.0 / 512);

/// With x = m 2^e and m within sqrt(1/2)..sqrt(2): ln x = e ln 2 + 2 artanh((m - 1) / (m + 1)).
Quad Log(Quad x) {
    const Bits bits = reinterpret_cast<Bits>(x), exponent = (bits - kSqrtHalfBits) >> kMantissaBits;
    const Quad m = reinterpret_cast<Quad>(bits - exponent * (1 << kMantissaBits));
    const Quad e = __builtin_convertvector(exponent, Quad), z = (m - 1) / (m + 1), w = z * z;
    const Quad series = z * (2 + w * (2.0f / 3 + w * (2.0f / 5 + w * (2.0f / 7 + w * (2.0f / 9)))));
    return series + e * kLn2Low + e * kLn2High;
}

/// With x = n ln 2 + r: e^x = 2^n e^r, and r is small enough for a short Taylor series.
Quad Exp(Quad x) {
    constexpr float lowest = -87, highest = 88;
    const Quad limited = Min(Max(x, lowest), highest);
    const Bits exponent = reinterpret_cast<Bits>(_mm_cvtps_epi32(limited * std::numbers::log2e_v<float>));
    const Quad n = __builtin_convertvector(exponent, Quad), r = limited - n * kLn2High - n * kLn2Low;
    const Quad high = 1.0f / 24 + r * (1.0f / 120 + r * (1.0f / 720 + r * (1.0f / 5040)));
    const Quad series = 1 + r * (1 + r * (0.5f + r * (1.0f / 6 + r * high)));
    const Quad power = reinterpret_cast<Quad>((exponent + kExponentBias) << kMantissaBits);
    return _mm_and_ps(series * power, _mm_cmpge_ps(x, Spread(lowest)));
}

template <class Function>
void Apply(float* values, int count, Function function) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        Store(values + i, function(Load(values + i)));
    for (; i < count; ++i)
        values[i] = function(Spread(values[i]))[0];
}

} // namespace

void LogFloats(float* values, int count, float floor) {
    Apply(values, count, [floor](Quad x) { return Log(Max(x, floor)); });
}

void ExpFloats(float* values, int count) {
    Apply(values, count, [](Quad x) { return Exp(x); });
}
