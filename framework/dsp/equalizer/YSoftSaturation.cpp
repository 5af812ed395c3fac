/*
 * Blends a buffer in place with a sine-shaped, clipped version of itself.
 */
#include "dsp/equalizer/YSoftSaturation.h"

#include "dsp/kernels/Lanes.h"

namespace {

constexpr float kEvenHarmonics = 0.8f;

/// sin(x pi / 2) for -1..1, by its Taylor series: within the resolution of a float.
template <class T>
T QuarterSine(T x) {
    const T s = x * x;
    return x *
           (1.57079633f + s * (-0.645964098f + s * (0.0796926262f + s * (-4.68175414e-3f + s * (1.60441185e-4f - //
                                                                                                s * 3.59884324e-6f)))));
}

} // namespace

void YSoftSaturation::Process(float* samples, int count, float amount) {
    const auto saturate = [amount](auto dry) {
        // The series holds only for -1..1, hence the clamp. For 0.5 the sine gives 0.707, a change
        // of 0.207; at full amount the result is 0.5 + 0.207 * 1.166 = 0.741.
        const auto change = QuarterSine(YLanes::Min(YLanes::Max(dry, -1.0f), 1.0f)) - dry;
        return dry + amount * change * (1.0f + kEvenHarmonics * change);
    };
    YLanes::Transform(samples, count, saturate, samples);
}
