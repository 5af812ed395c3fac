/*
 * Measures the vibrato's moving delay by playing a sine and comparing the output with the same
 * sine computed at the delayed time. That exposes errors in the delay curve and in the
 * interpolation alike. An impulse checks the reported latency, and a constant input isolates the
 * tremolo, since a delay does not change a constant.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>
#include <numbers>

namespace YTest {
namespace {

constexpr double kVibratoRate = 44100, kTurn = 2 * std::numbers::pi;
// Half a second holds two whole cycles of the 4 Hz LFO, so a following render starts at the same
// phase. The comparison leaves out 500 samples, more than the longest delay expected here, 20 + 2
// * 200 = 420, because the delayed sine has not arrived before that.
constexpr int kVibratoLength = 22050, kSettled = kVibratoLength - 500;

double LFO(int sample, double phase = 0) {
    return std::sin(kTurn * (4 * sample / kVibratoRate + phase));
}

/// How far the output for a sine is from that sine at the delay that `delayAt` gives for each sample.
template <class Delay>
double SweepError(Effect& vibrato, double frequency, int channel, Delay delayAt) {
    const Signal output = vibrato.Render(Sine(frequency, 1, kVibratoLength, kVibratoRate))[channel];
    Signal expected(kVibratoLength);
    // The delay may be fractional, as the sine is evaluated at the exact time rather than read
    // from samples.
    for (int i = 0; i < kVibratoLength; ++i)
        expected[i] = float(std::sin(kTurn * frequency * (i - delayAt(i)) / kVibratoRate));
    return LargestDifference(Tail(output, kSettled), Tail(expected, kSettled));
}

TEST(YVibrato, TheDelayFollowsTheLFO) {
    Effect vibrato("YVibrato", {.sampleRate = kVibratoRate, .blockSize = 333});
    // The delay runs between 20 and 180 samples.
    EXPECT_LT(SweepError(vibrato, 500, 0, [](int i) { return 20 + (1 - LFO(i)) * 80; }), 2e-5);

    // A negative difference counts down from eight times its size.
    for (int c : {0, 1}) {
        vibrato.Configure({{"parameterphasediff", -0.1}, {"parameterdepth", 1}});
        // With a difference of -0.1 the first channel starts at 0.8 of a turn and the second at
        // 0.7. Full depth raises the swing from 80 to 200 samples.
        EXPECT_LT(SweepError(vibrato, 500, c, [&](int i) { return 20 + (1 - LFO(i, 0.8 - 0.1 * c)) * 200; }), 2e-5);
    }
}

TEST(YVibrato, SincInterpolationKeepsHighFrequenciesClean) {
    Effect vibrato("YVibrato", {.sampleRate = kVibratoRate});
    const auto delayAt = [](int i) { return 20 + (1 - LFO(i)) * 80; };
    // At 12 kHz the default interpolation is visibly off; this bound shows that the next line
    // measures the effect of the switch.
    EXPECT_GT(SweepError(vibrato, 12000, 0, delayAt), 0.05);
    EXPECT_LT(SweepError(vibrato.Configure({{"Sinc", 1}}), 12000, 0, delayAt), 2e-4);
}

TEST(YVibrato, TheDepthGlides) {
    Effect vibrato("YVibrato", {.sampleRate = kVibratoRate});
    vibrato->SetParameter(vibrato->FindParameter("Depth"), 1);
    // The swing grows by 0.01 samples per sample, from 80 to 200 in 12000 samples, well inside the
    // render.
    EXPECT_LT(SweepError(vibrato, 500, 1, [](int i) { return 20 + (1 - LFO(i)) * std::min(80 + 0.01 * i, 200.0); }),
              2e-5);
}

TEST(YVibrato, TheLatencyIsTheMeanDelay) {
    // The fixed 20 samples do not scale with the sample rate, but the swing does: at 96000 it is
    // 200 * 96000 / 44100 = 435.4, which makes 455.
    for (const auto& [rate, depth, latency] : {std::tuple{44100., 0.4, 100}, {44100, 0, 21}, {96000, 1, 455}}) {
        Effect vibrato("YVibrato", {.sampleRate = rate});
        // At so low a rate the LFO hardly leaves its zero while the impulse passes, so the impulse
        // comes out at the mean delay.
        vibrato.Configure({{"parameterdepth", depth}, {"parameterrate", -2}});
        EXPECT_EQ(vibrato->GetLatency(), latency);
        EXPECT_EQ(PeakPosition(vibrato.Render(Impulse(1000))[0]), latency);
    }
}

TEST(YVibrato, TheTremoloFollowsTheShapeOrItsIntegral) {
    // The integral of the sine is a quarter of a cycle behind it.
    for (const auto& [invert, realistic] : {std::pair{0, 0}, {1, 0}, {0, 1}}) {
        Effect vibrato("YVibrato", {.sampleRate = kVibratoRate});
        // A tremolo depth of 0.6 keeps the gain between 0.4 and 1, around 0.7.
        // ParameterClassicMode at 1 selects the integral.
        vibrato.Configure({{"parametertremolodepth", 0.6},
                           {"parameterTremoloPhase", 0.1},
                           {"parametertremoloinvert", invert},
                           {"parameterClassicMode", realistic}});
        Signal expected(kVibratoLength);
        for (int i = 0; i < kVibratoLength; ++i)
            expected[i] = float(0.7 + (invert ? -0.3 : 0.3) * LFO(i + 1, 0.1 - 0.25 * realistic));
        const Signal output = vibrato.Render(Signal(kVibratoLength, 1))[0];
        EXPECT_LT(LargestDifference(Tail(output, kSettled), Tail(expected, kSettled)), realistic ? 2e-4 : 1e-5);
    }
}

} // namespace
} // namespace YTest
