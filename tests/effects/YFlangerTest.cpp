/*
 * Tests the flanger against a slow reference and against figures worked out by hand. FlangerModel
 * computes the output sample by sample from formulas, with two BilinearSection filters in its
 * path, and the first test compares it with the effect on both channels. The remaining tests cover
 * what the model leaves out: sinc interpolation, a range that changes between renders, low sample
 * rates, read-outs and a stored range. Where a delay is checked, an impulse goes in and the
 * position of the output's peak is the delay in samples.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>
#include <numbers>
#include <utility>

namespace YTest {
namespace {

/// The analogue section of Q 0.7 at 48 kHz, through the bilinear transform.
struct BilinearSection {
    // The tangent makes up for the frequency warping of the bilinear transform, so the corner
    // lands exactly on the given frequency. It must lie below 24000 Hz, where the tangent has its
    // pole.
    BilinearSection(double frequency, bool highPass)
        : k(std::tan(std::numbers::pi * frequency / 48000)), high(highPass) {}

    double operator()(double x) {
        const double top = high ? x - 2 * x1 + x2 : k * k * (x + 2 * x1 + x2);
        const double y = (top - 2 * (k * k - 1) * y1 - (1 - k / 0.7 + k * k) * y2) / (1 + k / 0.7 + k * k);
        // exchange returns the old value, so x1 moves to x2 while x moves to x1. Both shifts must
        // follow the computation of y, which needs the old values.
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }

    double k;
    bool high;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// The flanger at 48 kHz and 10 Hz, one sample at a time. Delays are in samples.
struct FlangerModel {
    double depth = 1, range = 48, feedback = 0, jet = 0, jetPhase = 0, saturation = 0;
    int mode = 0, preDelay = 1;

    // The phase is the LFO's start in turns. The line stores the filtered, saturated input plus
    // feedback, and the wet sample is read from it before line[i] is written.
    Signal Render(const Signal& input, double phase) const {
        const auto at = [](const Signal& signal, int i) { return i < 0 ? 0.0 : signal[i]; };
        const auto lfo = [&](int i, double shift) {
            return std::sin(2 * std::numbers::pi * (i / 4800. + phase + shift));
        };
        BilinearSection lowPass(1e4, false), highPass(100, true);
        Signal line(input.size()), output(input.size());
        for (int i = 0; i < int(input.size()); ++i) {
            // The delay runs from 3 samples at the LFO's top to 3 + 2 * range at its bottom, so
            // from 3 to 99 for a range of 48. The 3 keeps the newest point read, j + 2, at i - 1
            // or earlier, which is already written.
            const double place = i - 3 - (1 - lfo(i, 0)) * range, t = place - std::floor(place);
            const int j = int(std::floor(place));
            // A Catmull-Rom cubic through four points; halfway between two samples the weights are
            // -1/16, 9/16, 9/16 and -1/16.
            const double wet = (t * (-1 + t * (2 - t)) * at(line, j - 1) + (2 + t * t * (3 * t - 5)) * at(line, j) +
                                t * (1 + t * (4 - 3 * t)) * at(line, j + 1) + t * t * (t - 1) * at(line, j + 2)) /
                               2;

            const double y = highPass(lowPass(at(input, i - preDelay))), a = std::abs(y);
            // The fraction reaches 36 / 36 at a = 1, so it meets the constant without a step; 0.5
            // becomes about 0.93.
            const double bent = std::copysign(a >= 1 ? 1 : a * (9 * a * a + 27) / (27 * a * a + 9), y);
            line[i] = float(wet * feedback + std::lerp(y, bent + (bent - y) * (bent - y), saturation));

            const double v = (lfo(i + 1, jetPhase) + 1) / 2, gain = jet >= 0 ? 1 - jet * (1 - v) : 1 + jet * v;
            // With a range of 48, mode 1 delays the dry signal by 25 samples and mode 2 by 49.
            const double dry = at(input, mode == 0 ? i : i - 1 - int(range * mode / 2));
            // Up to a depth of 1 either way the dry part stays whole, and beyond that it fades:
            // -1.5 gives -1 times wet and 0.5 times dry.
            output[i] = float(gain * std::clamp(depth, -1.0, 1.0) * wet + std::min(2 - std::abs(depth), 1.0) * dry);
        }
        return output;
    }
};

TEST(YFlanger, ItMatchesAModelInEveryMode) {
    const Signal noise = Noise(1.2, 6000);
    for (const FlangerModel& model : {FlangerModel{},
                                      {.depth = -1.5, .mode = 1},
                                      {.depth = 0.5, .range = 480, .mode = 2, .preDelay = 600},
                                      {.depth = 2, .range = 1, .feedback = -0.8, .saturation = 0.7},
                                      {.feedback = 0.5, .jet = 1, .jetPhase = 0.3},
                                      {.jet = -0.6}}) {
        Effect flanger("YFlanger", {.blockSize = 389});
        // Rate and frequencies are decimal logarithms, so 1 is 10 Hz and 4 is 10 kHz. The extra
        // half sample keeps the pre-delay clear of the rounding edge between two whole samples.
        flanger.Set("Mode", model.mode / 2.0)
            .Configure({{"parameterrate", 1},
                        {"parameterphasediff", -0.1},
                        {"parameterMinFreq", 2},
                        {"parameterMaxFreq", 4},
                        {"parameterDepth", model.depth},
                        {"parameterRange2", model.range / 48000},
                        {"parameterFeedback", model.feedback},
                        {"parameterDelay", (model.preDelay + 0.5) / 48000},
                        {"parameterTremoloDepth", model.jet},
                        {"parameterTremoloPhase", model.jetPhase},
                        {"parameterSaturation", model.saturation}});
        const YChannels output = flanger.Render(noise);
        for (int c : {0, 1})
            EXPECT_LT(LargestDifference(output[c], model.Render(noise, 0.8 - 0.1 * c)), 5e-4) << model.depth;
    }
}

TEST(YFlanger, SincInterpolationDelaysBothSignals) {
    // The LFO stands near its centre, so the sweep adds the range of 48 samples.
    for (const auto& [mode, depth, delay] : {std::tuple{0., 0., 18}, {1, 0, 48 + 18}, {0, 2, 1 + 20 + 48}}) {
        Effect flanger("YFlanger");
        // Depth 0 leaves only the dry signal and depth 2 only the wet one. A rate of -2 is 0.01
        // Hz, which hardly moves the LFO within 500 samples.
        flanger.Set("Mode", mode)
            .Configure({{"Sinc", 1}, {"parameterrate", -2}, {"parameterRange2", 0.001}, {"parameterDepth", depth}});
        EXPECT_EQ(PeakPosition(flanger.Render(Impulse(500))[0]), delay);
    }
}

TEST(YFlanger, TheTapesDryDelayFollowsANewRange) {
    Effect flanger("YFlanger");
    flanger.Set("Mode", 1).Set("Depth", 0.5)->SetParameter(flanger->FindParameter("Range"), 0.5);
    // The silence runs after the range is moved, so the impulse meets the delay that belongs to
    // the new range.
    flanger.Render(Signal(12000));
    EXPECT_EQ(PeakPosition(flanger.Render(Impulse(500))[0]), 120 + 1);
}

TEST(YFlanger, ItsFiltersStayStableAtLowRates) {
    for (const double rate : {8000, 32000}) {
        Effect flanger("YFlanger", {.sampleRate = rate});
        EXPECT_NEAR(flanger.Set("Depth", 1).MeasureGain(200), 0, 0.5) << rate;
        EXPECT_LT(Peak(flanger.Set("Min frequency", 1).Render(Noise(0.5, 16000))[0]), 1) << rate;

        // Jumps of a filter between its ends pump its history up.
        const Signal noise = Noise(0.5, 2000);
        const int minFrequency = flanger->FindParameter("Min frequency");
        for (int i = 0; i < 2000; ++i) {
            // Even steps move the minimum frequency and odd steps the parameter after it, each to
            // one of its ends by the sign of the noise. One-sample renders let every move take
            // effect at once.
            flanger->SetParameter(minFrequency + i % 2, noise[i] > 0);
            ASSERT_LT(Peak(flanger.Render(Signal(1, noise[1999 - i]))[0]), 1e20) << rate;
        }
    }
}

TEST(YFlanger, ReadOutsAndAnOldRange) {
    Effect flanger("YFlanger");
    EXPECT_EQ(flanger.GetText("Depth"), "100% wet, 100% dry");
    EXPECT_EQ(flanger.Configure({{"parameterDepth", -0.5}}).GetText("Depth"), "-50% wet, 100% dry");
    // The dry share is 2 - 1.75 = 0.25, as in the model.
    EXPECT_EQ(flanger.Configure({{"parameterDepth", 1.75}}).GetText("Depth"), "100% wet, 25% dry");
    EXPECT_NEAR(flanger.Configure({{"parameterRange", 0.1}}).GetState().GetAttributeDouble("parameterRange2"), 0.004,
                1e-9);
}

} // namespace
} // namespace YTest
