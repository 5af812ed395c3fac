/*
 * Feeds a YMeterBallistics known values and sample counts, then checks the positions, hold,
 * read-out and maximum it reports. Each test builds its own meters, so no state passes between
 * them. On the linear scales a position is the square root of the value: 0.25 sits at 0.5.
 */
#include "dsp/dynamics/YMeterBallistics.h"

#include <cmath>
#include <gtest/gtest.h>

using Kind = YMeterBallistics::Kind;

TEST(MeterBallistics, ALevelFallsWhileItsPeakIsHeldForTwoSeconds) {
    YMeterBallistics meter;
    meter.SetRate(1000);
    const float block[] = {0.1f, -0.25f};
    meter.AddBlock(1, block, 2);
    EXPECT_NEAR(meter.GetLevelPosition(1), 0.5, 1e-9);

    meter.AddValue(1, 0, 1200);
    EXPECT_NEAR(meter.GetLevelPosition(1), 0.5 / std::exp(1), 1e-9);
    meter.AddValue(1, 0.25, 799); // an equal peak does not restart the hold
    EXPECT_EQ(meter.GetHoldPosition(1), 0.5);
    // The hold has lasted 1200 + 799 = 1999 samples, one short of two seconds at this rate. This
    // sample ends it, and the hold drops to the root of 0.01.
    meter.AddValue(1, 0.01, 1);
    EXPECT_NEAR(meter.GetHoldPosition(1), 0.1, 1e-12);

    EXPECT_EQ(meter.GetReadOut(), 0.25);
    EXPECT_EQ(meter.GetMaximum(0), 0);
    meter.ResetBallistics();
    EXPECT_EQ(meter.GetLevelPosition(1) + meter.GetHoldPosition(1) + meter.GetMaximum(), 0);
}

TEST(MeterBallistics, GainReductionHangsFromTheTop) {
    const struct {
        Kind kind;
        double gain, position;
    } cases[] = {{Kind::GainReduction, 1.5, 1},
                 {Kind::GainReduction, 0.25, 0.5},
                 {Kind::GainReduction, 0, 0},
                 {Kind::GainReductionLogarithmic, 0.1, 0.5},
                 {Kind::GainReductionLogarithmic, 0, 0}};
    for (const auto [kind, gain, position] : cases) {
        // With the scale's bottom at -40 dB, a gain of 0.1 is -20 dB and lands halfway.
        YMeterBallistics meter(kind, -40);
        meter.AddValue(0, gain, 64);
        EXPECT_NEAR(meter.GetLevelPosition(0), position, 1e-6);
        EXPECT_NEAR(meter.GetHoldPosition(0), position, 1e-6);
        meter.ResetBallistics();
        EXPECT_NEAR(meter.GetReadOut(), std::min(gain, 1.0), 1e-12);
    }
}

TEST(MeterBallistics, FallsBackAfterValuesThatAreNotFinite) {
    YMeterBallistics meter;
    meter.AddValue(0, NAN, 1);
    meter.AddValue(0, INFINITY, 1);
    meter.AddValue(0, 0.25, 100000);
    EXPECT_NEAR(meter.GetLevelPosition(0), 0.5, 1e-9);
    EXPECT_EQ(meter.GetHoldPosition(0), 0.5);
}
