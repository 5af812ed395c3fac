/*
 * Checks the pitch detector, the auto tuner and the phase kernel against values worked out by hand
 * or by the standard library. Play synthesises a tone, feeds it to a detector that the caller owns
 * and returns the last reported pitch, so that several calls on one detector continue its state.
 * It also fails the test if Feed allocates memory.
 */
#include "dsp/kernels/ComplexKernels.h"
#include "dsp/pitch/YAutoTuner.h"
#include "dsp/pitch/YPitchDetectorFFT.h"
#include "tests/support/AllocationCounter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

/// Feeds a tone in blocks that do not line up with the frames, and returns the detected pitch.
double Play(YPitchDetectorFFT& detector, double frequency, int count, const std::vector<double>& harmonics = {0.5},
            double rate = 44100) {
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) {
        for (size_t k = 0; k < harmonics.size(); ++k)
            samples[i] +=
                static_cast<float>(harmonics[k] * std::sin(2 * std::numbers::pi * frequency * (k + 1) * i / rate));
    }
    const YTest::AllocationCounter allocations;
    for (int done = 0; done < count; done += 333)
        detector.Feed(&samples[done], std::min(333, count - done));
    EXPECT_EQ(allocations.Count(), 0);
    return detector.GetFrequency();
}

TEST(YPitchDetectorFFT, FindsTheFundamentalWithinACent) {
    // In the second timbre the octave is five times as strong as the fundamental, so that the
    // strongest bin alone would give the wrong pitch.
    const std::vector<double> timbres[] = {{0.4, 0.2, 0.13, 0.1, 0.08}, {0.1, 0.5, 0.2, 0.1, 0.05}};
    for (const auto& [rate, overlap] : {std::pair(44100.0, 0.5), {48000, 0.8}}) {
        for (const double frequency : {82.41, 196.0, 440.0, 1318.5}) {
            for (const auto& timbre : timbres) {
                YPitchDetectorFFT detector;
                detector.SetOverlap(overlap);
                detector.SetSampleRate(rate);
                EXPECT_NEAR(1200 * std::log2(Play(detector, frequency, 8192, timbre, rate) / frequency), 0, 1)
                    << frequency << " Hz at " << rate;
            }
        }
    }
}

TEST(YPitchDetectorFFT, IgnoresWhatIsQuietOrOutOfRange) {
    // One detector serves all cases: 0 can be expected only while no frame has been accepted, as
    // an ignored frame keeps the last pitch.
    YPitchDetectorFFT detector;
    EXPECT_EQ(Play(detector, 440, 8192, {0}), 0);
    detector.levelThreshold = 0.1;
    EXPECT_EQ(Play(detector, 440, 8192, {0.1}), 0);
    detector.maxFrequency = 400;
    EXPECT_EQ(Play(detector, 440, 8192), 0);
    detector.maxFrequency = 500;
    EXPECT_NEAR(Play(detector, 440, 8192), 440, 0.01);

    // At 0 and 1e7 both ends of the search fall on bin 0, and at 50 both on the last bin, so that
    // nothing is searched. At 4000 it runs up to the last bin.
    for (const double rate : {0.0, 50.0, 4000.0, 1e7}) {
        detector.SetSampleRate(rate);
        EXPECT_TRUE(std::isfinite(Play(detector, 440, 8192)));
    }
}

TEST(YPitchDetectorFFT, StabilityDelaysANewPitchAndTrackingLimitsItsGlide) {
    YPitchDetectorFFT detector;
    detector.stabilityTime = 3 * 2048 / 44100.0;
    const double hopRate = 44100.0 / 2048; // Its multiples go on seamlessly from call to call.
    // Three frames: the first sets the count to 3 and two more leave it at 1, so that the single
    // frame of the next call reports.
    EXPECT_EQ(Play(detector, 20 * hopRate, 4096 + 2 * 2048), 0);
    EXPECT_NEAR(Play(detector, 20 * hopRate, 2048), 20 * hopRate, 0.01);

    detector.stabilityTime = 0;
    detector.trackingSpeed = 0;
    Play(detector, 40 * hopRate, 4096);
    const double before = detector.GetFrequency();
    // The octave above is still far away, so the pitch takes one full step: 0.01 decades per
    // second for the length of a hop.
    EXPECT_NEAR(std::log10(Play(detector, 40 * hopRate, 2048) / before), 0.01 / hopRate, 1e-9);
}

TEST(ComplexKernels, PhasesMatchTheArctangent) {
    std::vector<float> pairs{0, 0}, phases(1001);
    for (int i = 0; i < 1000; ++i)
        pairs.insert(pairs.end(),
                     {std::ldexp(std::cos(i * 0.1f), i % 60 - 50), std::ldexp(std::sin(i * 0.1f), i % 60 - 50)});
    GetComplexPhases(phases.data(), pairs.data(), 1001);
    for (int i = 0; i < 1001; ++i)
        ASSERT_NEAR(phases[i], std::atan2(double{pairs[2 * i + 1]}, pairs[2 * i]), 1e-6) << i;
}

TEST(YAutoTuner, FindsTheNearestNoteOfTheScale) {
    YAutoTuner tuner;
    for (const auto& [note, expected] : {std::pair(60.4, 60), {60.5, 61}, {-0.6, -1}, {NAN, -1}})
        EXPECT_EQ(tuner.FindNote(note), expected);
    // Leaves only C, so that the border between 60 and 72 lies at 66.
    tuner.allowedNotes = {true};
    for (const auto& [note, expected] : {std::pair(65.9, 60), {66.1, 72}, {70, 72}})
        EXPECT_EQ(tuner.FindNote(note), expected);
    tuner.allowedNotes = {};
    EXPECT_EQ(tuner.FindNote(60), YAutoTuner::NoNote);
}

TEST(YAutoTuner, CorrectionSetsInAnewOnEachNote) {
    YAutoTuner tuner;
    tuner.sampleRate = 1600;
    tuner.Update(); // Speed and depth 0.5: both take about 100 samples.
    EXPECT_EQ(tuner.Process(60.4, 50), 60.4);
    // The second block takes away 50/101 of a smoothed deviation of 0.253, which leaves about
    // 60.275.
    EXPECT_NEAR(tuner.Process(60.4, 50), 60.4 - 50.0 / 101 * 0.4 * (1 - std::exp(-1)), 1e-12);
    EXPECT_EQ(tuner.Process(62.3, 50), 62.3);

    for (int i = 0; i < 100; ++i)
        tuner.ProcessFrequency(445, 50);
    EXPECT_NEAR(tuner.GetFrequency(), 440, 1e-9);
    tuner.ProcessFrequency(0, 50);
    EXPECT_EQ(tuner.GetTargetNote(), YAutoTuner::NoNote);
    EXPECT_EQ(tuner.GetFrequency(), 0);
}

} // namespace
