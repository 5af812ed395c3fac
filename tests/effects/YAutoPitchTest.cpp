/*
 * Renders steady tones and noise through the pitch corrector and compares pitch, level, delay and
 * spectrum with values worked out by hand. Pitch is read from the advance of a partial's phase,
 * which is far finer than the spacing of a spectrum's lines. Each case builds its own effect, so
 * no state passes between them. The measurements use the end of the output, after the start has
 * died away.
 */
#include "tests/support/Effect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace YTest;

/// Of the partial within 20 Hz of `near`, from how far its phase moves in the last half second.
double MeasurePitch(const Signal& signal, double near) {
    // Neighbouring windows start 1200 samples apart, and a phase is known only up to whole turns,
    // which gives the limit of 48000 / 1200 / 2 = 20 Hz. The last window ends at 18 * 1200 + 2400
    // = 24000, just inside the tail.
    constexpr int kStep = 1200, kLength = 2400, kSteps = 18;
    const SignalView end = Tail(signal, 24000);
    double turns = 0;
    for (int i = 0; i < kSteps; ++i) {
        const auto moved =
            Component(end.subspan((i + 1) * kStep, kLength), near) / Component(end.subspan(i * kStep, kLength), near);
        // Takes off the turns that `near` itself makes in a step and keeps the rest within half a
        // turn. For 450 Hz near 440, 11.25 - 11 leaves 0.25 turns a step, and 18 of them give 4.5
        // * 48000 / 21600 = 10 Hz.
        turns += std::remainder(std::arg(moved) / (2 * std::numbers::pi) - near * kStep / 48000, 1);
    }
    return near + turns * 48000 / (kSteps * kStep);
}

Effect WithScale(const char* notes) {
    Effect effect("YAutoPitch");
    YXMLItem state = effect.GetState();
    state.SetAttribute("Scale", notes);
    effect.SetState(state);
    return effect;
}

TEST(YAutoPitch, PullsAToneToTheNearestNoteOfTheScale) {
    // The digits run from C to B. 450 Hz lies 39 cents above A, so the full scale gives 440, A
    // sharp alone 466.164 and G alone 391.995. With no note at all the tone stays. Eleven digits
    // give the full scale's result, not the A sharp that the last one would select.
    const std::pair<const char*, double> cases[] = {{"111111111111", 440},
                                                    {"000000000010", 466.164},
                                                    {"000000010000", 391.995},
                                                    {"000000000000", 450},
                                                    {"00000000001", 440}};
    for (const auto& [notes, expected] : cases) {
        const Signal output = WithScale(notes).Render(Sine(450, 0.5, 60000))[1];
        EXPECT_NEAR(MeasurePitch(output, expected), expected, 0.1) << notes;
        // 0.354 is the RMS of a sine of amplitude 0.5, so the shift must roughly keep the level.
        EXPECT_NEAR(RMS(Tail(output, 24000)), 0.354, 0.12) << notes;
    }
}

TEST(YAutoPitch, DetuneAndWidthShiftEachChannel) {
    Effect effect("YAutoPitch");
    const YChannels output =
        effect.Configure({{"parameterDetune", 30}, {"parameterWidth", 50}}).Render(Sine(450, 0.5, 60000));
    // The width is split evenly about the detune: 30 - 25 = 5 cents on the left and 30 + 25 = 55
    // on the right.
    EXPECT_NEAR(MeasurePitch(output[0], 440), 440 * std::exp2(5 / 1200.0), 0.1);
    EXPECT_NEAR(MeasurePitch(output[1], 455), 440 * std::exp2(55 / 1200.0), 0.1);
    // With one channel the width has no effect, and the detune of 30 cents remains.
    effect->Prepare({.channels = 1});
    EXPECT_NEAR(MeasurePitch(effect.Render(Sine(450, 0.5, 60000))[0], 445), 440 * std::exp2(30 / 1200.0), 0.1);
}

TEST(YAutoPitch, TheDrySignalLagsByTheReportedLatency) {
    const YChannels input{Noise(0.5, 9000, 1), Noise(0.5, 9000, 2)};
    for (const auto& [rate, block, latency] : {std::array{32000, 1, 512},
                                               {44100, 333, 1024},
                                               {48000, 8192, 1024},
                                               {96000, 64, 2048},
                                               {384000, 1000, 4096}}) {
        Effect effect("YAutoPitch", {.sampleRate = double(rate), .blockSize = block});
        const YChannels output = effect.Set("Effects - Dry/wet", 0).Render(input);
        ASSERT_EQ(effect->GetLatency(), latency);
        for (int c = 0; c < 2; ++c) {
            // Silence for the latency, then the input without its last samples, so that the length
            // stays 9000.
            Signal delayed(latency);
            delayed.insert(delayed.end(), input[c].begin(), input[c].end() - latency);
            EXPECT_LT(LargestDifference(output[c], delayed), 1e-3) << rate;
        }
    }
}

TEST(YAutoPitch, TheWetSignalDoesNotDependOnTheBlocks) {
    const auto render = [](int block) {
        return Effect("YAutoPitch", {.blockSize = block}).Set("Effects - Width", 0.6).Render(Sine(450, 0.5, 9000));
    };
    // Must be equal bit for bit. Neither block size divides 9000, so the comparison does not rest
    // on whole blocks.
    EXPECT_TRUE(render(37) == render(4096));
}

TEST(YAutoPitch, FormantsStayOrMoveAsAsked) {
    // A voice on A3 with one formant, at 3 kHz.
    Signal voice(48000);
    for (int order = 1; order <= 40; ++order) {
        const Signal partial =
            Sine(220 * order, order == 1 ? 0.3 : 0.001 + 0.02 * std::exp(-std::pow((220 * order - 3000) / 700.0, 2)),
                 48000, 48000, order * order);
        std::ranges::transform(voice, partial, voice.begin(), std::plus());
    }
    // The mean frequency of partials 7 to 25, weighted by power, stands for the formant's place.
    // The strong fundamental is left out, as it would pull the mean down.
    const auto centroid = [&](const char* notes, double pitch, double keep, double shift) {
        Effect effect = WithScale(notes);
        effect.Configure({{"parameterKeepFormants", keep},
                          {"parameterFormantShift", shift},
                          {"parameterAutoTuneDepth", 1},
                          {"parameterAutoTuneSpeed", 1}});
        const Signal output = effect.Render(voice)[0];
        double moment = 0, sum = 0;
        for (int order = 7; order <= 25; ++order) {
            const double power = std::norm(Component(Tail(output, 4800), pitch * order));
            moment += power * pitch * order;
            sum += power;
        }
        return moment / sum;
    };
    // Only B is in the scale, so A3 rises by two semitones. An unkept formant rises with it to
    // about 3367 Hz, a kept one stays at 3000.
    EXPECT_NEAR(centroid("000000000001", 246.942, 0, 0), 3000 * std::exp2(2 / 12.0), 60);
    EXPECT_NEAR(centroid("000000000001", 246.942, 1, 0), 3000, 60);
    // No partial gains more than 12 dB, so a formant falls a little short of a distant place.
    EXPECT_NEAR(centroid("000000000100", 220, 1, -2), 3000 * std::exp2(-2 / 12.0), 100);
}

} // namespace
