/*
 * Tests the oscillator's pitch, its MIDI handling, its stored note and what happens when the
 * waveform changes. The fixture keeps one effect per test, and Play renders silence through it, so
 * the phase runs on from one call to the next. FrequencyOf measures pitch from zero crossings, and
 * Shifted gives the expected value in equal temperament. The automation test instead runs four
 * effects in step, block by block, and compares their samples exactly.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace {

using namespace YTest;

struct Oscillator : testing::Test {
    Effect effect{"YOscillator"};

    YChannels Play(int length = 48000) { return effect.Render(Signal(length)); }
    /// From the first and the last upward crossing of zero.
    static double FrequencyOf(const Signal& samples) {
        std::vector<double> crossings;
        // The crossing is placed by a straight line between two samples: from -0.25 to 0.75 it
        // lies 0.75 samples before i. Counting whole periods between the outermost crossings
        // spreads the remaining error over all of them, and fewer than two crossings give 0.
        for (size_t i = 1; i < samples.size(); ++i)
            if (samples[i - 1] < 0 && samples[i] >= 0)
                crossings.push_back(double(i) - samples[i] / (samples[i] - samples[i - 1]));
        return crossings.size() < 2 ? 0 : 48000.0 * double(crossings.size() - 1) / (crossings.back() - crossings[0]);
    }
    double Frequency() { return FrequencyOf(Play()[0]); }
    static double Shifted(double frequency, double semitones) { return frequency * std::pow(2, semitones / 12); }
};

TEST_F(Oscillator, PlaysASineAtHalfScaleInPlaceOfItsInput) {
    const YChannels output = effect.Render(Noise(0.5, 48000));
    EXPECT_LT(LargestDifference(output[0], Sine(523.2511306, 0.5, 48000)), 1e-3);
    EXPECT_EQ(output[0], output[1]);
    EXPECT_EQ(effect.GetText("Frequency"), "Disabled");

    const Signal input = Noise(0.5, 1000), quarter = Noise(0.125, 1000);
    // The dry setting of 0.5 acts as a gain of 0.25, so 0.5 becomes 0.125. Both noises must have
    // the same sequence for this to hold.
    EXPECT_LT(LargestDifference(effect.Set("Wet", 0).Set("Dry", 0.5).Render(input)[1], quarter), 1e-6);
}

TEST_F(Oscillator, FollowsNotesAndTheBendWheel) {
    effect->SendMIDI({{0x90, 69, 100}});
    effect->SendMIDI({{0x80, 69, 0}});
    // The note has already ended, yet its pitch stays.
    EXPECT_NEAR(Frequency(), 440, 0.001);
    // The largest bend must give the full two semitones. Taking 8191 / 8192 of them would miss by
    // about 0.007 Hz, more than the tolerance.
    effect->SendMIDI({{0xE0, 127, 127}});
    EXPECT_NEAR(Frequency(), Shifted(440, 2), 0.001);
    effect->SendMIDI({{0xE0, 0, 0}});
    EXPECT_NEAR(Frequency(), Shifted(440, -2), 0.001);
    EXPECT_EQ(effect.GetState().GetAttribute("NoteIndex"), "69");
}

TEST_F(Oscillator, ShiftsAFixedFrequencyAndSpreadsItOverTheChannels) {
    effect.Configure({{"parameterFrequency", 3},
                      {"parameterOctaves", -1},
                      {"parameterSemitones", 5},
                      {"parameterCents", 50},
                      {"parameterPitch", 1.25},
                      {"parameterWidth", 12}});
    YChannels output = Play();
    // The shifts add up to -12 + 5 + 0.5 + 1.25 = -5.25 semitones, and the width of 12 puts the
    // channels 6 below and 6 above that.
    EXPECT_NEAR(FrequencyOf(output[0]), Shifted(1000, -5.25 - 6), 0.001);
    EXPECT_NEAR(FrequencyOf(output[1]), Shifted(1000, -5.25 + 6), 0.001);

    effect->SetParameter(effect->FindParameter("Width"), 0.5);
    output = Play(1000);
    // Equality from the first sample needs the phases back in step too, although the channels have
    // just run at different pitches.
    EXPECT_EQ(output[0], output[1]);
}

TEST_F(Oscillator, AStoredNoteIsKeptWithinMIDIsRange) {
    EXPECT_NEAR(FrequencyOf(effect.Configure({{"NoteIndex", -99999}}).Render(Signal(48000))[0]), Shifted(440, -69),
                0.01);
    effect.Configure({{"NoteIndex", 99999}});
    // Note 127 is about 12544 Hz, under four samples a period, which is too coarse for zero
    // crossings, so its amplitude is measured at the expected frequency instead.
    EXPECT_NEAR(std::abs(Component(Play()[0], Shifted(440, 127 - 69))), 0.5, 0.001);
    EXPECT_NEAR(FrequencyOf(effect.SetState(YXMLItem("settings")).Render(Signal(48000))[0]), 523.251, 0.001);
}

TEST_F(Oscillator, ANewWaveformStartsWithoutAJump) {
    effect.Configure({{"NoteIndex", 33}});
    const float last = Play(200)[0].back();
    // Note 33 is 55 Hz, so 200 samples end close to the crest, where turning the wave by half a
    // period makes the largest jump.
    ASSERT_GT(last, 0.45);
    // Half a turn, which a short block takes at once.
    effect->SetParameter(effect->FindParameter("Shape - Transformations - Phase"), 0.75);
    EXPECT_NEAR(Play(16)[0][0], last, 0.01);
    const Signal settled = Play(96000)[0];
    // The wave alone reaches 0.5. Here an offset of nearly 1, which bridges the jump, still adds
    // to it, and in the last second it must be gone.
    EXPECT_GT(Peak(SignalView(settled).first(1000)), 1.2);
    EXPECT_NEAR(Peak(Tail(settled, 48000)), 0.5, 0.001);
}

/// Moving the shape reshapes the wave table, which takes longer than a short block. A render hears each move in the
/// block that follows it, as it always has; while a host plays, the old shape sounds on until the new one is built.
TEST(OscillatorAutomation, IsHeardAtOnceWhenRenderedAndSoonWhenPlayed) {
    for (const YHostInterface kind : {YHostInterface::VST2, YHostInterface::VST3}) {
        // No longer than the sub-blocks of a glide, so that each block is one call of the effect.
        const YHostSetup offline{.blockSize = 32}, realtime{.blockSize = 32, .realtime = true};
        Effect plain("YOscillator", offline, kind), rendered("YOscillator", offline, kind),
            again("YOscillator", offline, kind), played("YOscillator", realtime, kind);
        const auto block = [](Effect& effect) { return effect.Render(Signal(32))[0]; };
        const auto move = [&](Effect& effect, int step) {
            effect->SetParameter(effect->FindParameter("Shape - Smoothness"), 0.1 * step);
            effect->SetParameter(effect->FindParameter("Shape - Shape"), 0.05 * step);
        };
        for (Effect* effect : {&plain, &rendered, &again, &played})
            block(*effect);

        for (int step = 1; step <= 8; ++step) {
            // The plain effect is never moved but renders as many blocks as the others, so its
            // phase matches and any difference comes from the shape.
            const Signal unchanged = block(plain);
            for (Effect* effect : {&rendered, &again, &played})
                move(*effect, step);
            const Signal first = block(rendered);
            EXPECT_EQ(first, block(again));
            EXPECT_NE(first, unchanged);
            // Only the first move has a certain outcome while playing. Later the new shape may or
            // may not be ready, so the block is rendered just to keep the phases equal.
            if (step == 1)
                EXPECT_EQ(block(played), unchanged);
            else
                block(played);
        }

        // Until both are the same for a while.
        int sameBlocks = 0;
        // Sixteen blocks are 512 samples, over five periods of the default pitch, so a match
        // covers the whole wave. The sleep gives the table time to be built, for 5000 tries at
        // most.
        for (int wait = 0; wait < 5000 && sameBlocks < 16; ++wait) {
            sameBlocks = block(rendered) == block(played) ? sameBlocks + 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(sameBlocks, 16) << (kind == YHostInterface::VST2 ? "VST 2" : "VST 3");
    }
}

} // namespace
