/*
 * Runs the analyzer from samples to finished curves and checks levels, frequencies and timing
 * against worked values. Most tests set up a Rig, change its settings, apply them, feed it a
 * signal in uneven blocks and read a curve through the display. Others call the emphasis and
 * post-processing functions directly on short arrays. Silence reads -200 dB, the floor of the
 * analyzer, which is how tests recognise that nothing was analysed or that results were cleared.
 */
#include "base/xml/YXMLItem.h"
#include "dsp/spectrum/SpectrumEmphasis.h"
#include "dsp/spectrum/YSpectrumDisplay.h"
#include "dsp/tests/support/TestSignals.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <thread>

using namespace YTest;
using Floats = std::vector<float>;
using Kind = YSpectrumCombiner::Kind;
using ChannelMode = YSpectralAnalyzerChannelMode;

namespace {

struct Peak {
    double frequency, decibels;
};

/// An analyzer with a display, and nothing that colours its curves.
struct Rig {
    explicit Rig(int points = 1024) : analyzer(points) {
        settings.slope = settings.smoothness = 0;
        settings.normalize = false;
    }

    // Both channels must have the same length. The counter covers all blocks, so each test that
    // feeds a signal also checks that processing does not allocate.
    void Feed(const Floats& left, const Floats& right) {
        const AllocationCounter allocations;
        InUnevenBlocks(static_cast<int>(left.size()), [&](int offset, int length) {
            analyzer.Process(std::array{&left[offset], &right[offset]}.data(), 2, length);
        });
        EXPECT_EQ(allocations.Count(), 0);
    }
    void Feed(const Floats& both) { Feed(both, both); }

    // Each call is one drawing and so moves the decay on by one step. The result is a copy, since
    // the next drawing overwrites the display's curve.
    Floats GetCurve(Kind kind = Kind::Average, int input = 0) {
        display.ComputeGraphs();
        const auto curve = display.GetCurve(kind, input);
        return {curve.begin(), curve.end()};
    }

    // The frequency is that of the nearest display point. With 1024 points over three decades
    // these lie about 0.7% apart, hence the tolerances of 1% in the tests.
    Peak FindPeak(Kind kind = Kind::Average, int input = 0) {
        const Floats curve = GetCurve(kind, input);
        const auto peak = std::ranges::max_element(curve);
        return {analyzer.GetFrequencies()[peak - curve.begin()], ToDecibels(*peak)};
    }

    // The order of these members matters: the settings refer into the analyzer, and the display,
    // declared last, is destroyed first, while the analyzer that its destructor calls still
    // exists.
    YSpectralAnalyzerAdvanced analyzer;
    YSpectralAnalyzerSettings& settings = analyzer.settings;
    YSpectrumDisplay display{analyzer};
};

/// On a bin at 48 kHz, where a full-scale tone reads half of full scale.
constexpr double kTone = 6000, kFullScale = -6.02;

} // namespace

TEST(SpectralAnalyzer, ShowsAToneAtItsFrequencyAndLevelAtEveryRate) {
    const struct {
        int points;
        // Host rates of 192 and 384 kHz are brought down to 96 kHz, by 2 and by 4; lower ones are
        // analysed as they are.
        double hostRate, analysisRate;
    } cases[] = {{1024, 48000, 48000}, {4096, 24000, 24000}, {1024, 192000, 96000}, {1024, 384000, 96000}};
    for (const auto [points, hostRate, analysisRate] : cases) {
        Rig rig(points);
        // Leaves no averaging, so the silence before the tone does not pull its level down.
        rig.settings.averageLength = 0;
        rig.analyzer.ApplySettings(hostRate, true);
        EXPECT_EQ(rig.analyzer.GetAnalysisRate(), analysisRate);
        EXPECT_NEAR(rig.FindPeak().decibels, -200, 0.01);

        // The blocks are of odd lengths: a decimator that lost its phase between them would smear the tone.
        rig.Feed(Sine(kTone, hostRate, 30000));
        EXPECT_NEAR(rig.FindPeak().frequency, kTone, kTone * 0.01);
        EXPECT_NEAR(rig.FindPeak().decibels, kFullScale, 0.3) << hostRate;
        // Seven tenths of the way up three decades from 20 Hz is about 2.5 kHz, more than an
        // octave below the tone.
        EXPECT_LT(ToDecibels(rig.GetCurve()[points * 7 / 10]), -120) << hostRate;
    }
}

TEST(SpectralAnalyzer, SuperResolutionSeparatesCloseBassTonesAndKeepsLevels) {
    for (const int points : {1024, 4096}) {
        Rig rig(points);
        rig.settings.superResolution = true;
        rig.settings.averageLength = 0;
        rig.analyzer.ApplySettings(48000, true);
        // The tones are 7 and 10 times 48000 / 16384 Hz. In bins of 4096 points they would lie at
        // 1.75 and 2.5, too close for a Hann window to separate.
        Floats signal = Sine(20.5078125, 48000, 80000);
        const Floats second = Sine(29.296875, 48000, 80000);
        std::ranges::transform(signal, second, signal.begin(), std::plus{});
        rig.Feed(signal);

        const Floats curve = rig.GetCurve();
        // Maps 20 Hz to 0 and 20 kHz to 1. With 4 points per pixel the look-up takes the largest
        // of five points, so a peak slightly off the computed position is still found.
        const auto at = [&](double f) { return ToDecibels(LookUpCurve(curve, std::log10(f / 20) / 3, 4)); };
        EXPECT_NEAR(at(20.5), kFullScale, 1);
        EXPECT_NEAR(at(29.3), kFullScale, 1);
        EXPECT_LT(at(25), -25);

        // Where all levels agree, the cross-fades must not show.
        rig.analyzer.ResetResults();
        EXPECT_LT(LargestDifference(rig.GetCurve(), Floats(points, 1e-10f)), 1e-14);
    }
}

TEST(SpectralAnalyzer, EachKindForgetsInItsOwnWay) {
    Rig rig;
    for (auto& graph : rig.settings.graphs)
        graph.enabled = true;
    rig.settings.fftSizePow = 10;
    // Without overlap, 1024 * 47 samples make 47 frames, or 1.003 seconds.
    rig.settings.overlapPow = 0;
    rig.analyzer.ApplySettings(48000, true);
    rig.Feed(Sine(kTone, 48000, 1024 * 47));
    const double loud = rig.FindPeak().decibels;
    rig.Feed(Sine(kTone, 48000, 1024 * 47, 0.01));

    rig.analyzer.ApplySettings(false);
    EXPECT_NEAR(rig.FindPeak(Kind::Average).decibels, loud - 40, 0.01);
    // Averages are taken of logarithms: as many frames at 0 dB as at -40 dB give -20 dB, where a
    // mean of the magnitudes would give about -6 dB.
    EXPECT_NEAR(rig.FindPeak(Kind::AverageInfinite).decibels, loud - 20, 0.01);
    // The loud tone ended 1.003 seconds ago, and the maximum has fallen by 8.71 dB since.
    EXPECT_NEAR(rig.FindPeak(Kind::Maximum).decibels, loud - 8.686 * 1024 * 47 / 48000, 0.01);
    EXPECT_NEAR(rig.FindPeak(Kind::MaximumInfinite).decibels, loud, 0.01);

    // Another transform size changes the number of bins, so even the infinite maximum starts
    // again.
    rig.settings.fftSizePow = 11;
    rig.analyzer.ApplySettings(false);
    rig.analyzer.ProcessSilence(4096);
    EXPECT_NEAR(rig.FindPeak(Kind::MaximumInfinite).decibels, -200, 0.01);
}

TEST(SpectralAnalyzer, RecoversFromSamplesThatAreNotFinite) {
    // 1e30 is finite, but its square overflows a float.
    for (const float bad : {NAN, INFINITY, 1e30f}) {
        Rig rig;
        rig.settings.superResolution = true;
        rig.settings.decay = 0.5;
        rig.analyzer.ApplySettings(192000, true);
        Floats signal = Sine(kTone, 192000, 20000);
        signal[5000] = bad;
        rig.Feed(signal);
        // Draws while the bad sample may still be in the results, so that the display's held
        // values take it in too.
        rig.GetCurve();
        rig.Feed(Sine(kTone, 192000, 400000));
        // A decay of 0.5 takes 3 dB per drawing. From the ceiling of 1e10, which is 200 dB, some
        // 70 drawings lead down to full scale, so 300 are ample.
        for (int drawing = 0; drawing < 300; ++drawing)
            rig.GetCurve();
        EXPECT_NEAR(rig.FindPeak().frequency, kTone, kTone * 0.01) << bad;
        EXPECT_NEAR(rig.FindPeak().decibels, kFullScale, 0.6) << bad;
    }
}

TEST(SpectralAnalyzer, RoutesChannelsByItsMode) {
    // The right channel is inverted, so the mix is (1 - 0.1) / 2 = 0.45 and not 0.55.
    const Floats left = Sine(kTone, 48000, 4096), right = Sine(kTone, 48000, 4096, -0.1);
    const std::pair<ChannelMode, double> cases[] = {
        {ChannelMode::Left, 1}, {ChannelMode::Right, 0.1}, {ChannelMode::Mix, 0.45}, {ChannelMode::LeftAndRight, 1}};
    for (const auto& [mode, amplitude] : cases) {
        Rig rig;
        rig.settings.channelMode = mode;
        rig.analyzer.ApplySettings(48000, true);
        rig.Feed(left, right);
        EXPECT_NEAR(rig.FindPeak().decibels, kFullScale + ToDecibels(amplitude), 0.01);
        if (mode == ChannelMode::LeftAndRight)
            EXPECT_NEAR(rig.FindPeak(Kind::Average, 1).decibels, kFullScale - 20, 0.01);
        else
            EXPECT_TRUE(rig.GetCurve(Kind::Average, 1).empty());
    }
}

TEST(SpectralAnalyzer, StandsStillWhenFrozenOrWithoutADisplay) {
    // Each turn has one reason to stand still: the first is frozen with a display attached, the
    // second runs free but has its display detached.
    for (const bool frozen : {true, false}) {
        Rig rig;
        rig.settings.freeze = frozen;
        rig.analyzer.SetDisplayAttached(frozen);
        rig.analyzer.ApplySettings(48000, true);
        rig.Feed(Noise(5000));
        EXPECT_NEAR(rig.FindPeak().decibels, -200, 0.01);
    }
}

TEST(SpectralAnalyzer, TimeResolutionShortensTheWindowTo20Milliseconds) {
    YSpectralAnalyzer engine(1024);
    // 882 samples are 20 ms at 44.1 kHz. At 0.5 a quarter of the 3214 samples between the two
    // extremes remains, cut down to 803, so the length follows the square of what is left.
    for (const auto& [resolution, length] : {std::pair{0.0, 4096}, {0.5, 882 + 803}, {1.0, 882}}) {
        engine.Initialize({.timeResolution = resolution});
        EXPECT_EQ(engine.GetWindowLength(), length);
    }
}

TEST(SpectralAnalyzer, SurvivesTheExtremesOfItsSettings) {
    // At 30 Hz the whole display, which begins at 20 Hz, lies above half the sampling rate.
    for (const double rate : {30.0, 8000.0, 768000.0}) {
        Rig rig;
        rig.settings.fftSizePow = 10;
        // An overlap of 2 to the 12th in a frame of 2 to the 10th would put the step between
        // frames below one sample.
        rig.settings.overlapPow = 12;
        rig.settings.averageLength = 5;
        rig.settings.deharmonize = rig.settings.peakDetection = rig.settings.timeResolution = 1;
        rig.analyzer.ApplySettings(rate, true);
        // 9000 samples at 768 kHz last as long as 1125 at 96 kHz, so the fast case also gets a
        // little more than one frame of 1024.
        rig.Feed(Noise(rate > 100000 ? 9000 : 1100));
        EXPECT_TRUE(std::ranges::all_of(rig.GetCurve(), [](float value) { return std::isfinite(value); }));
    }
}

TEST(SpectrumDisplay, AppliesPrefilteringGainDecayAndNormalisation) {
    Rig rig;
    for (auto& point : rig.settings.prefiltering.points)
        point.y = 6;
    rig.settings.prefilteringDepth = 0.5;
    rig.settings.gain = 10;
    rig.settings.decay = 0.1;
    rig.analyzer.ApplySettings(48000, true);
    rig.Feed(Sine(kTone, 48000, 4096));
    // Points at 6 dB with a depth of 0.5 take 3 dB away, and the gain adds 10.
    EXPECT_NEAR(rig.FindPeak().decibels, kFullScale - 3 + 10, 0.01);
    // Clears the analyzer but not the display, whose held curve then falls by one step of 10 dB.
    rig.analyzer.ResetResults();
    EXPECT_NEAR(rig.FindPeak().decibels, kFullScale - 3 + 10 - 10, 0.01);
    rig.settings.normalize = true;
    // The display reads the settings at each drawing, so this one needs no ApplySettings.
    EXPECT_NEAR(rig.FindPeak().decibels, 0, 0.01);

    // A sonogram is weighted only while the spectrum is on: here 3 dB are taken from the gain of 10 dB, and then
    // none, on a scale of 60 dB.
    rig.settings.sonogramEnabled = true;
    for (const auto& [spectrumOn, heightAt0dB] : {std::pair(true, 1 + 7 / 60.0), std::pair(false, 1 + 10 / 60.0)}) {
        rig.settings.enabled = spectrumOn;
        rig.analyzer.ApplySettings(true);
        // A magnitude of 1 is 0 dB, height 1 before the gain. No drawing follows the change, so
        // gain and scale are those of the last ComputeGraphs.
        Floats row(1024, 1);
        rig.display.FinishSonogramRow(row);
        EXPECT_NEAR(row[500], heightAt0dB, 1e-4) << spectrumOn;
    }
}

TEST(SpectrumDisplay, ShowsASpectrumCopiedFromAnotherAnalyzer) {
    Rig source, same, finer(4096);
    source.analyzer.ApplySettings(48000, true);
    source.Feed(Noise(5000));
    YXMLItem document;
    // Only a graph that is shown can be copied, and the maximum is off here.
    EXPECT_FALSE(source.analyzer.CopyComparison(document, Kind::Maximum));
    ASSERT_TRUE(source.analyzer.CopyComparison(document));
    for (Rig* rig : {&same, &finer}) {
        rig->analyzer.PasteComparison(document);
        rig->display.ComputeGraphs();
    }
    // A difference of exactly 0 means that the document carries the floats without rounding.
    EXPECT_EQ(LargestDifference(same.display.GetComparison(), source.GetCurve()), 0);
    EXPECT_EQ(LargestDifference(finer.display.GetComparison(), Floats(4096)), 0);
}

TEST(SonogramCapture, TakesOneSpectrumPerFrameUpToItsLimit) {
    Rig rig;
    rig.settings.enabled = false;
    rig.settings.sonogramEnabled = true;
    rig.settings.fftSizePow = 10;
    rig.analyzer.ApplySettings(48000, true);
    YSonogramCapture& sonogram = rig.analyzer.GetSonogram();
    const auto countRows = [&](int samples) {
        rig.Feed(Sine(kTone, 48000, samples));
        int rows = 0;
        // A full-scale tone peaks near 0.5, so rows of silence or of a barely filled window are
        // not counted.
        sonogram.TakePending([&](std::span<const float> row) { rows += std::ranges::max(row) > 0.4f; });
        return rows;
    };
    // While capturing is off no row is kept, but these samples fill the window, so the frames that
    // follow hold nothing but tone.
    EXPECT_EQ(countRows(1024), 0);
    sonogram.SetCapturing(true);
    EXPECT_EQ(countRows(256 * 3), 3);
    // 300 frames arrive before anyone takes them, and 256 rows are kept.
    EXPECT_EQ(countRows(256 * 300), 256);
}

TEST(SpectralInput, AListenerAndItsInputMayGoInEitherOrder) {
    struct Counter : YSpectralInput::Listener {
        void OnFrame(YSpectralInput&) override { ++frames; }
        int frames = 0;
    } survivor;
    // Declared after the survivor, so the rig and its input are destroyed first and the listener
    // outlives what it listens to.
    Rig rig;
    YSpectralInput& extra = rig.analyzer.AddInput(Kind::Maximum);
    rig.analyzer.ApplySettings(48000, true);
    survivor.ListenTo(extra);
    // This listener is gone at the end of the statement and must have left the input's list, or
    // the next frame would call a destroyed object.
    std::make_unique<Counter>()->ListenTo(extra);
    // The first frame is complete after 4096 samples and the second 1024 later.
    rig.analyzer.ProcessSilence(4096 + 1024);
    EXPECT_EQ(survivor.frames, 2);
}

TEST(SpectralAnalyzer, IsDrawnAndReconfiguredWhileAudioRuns) {
    Rig rig;
    rig.settings.sonogramEnabled = true;
    rig.analyzer.ApplySettings(48000, true);
    // The noise is made on this thread, before the other starts, so Feed's check for allocations
    // sees only the processing.
    std::thread audio([&rig, noise = Noise(60000)] { rig.Feed(noise); });
    for (int turn = 0; turn < 20; ++turn) {
        rig.settings.fftSizePow = 10 + turn % 3;
        rig.settings.superResolution = turn % 4 == 0;
        rig.settings.channelMode = static_cast<ChannelMode>(turn % 4);
        rig.analyzer.ApplySettings(true);
        rig.analyzer.GetSonogram().SetCapturing(turn % 5 != 0);
        // Which frames have arrived depends on timing, so only loose bounds can be checked here.
        EXPECT_LT(rig.FindPeak().decibels, 0);
        rig.analyzer.GetSonogram().TakePending([](std::span<const float> row) { EXPECT_LT(row[500], 1); });
    }
    // The thread refers to the rig and must end before it is destroyed.
    audio.join();
}

TEST(SpectrumEmphasis, KeepsOnlyClearPeaksAboveTheThreshold) {
    Floats bins = {1, 2, 900, 2, 1, 2, 5, 2, 1, 2, 500, 1, 2, 1};
    Floats expected = bins;
    // Only the 900 keeps its value; all others, even the 500, fall by a factor of 1000, which is
    // 60 dB.
    std::ranges::transform(bins, expected.begin(), [](float bin) { return bin == 900 ? bin : bin * 1e-3f; });
    EmphasizePeaks(bins, 0.5, -40);
    EXPECT_LT(LargestDifference(bins, expected), 1e-6);
}

TEST(SpectrumEmphasis, DeharmonizingLeavesTheFundamental) {
    Floats bins(40, 0.01f), scratch(40);
    bins[5] = 0.5f;
    // Counted from bin 1, the peaks lie at 4, 8, 12 and 16: a fundamental and its next three
    // harmonics. The fundamental is to rise from 0.5 to 1, the level of the harmonics, while they
    // vanish.
    bins[9] = bins[13] = bins[17] = 1;
    Deharmonize(bins, 1, scratch);
    EXPECT_FLOAT_EQ(bins[5], 1);
    EXPECT_LT(bins[9] + bins[13] + bins[17], 1e-3);
}

TEST(SpectrumPostProcessor, TiltsByDecibelsPerOctaveAndFormsBands) {
    for (const int points : {1024, 4096}) {
        YSpectrumPostProcessor processor;
        processor.slope = 3;
        Floats curve(points, 1);
        processor.Finish(curve);
        // The first point stays as it is, so the last has risen by points - 1 steps: 29.87 dB for
        // 1024 points.
        EXPECT_NEAR(ToDecibels(curve.back()), 3 * std::log2(1000.0) * (points - 1) / points, 0.001);

        const float top = curve.back();
        ReduceToBands(curve, 30);
        // The curve rises, so its last point is the largest of the top band and fills it. With
        // 1024 points that band begins at 989 and has 35.
        EXPECT_EQ(std::ranges::count(curve, top), points - 29 * points / 30);
    }
}

TEST(SpectrumPostProcessor, TurnsCurvesIntoColumns) {
    Floats heights = {1, 0.001f, 1e-6f, -1};
    ToDisplayPositions(heights, -60);
    // A negative magnitude is raised to the floor of -200 dB, whose height is 1 - 200 / 60.
    EXPECT_LT(LargestDifference(heights, Floats{1, 0, -1, -140 / 60.0f}), 1e-5);
    EXPECT_EQ(ApplySonogramContrast(-1, 0.3), 0);
    EXPECT_EQ(ApplySonogramContrast(0.5, 0.5), 1 / 32.0);

    const Floats curve = {0, 0, 8, 0, 2, 4, 0, 0, 9};
    // Position 4.5 lies between the values 2 and 4. Finer columns interpolate to 3, columns of 3
    // points take the larger, and those of 5 search points 2 to 6 and find the 8.
    EXPECT_EQ(LookUpCurve(curve, 4.5 / 8, 1), 3);
    EXPECT_EQ(LookUpCurve(curve, 4.5 / 8, 3), 4);
    EXPECT_EQ(LookUpCurve(curve, 4.5 / 8, 5), 8);
    EXPECT_EQ(LookUpCurve(curve, 2, 1), 9);
    // The 9 at the end sets the threshold of 0.9, but is too close to the edge to be a peak
    // itself.
    EXPECT_EQ(FindCurvePeaks(curve, 4), (std::vector{2, 5}));
}
