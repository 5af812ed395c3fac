/*
 * Checks the follower and the side chain against values worked out by hand or in closed form. The
 * follower tests drive a Detector, which feeds steady amplitudes and reads the level or the
 * release time from the state. The side-chain tests send sines through one filter and one channel
 * state, and measure the gain or the range of what comes out. Settings must be in place before
 * Apply or Listen, since these design the processor.
 */
#include "base/xml/YStoreContext.h"
#include "dsp/dynamics/YDynamicsProcessorFollower.h"
#include "dsp/dynamics/YDynamicsProcessorSideChain.h"
#include "dsp/tests/support/TestSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace YDynamicsProcessorFollower {
namespace {

// At 1000 Hz a millisecond is one sample, so the times in these tests read directly as sample
// counts.
struct Detector {
    YAttackReleaseProcessor processor;
    LevelState state;

    void Apply(Settings settings) {
        settings.sampleRate = 1000;
        processor.Setup(settings);
        // Keeps the level, so a test can call Apply again and go on from where the detector stood.
        processor.InitState(state);
    }
    /// Answers the level after `count` samples of a steady amplitude.
    double Hear(double amplitude, int count = 1) {
        // The processor expects mean squares, while the tests speak of amplitudes.
        std::vector<float> power(count, float(amplitude * amplitude));
        processor.Process(state, power.data(), count);
        return state.level;
    }
    // Inverts keep = exp(-1 / n), the share of the old value that remains after one sample for a
    // time of n samples.
    double GetReleaseSamples() const { return -1 / std::log(state.releaseKeep); }
};

TEST(Follower, EachModeStepsAlongItsCurve) {
    // The times of 0.01 s below are 10 samples, so one step keeps c = exp(-1/10) and moves by k,
    // about 0.095.
    const double c = std::exp(-0.1), k = 1 - c, low = 0.25, high = 0.75;
    // Each helper takes the same weighted mean on a different scale: of the values, their
    // logarithms, their squares or their roots.
    const auto linear = [](double y, double x, double share) { return (1 - share) * y + share * x; };
    const auto geometric = [](double y, double x, double share) { return std::pow(y, 1 - share) * std::pow(x, share); };
    const auto power = [&](double y, double x) { return std::sqrt(c * y * y + k * x * x); };
    const auto root = [&](double y, double x) { return std::pow(c * std::sqrt(y) + k * std::sqrt(x), 2); };
    // At this distance the shapes below stand at 2 and at 0.5.
    const struct {
        Mode mode;
        double rise, fall;
    } cases[] = {
        {Mode::Slowest, geometric(low, high, k), power(high, low)},
        {Mode::Slow, root(low, high), linear(high, low, k)},
        {Mode::Medium, geometric(low, high, 1.4 * k), root(high, low)},
        {Mode::Fast, linear(low, high, k), geometric(high, low, k)},
        {Mode::Fastest, power(low, high), geometric(high, low, 1.4 * k)},
        {Mode::Extreme, geometric(low, high, 2.9 * k), geometric(high, low, 1.75 * 1.75 * k)},
        {Mode::Custom, linear(low, high, 4 * k), linear(high, low, k / 4)},
        {Mode::CustomLogarithmic, geometric(low, high, 4 * k), geometric(high, low, k / 4)},
    };
    for (const auto& [mode, rise, fall] : cases) {
        SCOPED_TRACE(kModeNames[int(mode)]);
        Detector detector;
        // The shapes start flat at 1, and low and high are 0.5 apart. Halfway from 1 to 3 is 2,
        // whose square makes the attack 4 times as fast; halfway from 1 to 0 is 0.5, which makes
        // the release 4 times as slow.
        detector.processor.customAttackShape.points[1].y = 3;
        detector.processor.customReleaseShape.points[1].y = 0;
        detector.Apply({.attack = 0.01, .release = 0.01, .attackMode = mode, .releaseMode = mode});
        // Setting the level by hand isolates a single step of the curve.
        detector.state.level = low;
        EXPECT_NEAR(detector.Hear(high), rise, 1e-7);
        detector.state.level = high;
        EXPECT_NEAR(detector.Hear(low), fall, 1e-7);

        // Without a time no curve overshoots, and silence does not trap the logarithmic ones.
        detector.Apply({.attack = 0, .release = 0, .attackMode = mode, .releaseMode = mode});
        detector.processor.ResetCustomShapes();
        EXPECT_NEAR(detector.Hear(0, 100), 0, 1e-6);
        EXPECT_NEAR(detector.Hear(1e6, 100), 1e6, 1);
    }
}

TEST(Follower, SmoothsAndHoldsThePower) {
    const auto levelAfter = [](Settings settings, int loud, int silent) {
        Detector detector;
        // Without attack and release the level is simply the root of the held power, which leaves
        // only smoothing and hold to be tested.
        settings.attack = settings.release = 0;
        detector.Apply(settings);
        detector.Hear(1, loud);
        return detector.Hear(0, silent);
    };
    // The window is 100 samples. With 25 loud ones the mean square is 0.25 and the level 0.5; in
    // the next case 36 silent samples leave 64 loud ones, so 0.64 and 0.8.
    EXPECT_NEAR(levelAfter({.rmsLength = 0.1}, 25, 0), 0.5, 1e-6);
    EXPECT_NEAR(levelAfter({.rmsLength = 0.1}, 300, 36), 0.8, 1e-6);
    EXPECT_NEAR(levelAfter({.rmsLength = 0.1, .trueRMS = false}, 100, 0), std::sqrt(1 - std::exp(-1)), 1e-6);
    // The hold decays the power: 200 silent samples are two hold times, which leaves exp(-2), and
    // the root of that is exp(-1).
    EXPECT_NEAR(levelAfter({.peakHold = 0.1}, 1, 200), std::exp(-1), 1e-6);
}

TEST(Follower, ReleaseTimeFollowsTheLevel) {
    using enum ReleaseTimeMode;
    // In samples, the attack floor is 1 and the release 101; an automatic time starts from 50.
    const struct {
        ReleaseTimeMode mode;
        double threshold, level, samples;
    } cases[] = {
        {Manual, 0.3, 0.8, 101},
        {Automatic, 0.3, 0.8, 50.8},
        {Automatic, 0.3, 0.1, 49.68},
        {AutomaticFast, 0.3, 0.8, 51.6},
        {AutomaticFast, 0.3, 0.1, 48.4},
        {Linear1, 0.2, 0.4, 51},
        {Linear1, 0.2, 0.1, 1},
        {Linear2, 0.2, 0.4, 26},
        {Linear2, 0, 2, 101},
        {Opto, 0.2, 0.4, 76},
        {Opto, 0.2, 0.1, 101},
        {Opto, 0.2, 1.2, 0.1},
        {Linear1, 1, 1, 1},
        {Linear2, 1, 0.5, 1},
        {Opto, 1, 2, 0.1},
    };
    // The excess counts relative to the room above the threshold: (0.4 - 0.2) / (1 - 0.2) = 0.25.
    // Over the range of 100 samples, Linear1 gives 1 + 100 * 0.5 = 51, Linear2 gives 26 and Opto
    // 101 - 25 = 76. The automatic rows amount to 16 moves of 0.1, scaled by the distance of 0.5
    // in the plain mode: 50 + 0.8.
    for (const auto& [mode, threshold, level, samples] : cases) {
        Detector detector;
        detector.Apply({.attack = 0, .release = 0.101, .threshold = threshold, .releaseTimeMode = mode});
        detector.state.automaticRelease = 50;
        detector.Hear(level, 31);
        EXPECT_NEAR(detector.GetReleaseSamples(), samples, 1e-3) << kReleaseTimeModeNames[int(mode)] << " " << level;
    }
}

TEST(Follower, StoredSettingsAreChecked) {
    YStoreContext stored;
    stored.GetItem().LoadFromString(R"(<a RMSLength="1e9" Threshold="7" AutoReleaseSpeed="-1" AttackMode="?"
                                          ReleaseMode="Extreme" ReleaseTimeMode="?"/>)");
    Settings settings{.attack = 0.5, .releaseTimeMode = ReleaseTimeMode::Opto, .attackMode = Mode::Slow};
    settings.Store(stored);
    // The attack has no key and stays, while the other three numbers are clamped to the ends of
    // their ranges.
    EXPECT_EQ(std::tuple(settings.attack, settings.rmsLength, settings.threshold, settings.autoReleaseSpeed),
              std::tuple(0.5, 0.1, 1, 0));
    // Unknown names do not keep the earlier Slow and Opto but fall back to Fast and Manual.
    EXPECT_EQ(std::tuple(settings.attackMode, settings.releaseMode, settings.releaseTimeMode),
              std::tuple(Mode::Fast, Mode::Extreme, ReleaseTimeMode::Manual));
}

struct FollowerSideChain : testing::Test {
    YDynamicsProcessorSideChain filter;
    YDynamicsProcessorSideChain::ChannelState state;

    /// The second half of a second of a full-scale sine.
    std::vector<float> Listen(double frequency, double rate = 48000) {
        filter.SetSampleRate(rate);
        std::vector<float> samples = YTest::Sine(frequency, rate, int(rate));
        float* channel = samples.data();
        filter.Process({&state, 1}, &channel, &channel, int(rate));
        // The first half is dropped so that the filters' transients, and what an earlier tone left
        // in the shared state, have died away.
        return {samples.begin() + int(rate / 2), samples.end()};
    }
    double GainAt(double frequency, double rate = 48000) {
        // Half a second holds rate / 2 samples, over which a unit sine sums to rate / 4. The
        // factor 4 / rate thus makes an unchanged tone read 0 dB, provided that whole periods fit.
        return YTest::ToDecibels(std::abs(YTest::FourierSum(Listen(frequency, rate), frequency / rate)) * 4 / rate);
    }
};

TEST_F(FollowerSideChain, BandPassIsOffWithinAHertzOfItsEnds) {
    const auto isActive = [&](YDynamicsProcessorSideChain::BandPass bandPass) {
        filter.bandPass = bandPass;
        filter.SetSampleRate(48000);
        return filter.IsActive();
    };
    EXPECT_FALSE(isActive({true, 20.9, 19999.5}));
    EXPECT_TRUE(isActive({true, 21, 20000}));
    EXPECT_TRUE(isActive({true, 20, 19999}));
    EXPECT_FALSE(isActive({false, 100, 1000}));

    // At its corner, a section's gain is its Q.
    filter.bandPass = {true, 50, 10000, 2, 0.5};
    // The last two settings are lowPassQ and highPassQ, in that order. The low corner therefore
    // shows the high-pass Q of 0.5, or -6.02 dB, and the high corner the low-pass Q of 2.
    EXPECT_NEAR(GainAt(50), -6.02, 0.01);
    EXPECT_NEAR(GainAt(10000), 6.02, 0.01);
}

TEST_F(FollowerSideChain, PrefilterAndEqualizerWeightTheSignal) {
    filter.psychoAcousticPrefiltering = true;
    // From scipy.signal.freqz of the cookbook sections.
    EXPECT_NEAR(GainAt(100), -11.967, 0.01);
    EXPECT_NEAR(GainAt(1400), -2.170, 0.01);
    EXPECT_NEAR(GainAt(12000), 9.988, 0.01);
    EXPECT_NEAR(GainAt(3000, 8000), -0.053, 0.01) << "the high shelf lies beyond the band";

    // Turns the prefilter off again, so that the next gain is the equalizer's alone.
    filter.ResetSettings();
    filter.equalizerEnabled = true;
    filter.equalizer.bands[3] = {.x = 3, .y = -9};
    EXPECT_NEAR(GainAt(1000), -9, 0.01);
}

TEST_F(FollowerSideChain, RectifiesWithLittleRippleAndRecoversFromBadInput) {
    filter.threePhaseFiltering = true;
    filter.SetSampleRate(48000);
    float bad = NAN, *channel = &bad;
    // Listen goes on with this same state, so a NaN left in any history would spoil the range
    // measured below.
    filter.Process({&state, 1}, &channel, &channel, 1);

    // In exact quadrature, the sum moves between (1 + sqrt 2) / sqrt 8 = 0.854 and cos(pi / 8) = 0.924.
    // The splitter is a few degrees off.
    const auto [lowest, highest] = std::ranges::minmax(Listen(997));
    // 997 shares no factor with 48000, so the samples fall on many different phases and come close
    // to the true extremes.
    EXPECT_NEAR(lowest, 0.854, 0.04);
    EXPECT_NEAR(highest, 0.924, 0.04);
}

} // namespace
} // namespace YDynamicsProcessorFollower
