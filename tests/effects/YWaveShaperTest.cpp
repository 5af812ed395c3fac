/*
 * Feeds the wave shaper short signals whose shaped values can be worked out by hand, over its four
 * modes with and without asymmetry. Longer signals test what needs time to settle, the DC blocker
 * and the gain control. The last test moves the curve between effects through their saved state.
 */
#include "tests/support/Effect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace YTest;

/// Fully wet, with a straight curve between these two values.
Effect MakeWaveShaper(double first, double last) {
    Effect effect("YWaveShaper");
    effect.Set("Dry/wet", 1).Set("Shape - Point 1 Y", first).Set("Shape - Point 2 Y", last);
    return effect;
}

TEST(YWaveShaper, TheDefaultCurveOnlyClipsTheWetPart) {
    Effect effect("YWaveShaper");
    effect.Configure({{"parametergain", Decibels(2)}, {"parameteroutputgain", Decibels(0.25)}});
    // The integer division picks the mode, four of them spread over 0 to 1, and the remainder
    // picks the symmetry.
    for (int variant = 0; variant < 8; ++variant) {
        effect.Set("Mode", variant / 2 / 3.0).Set("Asymmetric", variant % 2);
        // Half the signal stays dry, and both gains act on both halves. For -1000 the dry half is
        // 0.5 * -2000 and the wet half 0.5 * -1, and a quarter of their sum is -250.125.
        EXPECT_LT(LargestDifference(effect.Render(Signal{0, 0.1f, -0.4f, 1.5, -1000})[0],
                                    Signal{0, 0.05f, -0.2f, 0.5, -250.125}),
                  1e-4)
            << variant;
    }
}

TEST(YWaveShaper, EachModeReadsTheCurveOnItsOwnScale) {
    // The curve halves, which when asymmetric is b = (s - 1) / 2. The input is -0.125.
    const double root = std::sqrt(0.125), power = std::exp2(0.125) - 1;
    // The input is mapped to the mode's scale, halved and mapped back. In the third mode the cube
    // root of 0.125 is 0.5, and 0.25 cubed is 0.015625.
    const double symmetric[] = {-0.0625, -0.03125, -0.015625, -std::log2(1 + power / 2)};
    const double asymmetric[] = {-0.5625, -std::pow((root + 1) / 2, 2), -std::pow(0.75, 3),
                                 -std::log2(1 + (power + 1) / 2)};
    Effect effect = MakeWaveShaper(0, 0.5);
    for (int mode = 0; mode < 4; ++mode) {
        effect.Set("Mode", mode / 3.0);
        EXPECT_NEAR(effect.Set("Asymmetric", 0).Render(Signal{-0.125})[0][0], symmetric[mode], 1e-6);
        EXPECT_NEAR(effect.Set("Asymmetric", 1).Render(Signal{-0.125})[1][0], asymmetric[mode], 1e-6);
    }
}

TEST(YWaveShaper, BlocksDCAndRestoresTheLevel) {
    Effect effect = MakeWaveShaper(0, 0.5);
    effect.Set("Asymmetric", 1).Set("DC blocker", 1);
    // Asymmetric shaping turns silence into a constant -0.5, which the blocker has to remove.
    EXPECT_LT(Peak(Tail(effect.Render(Signal(48000))[0], 100)), 1e-6);
    const Signal low = effect.Render(Sine(10, 0.5, 96000))[0];
    // The curve leaves a peak of 0.25. A first-order high-pass with its corner at 160 Hz, 16 times
    // the input's 10 Hz, divides it by sqrt(1 + 256).
    EXPECT_NEAR(Peak(Tail(low, 48000)), 0.25 / std::sqrt(1 + 256), 1e-5);
    effect.Set("Automatic gain control", 1);
    // Three seconds let the gain control settle before the last ten cycles are measured against
    // the input's peak.
    EXPECT_NEAR(Peak(Tail(effect.Render(Sine(1000, 0.5, 3 * 48000))[0], 480)), 0.5, 0.005);
}

TEST(YWaveShaper, KeepsItsCurveOrFallsBackToTheIdentity) {
    YXMLItem state = MakeWaveShaper(1, 1).GetState();
    Effect effect("YWaveShaper");
    // A curve that is 1 throughout leaves only the sign of the input.
    EXPECT_EQ(effect.SetState(state).Render(Signal{0.1f, -0.1f})[0], (Signal{1, -1}));
    YXMLItem& graph = state.GetRequiredSubItem("graph");
    // This edits the state in place. With one point gone the graph is not usable, and the effect
    // must drop the flat curve it already holds.
    graph.RemoveSubItem(graph.GetRequiredSubItem("Point"));
    EXPECT_NEAR(effect.SetState(state).Render(Signal{0.1f})[0][0], 0.1, 1e-7);
}

} // namespace
