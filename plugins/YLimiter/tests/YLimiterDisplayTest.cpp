/*
 * Checks that a limiter that has never been updated reports a curve that is the identity up to ±1
 * and clamps beyond.
 */
#include "plugins/YLimiter/YLimiterAudioEffectPlugin.h"

#include <gtest/gtest.h>

namespace {

TEST(YLimiterDisplay, TheCurveIsAPlainClipperBeforeTheFirstUpdate) {
    const YCurveShaper shaper = YLimiterAudioEffectPlugin().GetShaper();
    for (const auto& [input, output] : {std::pair{0.0, 0.0}, {0.5, 0.5}, {-0.999, -0.999}, {1.0, 1.0}, {-4.0, -1.0}})
        EXPECT_EQ(shaper.Shape(input), output) << input;
}

} // namespace
