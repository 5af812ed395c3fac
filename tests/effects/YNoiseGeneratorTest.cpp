/*
 * Tests the noise generator by its statistics, since its samples differ from run to run. The
 * fixture's Play picks one of four modes and renders silence through the effect, while Correlation
 * and LevelAt reduce the long output to single figures. Those are compared with the theory of
 * uniform noise, a slope of 3 dB an octave and the set probabilities.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

// The noise is seeded from the clock, so every bound here is at least six standard deviations wide.
namespace {

using namespace YTest;

struct NoiseGenerator : testing::Test {
    static constexpr int kLength = 1 << 18;
    Effect effect{"YNoiseGenerator"};

    YChannels Play(int mode, int length = kLength) { return effect.Set("Mode", mode / 3.0).Render(Signal(length)); }
    // The mean isn't subtracted, so this is a correlation coefficient only for signals centred on
    // zero.
    static double Correlation(SignalView a, SignalView b) {
        return std::inner_product(a.begin(), a.end(), b.begin(), 0.0) / double(a.size()) / RMS(a) / RMS(b);
    }
    /// In decibels, averaged over frames of 256 samples.
    static double LevelAt(SignalView samples, double frequency) {
        double power = 0;
        // The frames are summed without dividing by their number, so only levels of equally long
        // signals compare. The length must be a multiple of 256.
        for (size_t start = 0; start < samples.size(); start += 256)
            power += std::norm(Component(samples.subspan(start, 256), frequency));
        return 10 * std::log10(power);
    }
};

TEST_F(NoiseGenerator, WhiteNoiseIsUniformAndUncorrelated) {
    const YChannels output = effect.Render(Sine(1000, 1, kLength));
    // Uniform noise between -0.5 and 0.5 has an RMS of 1 / sqrt(12) = 0.2887; the sine at the
    // input would raise it if it came through.
    EXPECT_NEAR(RMS(output[0]), 0.2887, 0.002);
    EXPECT_NEAR(Peak(output[1]), 0.4999, 0.00011);
    EXPECT_NEAR(Correlation(output[0], output[1]), 0, 0.015);
    // The deviation for this length is about 1 / 512 = 0.002, far below the 0.015 allowed.
    for (const int lag : {1, 2, 3, 4, 256, 512})
        EXPECT_NEAR(Correlation(SignalView(output[0]).first(kLength - lag), Tail(output[0], kLength - lag)), 0, 0.015);
    EXPECT_NE(Play(0, 100), Play(0, 100));
}

TEST_F(NoiseGenerator, PinkNoiseFallsThreeDecibelsAnOctave) {
    const Signal white = Play(0)[0], pink = Play(1)[1];
    for (const int octaves : {2, 4})
        EXPECT_NEAR(LevelAt(pink, 1000 << octaves) - LevelAt(pink, 1000), -3.01 * octaves, 1.3);
    // The filter's own gain at 1 kHz, from scipy.signal.freqz, less 17 dB.
    EXPECT_NEAR(LevelAt(pink, 1000) - LevelAt(white, 1000), -3.17, 1.3);
}

TEST_F(NoiseGenerator, ClicksAndStairsComeWithTheirProbability) {
    for (const double probability : {0.0, 0.1, 1.0}) {
        effect.Set("Probability", probability);
        const Signal clicks = Play(2)[0], stairs = Play(3)[1];
        const auto clickCount = std::ranges::count_if(clicks, [](float x) { return std::abs(x) > 1e-12; });
        // Counts the samples that differ from the one before. At a probability of 0 the stairs
        // must never leave zero, so the tolerance is 0 as well.
        const double steps =
            std::inner_product(stairs.begin() + 1, stairs.end(), stairs.begin(), 0.0, std::plus(), std::not_equal_to());
        const double tolerance = probability > 0 ? 0.004 : 0;
        EXPECT_NEAR(double(clickCount) / kLength, probability, tolerance);
        EXPECT_NEAR(steps / kLength, probability, tolerance);
        EXPECT_NEAR(RMS(stairs), probability > 0 ? 0.2887 : 0, 0.01);
    }
}

TEST_F(NoiseGenerator, MixesInItsInput) {
    const Signal input = Noise(0.5, 1000);
    EXPECT_LT(LargestDifference(effect.Set("Wet", 0).Set("Dry", 1).Render(input)[1], input), 1e-6);
}

} // namespace
