/*
 * Tests the phaser against a slow model, at a notch whose frequency follows from theory, and in
 * the order of its parameters. PhaserModel sends each sample through a chain of first-order
 * all-pass stages, feeds the last stage's output back into the next sample, saturates it and mixes
 * it with the input. The effect is given matching settings in its own units and must agree on one
 * and on two channels.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>
#include <numbers>

namespace YTest {
namespace {

/// The phaser at 48 kHz, sweeping from 100 Hz to 10 kHz ten times a second, one sample and one stage at a time.
struct PhaserModel {
    int stages = 10, shapeMode = 0;
    double feedback = 0.49, saturation = 0, wet = 0.4;

    Signal Render(const Signal& input, double phase) const {
        std::vector<double> states(stages);
        Signal output(input.size());
        double b = 0;
        for (size_t i = 0; i < input.size(); ++i) {
            const double u = (std::sin(2 * std::numbers::pi * (double(i) / 4800 + phase)) + 1) / 2;
            // Halfway through the sweep, at u = 0.5, the modes give 5050 Hz, 2575 Hz and 1000 Hz.
            const double hertz = shapeMode == 2 ? 100 * std::pow(100, u) : 100 + 9900 * std::pow(u, shapeMode + 1);
            const double e = (24000 - hertz) / (24000 + hertz);
            // b still holds the last stage's output from the previous sample, so the feedback is
            // one sample late. It must be declared outside the loop.
            b = input[i] + feedback * b;
            for (double& state : states) {
                // The stage passes all frequencies equally and only turns their phase. One state
                // is enough, but y has to be taken from the old state before that is replaced.
                const double y = state - e * b;
                state = std::clamp(b + e * y, -10.0, 10.0);
                b = y;
            }
            // Only the curve's input is clamped; the squared difference uses the unclamped b, so
            // it keeps growing beyond full scale.
            const double x = std::clamp(b, -1.0, 1.0), bent = x * (x * x + 3) / (3 * x * x + 1);
            output[i] =
                float(std::lerp<double>(input[i], std::lerp(b, bent + (bent - b) * (bent - b), saturation), wet));
        }
        return output;
    }
};

TEST(YPhaser, ItMatchesAModel) {
    const Signal noise = Noise(1, 6000);
    for (const PhaserModel& model : {PhaserModel{},
                                     {.stages = 1, .shapeMode = 1, .feedback = -0.81, .wet = 1},
                                     {.stages = 7, .shapeMode = 2, .saturation = 0.6},
                                     {.stages = 100, .feedback = 0}}) {
        for (const int channels : {1, 2}) {
            Effect phaser("YPhaser", {.blockSize = 389, .channels = channels});
            // The effect squares its feedback setting and takes the sign from a switch, so -0.81
            // is set as 0.9 with the polarity inverted.
            phaser.Set("Shape mode", model.shapeMode / 2.0)
                .Configure({{"parameterrate", 1},
                            {"parameterMinFreq", 2},
                            {"parameterMaxFreq", 4},
                            {"parameterphasediff", -0.3},
                            {"parameterdelays", model.stages},
                            {"parameterfeedback", std::sqrt(std::abs(model.feedback))},
                            {"parameterInvertFeedback", model.feedback < 0},
                            {"parameterSaturation", model.saturation},
                            {"parameterDepth", model.wet}});
            const YChannels output = phaser.Render(noise);
            for (int c = 0; c < channels; ++c)
                EXPECT_LT(LargestDifference(output[c], model.Render(noise, 0.7 * c)), 2e-4) << model.stages;
        }
    }
}

TEST(YPhaser, TwoStagesMakeANotchWhereEachShiftsByAQuarterPeriod) {
    Effect phaser("YPhaser");
    phaser.Configure({{"parameterMinFreq", 3},
                      {"parameterMaxFreq", 3},
                      {"parameterdelays", 2},
                      {"parameterfeedback", 0},
                      {"parameterDepth", 0.5}});
    // Equal ends hold the sweep at 1000 Hz. A stage shifts by a quarter period where tan(pi * f /
    // 48000) = 1000 / 24000, at about 636 Hz; two make half a period, which cancels the equal dry
    // part.
    EXPECT_LT(phaser.MeasureGain(48000 / std::numbers::pi * std::atan(1000 / 24000.)), -90);
    EXPECT_NEAR(phaser.MeasureGain(15000), 0, 0.1);
}

TEST(YPhaser, LaterParametersComeLaterInTheHostsOrder) {
    Effect phaser("YPhaser");
    EXPECT_EQ(phaser->FindParameter("Invert feedback polarity"), phaser->FindParameter("Saturation") + 1);
    EXPECT_GT(phaser->FindParameter("Shape mode"), phaser->FindParameter("Invert feedback polarity") + 80);
    // This is the squared value in decibels: 0.7 * 0.7 = 0.49, or -6.20 dB.
    EXPECT_EQ(phaser.GetText("Feedback"), "-6.20 dB");
}

} // namespace
} // namespace YTest
