/*
 * Tests the limiter's curves, gains, harmonics and state by comparing short signals with values
 * computed by hand. Most inputs are a few samples long, picked to fall below the threshold, above
 * it and beyond full scale. Values given to Configure are in the parameter's own unit, with gains
 * in decibels, so Decibels(2) doubles the signal. SetParameter is used where a change between two
 * renders is itself the subject.
 */
#include "tests/support/Effect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace YTest;

TEST(YLimiter, EachModeBendsFromTheThresholdToFullScale) {
    using std::numbers::pi;
    // Over the share t of the room above the threshold, in units of that room.
    double (*const curves[])(double) = {
        [](double t) { return std::sin(pi / 2 * t) * 2 / pi; },
        [](double t) { return t - 0.15 * 1.1941919 * t * t - 0.15 * 1.1941919 * 1.1941919 * t * t * t; },
        [](double t) { return t - t * t / 2; },
        [](double t) { return t / (t * t + 1); },
        [](double t) { return std::tanh(pi * t) / pi; },
        [](double t) { return t * (t * t + 3) / (9 * t * t + 3); },
        [](double t) { return std::atan(2 * pi * t) / (2 * pi); },
    };
    Effect effect("YLimiter");
    effect.Set("Threshold", 0.5).Set("Even harmonics", 0);
    for (int mode = 0; mode < 7; ++mode) {
        const auto shape = [&](double x) {
            // Dividing by the value at full scale makes an input of 1 come out as 1. For the third
            // curve the divisor is 0.25 + 0.75 * 0.5 = 0.625, so 0.25 becomes 0.4 and 0.5 becomes
            // about 0.733.
            return float((0.25 + 0.75 * curves[mode]((x - 0.25) / 0.75)) / (0.25 + 0.75 * curves[mode](1)));
        };
        // The seven curves take the settings 0 to 6/7, and 1 is "Disabled". The input's 0.125 lies
        // in the straight part, hence half of shape(0.25), and -3 is clipped to -1.
        const Signal output = effect.Set("Mode", mode / 7.0).Render(Signal{0.125, 0.25, 0.5, -0.875, 1, -3})[1];
        EXPECT_LT(LargestDifference(output, Signal{shape(0.25) / 2, shape(0.25), shape(0.5), -shape(0.875), 1, -1}),
                  1e-6)
            << mode;
    }
    // "Disabled" skips the input gain too.
    effect.Set("Mode", 1).Configure({{"parametergain", 12}, {"parameterOutputGain", Decibels(2)}});
    EXPECT_LT(LargestDifference(effect.Render(Signal{0.5, -3})[0], Signal{1, -6}), 1e-6);
}

TEST(YLimiter, EvenHarmonicsAndDryPartFollowTheGainAndAreClipped) {
    Effect effect("YLimiter");
    effect.Configure({{"parameterthreshold", 1},
                      {"parametergain", Decibels(2)},
                      {"parameterevenharmonics", 4},
                      {"parameterdepth", 0.5}});
    // -1.5 is clipped by 0.5, so the wet part is -1 + 4 * 0.25.
    EXPECT_LT(LargestDifference(effect.Render(Signal{0.25, -0.75, 0.75})[0], Signal{0.5, -0.75, 1}), 1e-6);
    effect->SetParameter(effect->FindParameter("Dry/wet"), 1);
    // The mix glides over the block through 0.5, 0.625, 0.75 and 0.875. The wet part is 0 here, so
    // what remains is the dry -1.5 times 0.5, 0.375, 0.25 and 0.125.
    EXPECT_LT(LargestDifference(effect.Render(Signal(4, -0.75))[1], Signal{-0.75, -0.5625, -0.375, -0.1875}), 1e-6);
}

TEST(YLimiter, ClipsTheBlockInWhichEvenHarmonicsSetIn) {
    Effect effect("YLimiter");
    // This block runs with the setting at 0, so the next one is where it rises.
    effect.Set("Even harmonics", 0).Render(Signal(4));
    effect->SetParameter(effect->FindParameter("Even harmonics"), 1);
    EXPECT_EQ(Peak(effect.Render(Signal(4, 10))[0]), 1);
}

TEST(YLimiter, EachHarmonicOfAFullScaleSineHasItsAmount) {
    Effect effect("YLimiter");
    effect.Set("Mode", 1).Configure({{"parameterHarmonics", 1},
                                     {"parameterHGain", Decibels(2)},
                                     {"parameterdepth", 0.5},
                                     {"parameterH2", 0.2},
                                     {"parameterH3", -0.3},
                                     {"parameterH4", 0.4},
                                     {"parameterH5", 0.5}});
    // The gain of 2 brings the sine to full scale. The depth halves the amounts, so H2 = 0.2 comes
    // out as 0.1 and H5 = 0.5 as 0.25; the magnitude drops the sign of H3.
    const Signal output = effect.Render(Sine(1000, 0.5, 4800))[0];
    for (int order = 1; order <= 5; ++order)
        EXPECT_NEAR(std::abs(Component(output, 1000 * order)), order == 1 ? 1 : order * 0.05, 1e-4);
    // The Chebyshev polynomials for the second and fourth harmonic are -1 and 1 at zero, so
    // silence would show any constant they left behind.
    EXPECT_LT(Peak(effect.Render(Signal(16))[0]), 1e-12);
}

TEST(YLimiter, DoublesTheGainOfAnOldStateOnce) {
    Effect effect("YLimiter");
    YXMLItem old = effect.Configure({{"parametergain", 3}}).GetState();
    old.RemoveAttribute("halfgain");
    // The first SetState is complete before the argument of the second is evaluated, so the second
    // state is saved from the converted effect. Doubling twice would read 12 dB.
    effect.SetState(old).SetState(effect.GetState());
    EXPECT_EQ(effect->GetParameterText(0), "+6.00 dB");
}

} // namespace
