/*
 * Checks the generator, its wave table, shapes and harmonics, and the click remover against closed
 * forms, worked-out numbers and each other. Generator tests typically set fields directly, rebuild
 * with UpdateWaveform or with MarkChanged and UpdateIfChanged, and compare the table with a wave
 * function through GetError. YRealtimeScope marks the stretches that run under a deadline: there a
 * rebuild goes to a worker, and the old table stays until a later UpdateIfChanged takes in the new
 * one. Outside such a scope the same call rebuilds at once, and both ways must give identical
 * samples.
 */
#include "dsp/generator/YSignalGenerator.h"

#include "base/YException.h"
#include "base/threads/YRealtimeScope.h"
#include "base/threads/YThread.h"
#include "base/xml/YXMLItem.h"
#include "dsp/generator/YClickRemover.h"
#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr int Size = YWaveTable::Size;
using Generator = YSignalGenerator;
using Wave = std::function<double(double)>;

double Sine(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

double Triangle(double phase) {
    return std::asin(Sine(phase)) * 2 / std::numbers::pi;
}

/// The largest difference between the table and a wave that is brought to full level.
double GetError(const Generator& generator, const Wave& wave) {
    // The wave is scaled by its own peak over the same 8192 positions, so expected waves can be
    // written in convenient proportions. The table isn't scaled: one that misses full level shows
    // up as an error.
    double peak = 0, error = 0;
    for (double i = 0; i < Size; ++i)
        peak = std::max(peak, std::abs(wave(i / Size)));
    for (double i = 0; i < Size; ++i)
        error = std::max(error, std::abs(generator.LookupWave(i / Size) - wave(i / Size) / peak));
    return error;
}

YAudioData Record(const Wave& wave, double frequency, int frames) {
    YAudioData audio;
    audio.SetFormat(1, 44100, frames, false);
    for (int i = 0; i < frames; ++i)
        audio.GetChannel(0)[i] = static_cast<float>(0.3 * wave(frequency * i / 44100));
    return audio;
}

void UseEverything(Generator& g) {
    g.shape = 6.25;
    g.envelopeDepth = g.steps.depth = g.customSampleDepth = g.smoothness = 0.25;
    g.envelope.points[1].c = 0.5;
    g.steps.count = 5;
    g.steps.values[2] = 0.5;
    g.steps.types[3] = 7;
    g.steps.baseLowest = false;
    g.operations.phase = g.operations.skew = g.operations.fullSkew = g.operations.halve = -0.25;
    g.operations.harmonicLevels[6] = g.operations.harmonicPhases[6] = 0.125;
    g.operations.transformEnable = g.operations.amplitudeTransformEnable = true;
    g.operations.transform.points[0].c = g.operations.amplitudeTransform.points[0].c = 0.5;
}

TEST(YWaveTable, BlocksAndSingleReadingsFollowTheWaveAtAnyPhase) {
    const Generator generator;
    for (const auto& [phase, step] :
         {std::pair(0.0, 1e-6), {0.99999, 0.0123}, {-7.3, -0.4}, {1000.5, 1.7}, {-1e-20, 0}}) {
        // 1003 is 250 groups of four and a remainder of three, so the leftover path runs too. The
        // last pair has a phase that rounds to a whole cycle when wrapped; the one before it steps
        // by more than a cycle.
        std::vector<float> floats(1003);
        std::vector<double> doubles(1003);
        const double next = generator.Render(floats, phase, step);
        generator.Render(doubles, phase, step);
        for (int i = 0; i < 1003; ++i) {
            // Linear interpolation of a sine over 8192 samples errs by at most (2 pi / 8192)^2 /
            // 8, about 7e-8, which leaves room for float rounding.
            ASSERT_NEAR(floats[i], Sine(phase + i * step), 2e-7) << i;
            ASSERT_NEAR(generator.LookupWave(phase + i * step), Sine(phase + i * step), 2e-7) << i;
            ASSERT_EQ(doubles[i], floats[i]);
        }
        // The returned phase may differ from the unwrapped one by whole cycles, which
        // std::remainder takes out.
        EXPECT_NEAR(std::remainder(next - phase - 1003 * step, 1), 0, 1e-9);
        EXPECT_TRUE(next >= 0 && next < 1);
    }
}

TEST(YWaveShapes, LandmarksOfTheTables) {
    // The sine of 45 degrees. Sample 1024 is halfway through the first quarter, so the eighth
    // power of the sine has the size root^8 = 1/16 there, and shape 7 gives 0.5 * root + 0.3 while
    // its higher partials cross zero.
    const double root = std::sqrt(0.5);
    const std::tuple<int, int, double> shapes[] = {{0, 1024, 0.0625},
                                                   {2, 5120, -0.0625},
                                                   {3, 3072, 0.25},
                                                   {4, 7168, -0.5},
                                                   {7, 1024, 0.5 * root + 0.3},
                                                   {8, 8191, 0},
                                                   {9, 1024, std::sqrt(root)},
                                                   {10, 1024, std::pow(root, 0.2)},
                                                   {11, 4101, -1.0 / 3},
                                                   {12, 6144, 0.25},
                                                   {13, 6144, -0.5},
                                                   {14, 0, 38 * 2.0 / 32767 - 1},
                                                   {15, 0, 0xCCDD1122 % 1000000 * 2e-6 - 1}};
    for (const auto& [shape, index, value] : shapes)
        EXPECT_NEAR(YWaveShapes::GetShape(shape)[index], value, 1e-7) << shape;

    // Index 341 is a third of the way.
    const std::tuple<int, int, double> curves[] = {{0, 0, 1},
                                                   {4, 341, 4.0 / 9},
                                                   {11, 341, 0.25},
                                                   {13, 0, 1.0 / 256},
                                                   {15, 511, 0},
                                                   {15, 512, 1},
                                                   {16, 511, 1},
                                                   {18, 341, 1.0 / 3},
                                                   {19, 341, 0.75},
                                                   {21, 341, std::pow(3, -1.6)},
                                                   {34, 682, std::pow(2.0 / 3, 0.625) * (0.8 + 0.2 / 3)}};
    // Mirrored curves are read from the far end: entry 682 of curve 34 is the two-toothed curve at
    // x = 1/3, so (2/3)^0.625 times 0.8 + 0.2 / 3.
    for (const auto& [curve, index, value] : curves)
        EXPECT_NEAR(YWaveShapes::GetCurve(curve)[index], value, 1e-7) << curve;
    EXPECT_EQ(&YWaveShapes::GetCurve(YStepSequence::MaxType), &YWaveShapes::GetCurve(36));
}

TEST(YSignalGenerator, EachSettingGivesItsClosedForm) {
    // The default sequence as these cases expect it: eight steps that alternate between 1 and -1.
    const auto steps = [](double x) { return static_cast<int>(x * 8) % 2 ? -1 : 1; };
    // Expected waves give proportions, since GetError scales them. Shape 5.5 is half Sine and half
    // Harmonics: 0.5 + 0.25 of the fundamental, then 0.15 and 0.05, which is 1.5 to 0.3 to 0.1. An
    // envelope depth of 0.25 leaves 0.75 of the sine, hence 3 to 1. Steps at depth 0.5 count half
    // as much as the plain shape, but as much as a fully drawn curve. Harmonic index 1 is the
    // third harmonic.
    const struct {
        const char* name;
        void (*set)(Generator&);
        Wave expected;
        // The curved step gets a wider limit: 1024 entries spread over -1..1 lie 2 / 1023, about
        // 0.00196, apart.
        double tolerance = 1e-6;
    } cases[] = {
        {"morph", [](Generator& g) { g.shape = 5.5; },
         [](double x) { return 1.5 * Sine(x) + 0.3 * Sine(2 * x) + 0.1 * Sine(4 * x); }},
        {"drawn", [](Generator& g) { g.envelopeDepth = 0.25; }, [](double x) { return 3 * Sine(x) + Triangle(x); }},
        {"steps", [](Generator& g) { g.steps.depth = 0.5; }, [&](double x) { return Sine(x) + 0.5 * steps(x); }},
        {"steps over drawn", [](Generator& g) { g.steps.depth = 0.5, g.envelopeDepth = 1; },
         [&](double x) { return Triangle(x) + steps(x); }},
        {"curved step", [](Generator& g) { g.steps.depth = g.steps.count = g.steps.types[0] = 1; },
         [](double x) { return 2 * x - 1; }, 0.002},
        {"sample",
         [](Generator& g) {
             // Four frames at a quarter of the sample rate are 0, 0.3, 0 and -0.3. Each is held
             // for a quarter of the cycle and raised to full level. The steps have full depth too
             // but leave no trace, so the sample is mixed over them.
             g.SetCustomSample(Record(Sine, 11025, 4));
             g.customSampleDepth = g.steps.depth = 1;
         },
         [](double x) { return Sine(std::floor(4 * x) / 4); }},
        {"phase", [](Generator& g) { g.operations.phase = -0.125; }, [](double x) { return Sine(x + 0.125); }},
        {"skew", [](Generator& g) { g.operations.skew = 1; },
         [](double x) { return Sine(3 * x - 6 * x * x + 4 * x * x * x); }, 0.002},
        {"full skew", [](Generator& g) { g.operations.fullSkew = -std::log10(2); },
         [](double x) { return Sine(2 * x - x * x); }, 0.002},
        {"halve", [](Generator& g) { g.operations.halve = 0.5; },
         [](double x) { return Sine(x < 0.75 ? x / 1.5 : 2 * x - 1); }, 0.002},
        {"harmonic", [](Generator& g) { g.operations.harmonicLevels[1] = -0.5, g.operations.harmonicPhases[1] = 0.3; },
         [](double x) { return Sine(x) - 0.5 * Sine(3 * x + 0.3); }},
        {"transform", [](Generator& g) { g.operations.transformEnable = true, g.operations.transform.points[0].c = 1; },
         [](double x) { return Sine(std::pow(x * Size / (Size - 1), 4)); }},
        {"amplitude transform",
         [](Generator& g) {
             g.operations.amplitudeTransformEnable = true;
             g.operations.amplitudeTransform.points = {{-1, 1}, {0, 0}, {1, 1}};
         },
         [](double x) { return std::abs(Sine(x)); }},
        {"harmonics mode",
         [](Generator& g) {
             g.mode = Generator::Mode::Harmonics;
             // A magnitude counts by its square: 0.5 gives a level of 0.25. Index 2 is the third
             // harmonic; index 32 must leave no trace in the expected wave.
             g.harmonics.magnitudes[2] = g.harmonics.magnitudes[32] = 0.5;
             g.harmonics.phases[2] = 0.125;
         },
         [](double x) { return Sine(x) + 0.25 * Sine(3 * x + 0.125); }},
    };
    for (const auto& [name, set, expected, tolerance] : cases) {
        Generator generator;
        set(generator);
        generator.UpdateWaveform();
        EXPECT_LT(GetError(generator, expected), tolerance) << name;
    }
}

TEST(YSignalGenerator, SmoothingIsACircularGaussianWhateverCameBefore) {
    Generator generator;
    generator.operations.harmonicLevels[6] = 1;
    // In samples, 256 at a smoothness of 1. The generator is reused, and the first two radii both
    // round up to 20, so a kernel kept because its width still fits would have the wrong weights.
    for (const double radius : {19.01, 20.0, 200.0}) {
        double gains[2] = {};
        // A symmetric kernel keeps a sine's phase and scales it by the sum of weight times cosine,
        // and Sine(phase + 0.25) is that cosine. The fundamental and the eighth harmonic therefore
        // get a gain each; a common factor drops out in GetError.
        for (double k = -std::ceil(radius); k <= std::ceil(radius); ++k) {
            gains[0] += std::exp(-std::pow(2 * k / radius, 2)) * Sine(k / Size + 0.25);
            gains[1] += std::exp(-std::pow(2 * k / radius, 2)) * Sine(8 * k / Size + 0.25);
        }
        generator.smoothness = radius / 256;
        generator.UpdateWaveform();
        EXPECT_LT(GetError(generator, [&](double x) { return gains[0] * Sine(x) + gains[1] * Sine(8 * x); }), 2e-6);
    }
}

TEST(YSignalGenerator, AutomationRebuildsOnceAndDoesNotAllocate) {
    Generator generator;
    UseEverything(generator);
    generator.steps.types.fill(YStepSequence::MaxType);
    // Counting starts after the setup, whose allocations are allowed; the three rebuilds with
    // their different kernel widths are not to add any.
    const YTest::AllocationCounter allocations;
    for (const double smoothness : {0.01, 0.11, 1.0}) {
        // Nothing is pending at first, and the previous round's change has been used up later, so
        // one mark gives one rebuild.
        EXPECT_FALSE(generator.UpdateIfChanged());
        generator.smoothness = smoothness;
        generator.MarkChanged(true);
        EXPECT_TRUE(generator.UpdateIfChanged());
    }
    EXPECT_EQ(allocations.Count(), 0);
}

bool SameTable(const Generator& a, const Generator& b) {
    return std::ranges::equal(a.GetWaveTable().GetSamples(), b.GetWaveTable().GetSamples());
}

/// Under a deadline, until the worker's table is in; false if it takes more than ten seconds.
bool AwaitRebuild(Generator& generator) {
    const YRealtimeScope deadline;
    // The call that returns true is also the one that takes the table in, so callers can compare
    // straight afterwards.
    for (int wait = 0; wait < 10000; ++wait, YThread::Sleep(1))
        if (generator.UpdateIfChanged())
            return true;
    return false;
}

TEST(YSignalGenerator, UnderADeadlineTheOldTableSoundsUntilTheWorkerHasBuiltTheSameNewOne) {
    Generator live, reference, before;
    for (Generator* generator : {&live, &reference}) {
        UseEverything(*generator);
        generator->steps.types.fill(YStepSequence::MaxType);
        generator->UpdateWaveform();
    }
    const YTest::AllocationCounter allocations;
    for (const double smoothness : {0.01, 0.11, 1.0}) {
        // Assigning to an existing generator falls within the counted stretch, so it must not
        // allocate either.
        before = live;
        live.smoothness = reference.smoothness = smoothness;
        live.MarkChanged(true);
        {
            const YRealtimeScope deadline;
            EXPECT_FALSE(live.UpdateIfChanged());
        }
        EXPECT_TRUE(SameTable(live, before));
        ASSERT_TRUE(AwaitRebuild(live));
        // No scope is active here, so the reference rebuilds at once.
        reference.MarkChanged(true);
        reference.UpdateIfChanged();
        EXPECT_TRUE(SameTable(live, reference)) << smoothness;
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST(YSignalGenerator, WithoutADeadlineAHandedOverRebuildIsDoneAtOnceAndNewerSettingsWin) {
    Generator live, reference;
    reference.smoothness = 0.6;
    reference.UpdateWaveform();
    // Leaves the generator with a rebuild handed to the worker and not yet taken in. The scope
    // ends with the lambda, so what follows runs without a deadline.
    const auto handOver = [&](double smoothness) {
        live.smoothness = smoothness;
        live.MarkChanged();
        const YRealtimeScope deadline;
        live.UpdateIfChanged();
    };

    // As when the host restarts processing, or renders offline, while the worker builds.
    handOver(0.6);
    // Copied while the rebuild is pending, so the copy must be able to finish it by itself.
    Generator copy(live);
    for (Generator* generator : {&live, &copy}) {
        EXPECT_TRUE(generator->UpdateIfChanged());
        EXPECT_TRUE(SameTable(*generator, reference));
    }

    // The worker's table for 0.2 is older than the one that is loaded meanwhile, and must not replace it.
    handOver(0.2);
    live.smoothness = 0.6;
    live.UpdateWaveform();
    // Gives AwaitRebuild a change to wait for. It stops at the first table taken in, which must
    // already be the one for 0.6.
    live.MarkChanged();
    ASSERT_TRUE(AwaitRebuild(live));
    EXPECT_TRUE(SameTable(live, reference));
}

TEST(YSignalGenerator, AWaveSurvivesItsConversionToHarmonics) {
    const auto wave = [](double x) { return Sine(x) + 0.25 * Sine(2 * x + 0.75); };
    Generator generator;
    generator.operations.harmonicLevels[0] = 0.25;
    generator.operations.harmonicPhases[0] = 0.75;
    generator.UpdateWaveform();
    generator.AnalyzeWaveform(generator.GetWaveTable().GetSamples());
    EXPECT_EQ(generator.mode, Generator::Mode::Harmonics);
    // Index 1 is the second harmonic, and a magnitude is the square root of the level: 0.25 gives
    // 0.5.
    EXPECT_NEAR(generator.harmonics.magnitudes[1], 0.5, 1e-4);
    EXPECT_NEAR(generator.harmonics.phases[1], 0.75, 1e-5);
    EXPECT_LT(GetError(generator, wave), 1e-4);
}

TEST(YSignalGenerator, HarmonicsAreTakenFromARecordedNote) {
    const auto note = [](double x) { return Sine(x + 0.3) + 0.25 * Sine(3 * x + 0.9); };
    const struct {
        double frequency;
        int frames;
        const char* status;
    } cases[] = {{100, 5000, "Sample not loaded"},
                 {0, 9000, "Unable to detect"},
                 {100, 8192, "Sample analyzed"},
                 {100, 50000, "Sample analyzed"}};
    Generator generator;
    generator.harmonics.samplePosition = 1;
    for (const auto& [frequency, frames, status] : cases) {
        // A frequency of 0 stands still at Sine(0), so that recording is silent and has no pitch
        // to find; the note would give a nonzero constant instead.
        generator.sampleAnalysis.SetSample(Record(frequency > 0 ? Wave(note) : Sine, frequency, frames));
        generator.AnalyzeSamplePitch();
        EXPECT_TRUE(generator.sampleAnalysis.GetStatusText().StartsWith(status)) << frames;
    }
    EXPECT_TRUE(generator.sampleAnalysis.GetStatusText().EndsWith("period 442 samples"));
    EXPECT_NEAR(generator.harmonics.magnitudes[2], 0.5, 0.01);
    EXPECT_THROW(generator.SetCustomSample({}), YException);
}

TEST(YHarmonics, ASeedAlwaysGivesTheSameTimbre) {
    // From a separate implementation of the formulas, in double precision.
    YHarmonics harmonics{.harmonicity = 0.3,
                         .slope = -0.4,
                         .fullness = 0.55,
                         .seed = 0xFEDCBA9876543210,
                         .sharpen = 0.2,
                         .noise = 0.05,
                         .clean = 0.2,
                         .compress = 0.3,
                         .harmonize = 0.1};
    harmonics.Synthesize(1);
    const std::tuple<int, double, double> expected[] = {
        {0, 1.000000, 0.000000},  {1, 0.751229, 0.820728},  {2, 0.000000, 0.874858},
        {4, 0.676279, 0.937484},  {6, 0.215371, 0.645356},  {11, 0.032238, 0.351577},
        {23, 0.828820, 0.315419}, {47, 0.810660, 0.075789}, {255, 0.000008, 0.955855}};
    for (const auto& [index, magnitude, phase] : expected) {
        EXPECT_NEAR(harmonics.magnitudes[index], magnitude, 1e-5) << index;
        EXPECT_NEAR(harmonics.phases[index], phase, 1e-5) << index;
    }
}

TEST(YSignalGenerator, BothModesSurviveStoringAndCopying) {
    Generator source;
    UseEverything(source);
    source.SetCustomSample(Record(Triangle, 441, 100));
    source.Randomize(1);
    // Needs more than the 53 bits of a double, so a seed stored through one would come back
    // changed.
    source.harmonics.seed = 0xFEDCBA9876543210;
    source.AnalyzeSamplePitch();

    for (const auto mode : {Generator::Mode::Normal, Generator::Mode::Harmonics}) {
        source.mode = mode;
        source.UpdateWaveform();
        YXMLItem item("Shape");
        source.Store(item);
        EXPECT_EQ(item.HasSubItem("Operations"), mode == Generator::Mode::Normal);

        Generator loaded;
        // A change marked before the load must not spoil what is loaded.
        loaded.MarkChanged(true);
        loaded.Load(item);
        loaded.UpdateIfChanged();
        // Compares a copy of the loaded generator, so storing, loading and copying are tested in
        // one chain.
        EXPECT_TRUE(
            std::ranges::equal(Generator(loaded).GetWaveTable().GetSamples(), source.GetWaveTable().GetSamples()));
        EXPECT_EQ(loaded.harmonics.seed == source.harmonics.seed, mode == Generator::Mode::Harmonics);
    }
}

TEST(YSignalGenerator, LoadsOldSparseAndHostileDocuments) {
    Generator generator;
    const auto load = [&](const char* xml) {
        YXMLItem item;
        item.LoadFromString(xml);
        generator.Load(item);
        // A sample that is not a number fails here as well, since its comparison is false.
        EXPECT_TRUE(
            std::ranges::all_of(generator.GetWaveTable().GetSamples(), [](float x) { return std::abs(x) <= 1; }));
    };

    UseEverything(generator);
    generator.hasCustomSample = true;
    // Attributes left out must fall back to their defaults: after UseEverything, a plain triangle
    // has to remain.
    load(R"(<g value="1" Smoothness="0"><Step StepDepth="0"/></g>)");
    EXPECT_LT(GetError(generator, Triangle), 1e-6);

    load(R"(<g Mode="Harmonics"><Harmonics Count="2" X0="1" X1="0.5" Y1="0.25"/></g>)");
    EXPECT_LT(GetError(generator, [](double x) { return Sine(x) + 0.25 * Sine(2 * x + 0.25); }), 1e-6);

    load(R"(<g Mode="Harmonics"><Harmonics Count="99999"><Magnitudes>78DA</Magnitudes></Harmonics></g>)");
    EXPECT_EQ(generator.harmonics.count, 256);
    load(R"(<g value="1e99" Smoothness="1e9" EnvelopeDepth="0.5"><Envelope/><CustomSample Depth="0.5">XYZ</CustomSample>
        <Step StepItemCount="-4" StepDepth="0.5" Item0="1e30" Types0="200"/>
        <Operations Phase="1e300" Skew="999" FullSkew="-999" Halve="7" HarmonicPhase2="1e99" Harmonic2="1e99"/></g>)");
    EXPECT_EQ(generator.steps.count, 1);
}

TEST(YClickRemover, AJumpBecomesALinearFadeAcrossBlocks) {
    YClickRemover remover;
    remover.SetLength(4);
    std::vector<float> signal{0, 1, 10, 10, 10, 10, 10}, other = signal;
    remover.Process(0, std::span(signal).first(1));
    remover.Process(0, std::span(signal).subspan(1, 1));
    remover.MarkJump(0);
    // Processed as channel 1 while the jump is marked for channel 0, so its own jump must stay.
    remover.Process(1, other);
    remover.Process(0, std::span(signal).subspan(2, 2));
    remover.Process(0, std::span(signal).subspan(4));
    // The gap to 10 shrinks evenly over four samples, 6, 4, 2 and 0, although a block ends after
    // the second of them.
    EXPECT_EQ(signal, (std::vector<float>{0, 1, 4, 6, 8, 10, 10}));
    EXPECT_EQ(other[2], 10);
}

} // namespace
