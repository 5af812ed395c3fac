/*
 * Holds constant levels until the compressor has settled and compares the last sample with its
 * transfer curve. The usual setting has its threshold at amplitude 0.25 and a ratio of 4, so many
 * expected numbers come from one line, from (0.25, 0.25) to (1, 0.35355). Further cases read
 * samples on the way to check the timing, and load edited states. An effect keeps its detector's
 * level between renders, and some cases depend on that.
 */
#include "tests/support/Effect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace YTest;

/// Threshold -12.04 dB, ratio 4.
Effect MakeCompressor() {
    Effect effect("YCompressor");
    effect.Configure({{"parameterratio", 4}});
    return effect;
}

double Settle(Effect& effect, double level) {
    // One second of a constant lets the detector reach its final level, so only the curve is left
    // in the last sample.
    return effect.Render(Signal(48000, float(level)))[0].back();
}

TEST(YCompressor, HardCurveIsStraightInAmplitude) {
    Effect effect = MakeCompressor();
    // The ratio holds in decibels only at full scale: 0.25 to the power 0.75 is 0.35355. Below
    // that the curve is a straight line of slope 0.1380712, so 0.5 gives 0.25 + 0.25 * 0.1380712 =
    // 0.28452.
    EXPECT_NEAR(Settle(effect, 1), 0.35355, 1e-5);
    EXPECT_NEAR(Settle(effect, 0.5), 0.28452, 1e-5);
    EXPECT_NEAR(Settle(effect, 0.2), 0.2, 1e-6);

    // The detector hears the input gain, but not the output gain.
    effect.Configure({{"parametergain", Decibels(2)}, {"parameteroutputgain", Decibels(3)}});
    EXPECT_NEAR(Settle(effect, 0.5), 3 * 0.35355, 1e-4);
    // Maximizing brings full scale back to 1, and the output gain makes it 3. The negative input
    // shows that the sign is kept.
    EXPECT_NEAR(Settle(effect.Configure({{"parametermaximize", 1}}), -0.5), -3, 1e-5);
    EXPECT_NEAR(Settle(effect.Configure({{"parameterratio", 1}}), 0.5), 3, 1e-6);
    // With the threshold at 1, the level of 2 after the input gain is not reduced: 1 * 2 * 3 = 6.
    EXPECT_NEAR(Settle(effect.Configure({{"parameterratio", 9}, {"parameterthreshold", 1}}), 1), 6, 1e-5);
}

TEST(YCompressor, KneesAreTheChordAndTheTouchingCircle) {
    // The knee reaches 0.125 along both lines from the corner at (0.25, 0.25), so it spans inputs
    // from 0.1616 to 0.3738. All three levels below lie inside it.
    const double slope = (std::pow(0.25, 0.75) - 0.25) / 0.75, angle = std::atan(slope), reach = 0.125;
    const double start = 0.25 - reach * std::sqrt(0.5);
    const double endX = 0.25 + reach * std::cos(angle), endY = 0.25 + reach * std::sin(angle);
    // The circle touches both lines at the ends of the knee. The tangent's length is the radius
    // times the tangent of half the turn, solved here for the radius. The centre lies at right
    // angles below the 45 degree line at the start.
    const double radius = reach / std::tan((std::atan(1) - angle) / 2);
    const double centreX = start + radius * std::sqrt(0.5), centreY = start - radius * std::sqrt(0.5);

    Effect effect = MakeCompressor();
    effect.Set("Knee size", 0.5);
    for (const double level : {0.17, 0.25, 0.37}) {
        EXPECT_NEAR(Settle(effect.Set("Knee mode", 0.5), level),
                    std::lerp(start, endY, (level - start) / (endX - start)), 1e-6);
        EXPECT_NEAR(Settle(effect.Set("Knee mode", 1), level),
                    centreY + std::sqrt(radius * radius - std::pow(level - centreX, 2)), 1e-6);
    }
    EXPECT_NEAR(Settle(effect, 0.5), 0.28452, 1e-5);
    // The two lines are almost parallel here, so the circle's radius grows without bound and the
    // result must still be finite.
    EXPECT_NEAR(Settle(effect.Configure({{"parameterratio", 1 + 1e-14}}), 0.25), 0.25, 1e-6);
}

TEST(YCompressor, LevelRisesAndFallsWithItsTimeConstants) {
    // The curve's output divided by its input, for levels above the threshold.
    const auto gainAt = [](double level) { return (0.25 + (level - 0.25) * 0.1380712) / level; };
    for (const auto& [attack, release] : {std::pair(240, 960), std::pair(960, 240)}) {
        Effect effect = MakeCompressor();
        effect.Configure({{"parameterrmslength", 0},
                          {"parameterattack", attack / 48000.0},
                          {"parameterrelease", release / 48000.0}});
        // After one time constant the level has made 1 - 1/e of its way, 0.632. The second render
        // falls from the level of 1 that the first left behind, and reaches 0.5 + 0.5 / e = 0.684.
        EXPECT_NEAR(effect.Render(Signal(24000, 1))[0][attack - 1], gainAt(1 - std::exp(-1)), 1e-5);
        EXPECT_NEAR(effect.Render(Signal(1000, 0.5))[0][release - 1], 0.5 * gainAt(0.5 + 0.5 * std::exp(-1)), 1e-5);
    }
    Effect effect = MakeCompressor();
    effect.Configure({{"parameterrmslength", 0.01}, {"parameterattack", 0}});
    // The RMS window smooths the squares, so the root of 0.632 counts, 0.795.
    EXPECT_NEAR(effect.Render(Signal(480, 1))[0].back(), gainAt(std::sqrt(1 - std::exp(-1))), 1e-5);
}

TEST(YCompressor, LinkedChannelsShareTheirMeanPower) {
    Effect effect = MakeCompressor();
    const YChannels input{Signal(24000, 0.7f), Signal(24000, 0.1f)};
    // The common level is the root of (0.49 + 0.01) / 2, which is 0.5. The quiet channel gets that
    // level's gain, though alone it is below the threshold.
    EXPECT_NEAR(effect.Render(input)[1].back(), 0.1 * 0.28452 / 0.5, 1e-5);
    const YChannels apart = effect.Set("Link channels", 0).Render(input);
    EXPECT_NEAR(apart[0].back(), 0.25 + 0.45 * 0.1380712, 1e-5);
    EXPECT_NEAR(apart[1].back(), 0.1, 1e-6);
}

TEST(YCompressor, SideChainFiltersOnlyWhatTheDetectorHears) {
    Effect effect = MakeCompressor();
    EXPECT_NEAR(Settle(effect.Configure({{"SideChainEnable", 1}, {"SideChainPlay", 1}}), 1), 0.35355, 1e-5);
    // With a Q of 1, either filter passes its own frequency unchanged.
    EXPECT_NEAR(effect.Configure({{"SideChainMaxFrequency", 1000}}).MeasureGain(1000, 1), 0, 0.01);
    EXPECT_NEAR(effect.MeasureGain(4000), -24.2, 0.1);
    effect.Configure({{"SideChainMaxFrequency", 1e9}, {"SideChainMinFrequency", 1e9}, {"SideChainPlay", 0}});
    EXPECT_EQ(effect.GetState().GetAttributeDouble("SideChainMinFrequency"), 20000);
    effect->Prepare({.sampleRate = 8000});
    // The high-pass takes the constant away from the detector, so nothing is compressed, and the
    // output itself is not filtered. Both frequencies now lie far above half the sample rate of
    // 8000.
    EXPECT_NEAR(Settle(effect, 1), 1, 1e-5);
}

TEST(YCompressor, CustomShapeWorksOnSquareRoots) {
    Effect effect = MakeCompressor();
    EXPECT_NEAR(Settle(effect.Set("Custom shape", 1).Set("Maximize to 0dB", 1), 0.8), 0.8, 1e-6);
    YXMLItem state = effect.GetState();
    state.GetRequiredSubItem("graph").GetSubItems("Point")[1]->SetAttributeDouble("y", 0.25);
    // The input 0.25 is looked up at its root, 0.5, and the graph's 0.25 is squared to 0.0625.
    EXPECT_NEAR(Settle(effect.SetState(state), 0.25), 0.0625, 1e-6);
    state.GetRequiredSubItem("graph").Clear();
    EXPECT_NEAR(Settle(effect.SetState(state), 0.25), 0.25, 1e-6);
}

TEST(YCompressor, ConvertsOldStates) {
    Effect effect = MakeCompressor();
    YXMLItem old = effect.Configure({{"parametergain", -3}}).GetState();
    // A state without these two attributes counts as an old one: its gain is doubled and its ratio
    // is read as one of amplitudes.
    old.RemoveAttribute("halfgain");
    old.RemoveAttribute("amplituderatio");
    // The old state is loaded before GetState runs, as the object of a call is evaluated before
    // its arguments. The second load must not double the gain again.
    effect.SetState(old).SetState(effect.GetState());
    EXPECT_EQ(effect.GetText("Gain"), "-6.00 dB");
    // The old ratio of 4 is the slope itself, a quarter of the 0.75 above the threshold.
    EXPECT_NEAR(Settle(effect.Set("Gain", 0.5), 1), 0.25 + 0.75 / 4, 1e-5);
    old.SetAttributeDouble("parameterthreshold", 1);
    EXPECT_EQ(effect.SetState(old).GetText("Ratio"), "4.00 : 1");
}

} // namespace
