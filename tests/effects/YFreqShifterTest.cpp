/*
 * Tests the frequency shifter by measuring single spectral lines of its output. RenderTone sends
 * in a sine of half a second at 44.1 kHz, and Level reads one frequency from the settled half of
 * the result. The tests check where a tone lands, what folds back at the ends of the spectrum, how
 * feedback builds a ladder of echoes, and how long the echo delay is. The last one only bounds the
 * peak under extreme settings.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>

namespace YTest {
namespace {

constexpr double kShifterRate = 44100;

// Measuring the second half skips the filters' start. For RenderTone's 22050 samples that is a
// quarter second, which holds whole periods of any multiple of 4 Hz, such as 270 of 1080 Hz, so
// such neighbouring tones don't leak into each other.
double Level(const Signal& signal, double frequency, double sampleRate = kShifterRate) {
    return Decibels(std::abs(Component(Tail(signal, signal.size() / 2), frequency, sampleRate)));
}

YChannels RenderTone(Effect& shifter, double frequency) {
    return shifter.Render(Sine(frequency, 1, 22050, shifter->GetSetup().sampleRate));
}

TEST(YFreqShifter, EachChannelMovesByItsShift) {
    Effect shifter("YFreqShifter", {.sampleRate = kShifterRate});
    // The shifts in these tests fit 10000 Hz times the cube of the setting: 0.2 gives 80 Hz. The
    // width multiplies it for the second channel, here to -160 Hz.
    shifter.Configure({{"parameterShift", 0.2}, {"parameterWidth", -2}});
    EXPECT_EQ(shifter.GetText("Shift"), "80.0 Hz");
    const YChannels output = RenderTone(shifter, 1000);
    for (const auto& [c, shift] : {std::pair{0, 80}, {1, -160}}) {
        EXPECT_NEAR(Level(output[c], 1000 + shift), 0, 0.1);
        EXPECT_LT(Level(output[c], 1000 - shift), -40);
        EXPECT_LT(Level(output[c], 1000), -100);
    }

    const Signal mixed = RenderTone(shifter.Configure({{"parameterDryWet", 0.25}}), 1000)[0];
    EXPECT_NEAR(Level(mixed, 1000), Decibels(0.75), 0.01);
    EXPECT_NEAR(Level(mixed, 1080), Decibels(0.25), 0.1);
}

TEST(YFreqShifter, ThePrefilterRemovesWhatWouldFoldBack) {
    // A setting of -0.5 is -1250 Hz, which takes 300 Hz to -950 Hz, heard as 950 Hz. A setting of
    // 1 takes 19000 Hz to 29000 Hz, which folds to 44100 - 29000 = 15100 Hz.
    for (const auto& [shift, tone, folded] : {std::tuple{-0.5, 300., 950.}, {1, 19000, 15100}}) {
        Effect shifter("YFreqShifter", {.sampleRate = kShifterRate});
        EXPECT_LT(Level(RenderTone(shifter.Configure({{"parameterShift", shift}}), tone)[0], folded), -80);
        // Without the prefilter the folded tone must be there, or the check above would prove
        // nothing.
        EXPECT_GT(Level(RenderTone(shifter.Set("Prefiltering", 0), tone)[0], folded), -3);
    }
}

TEST(YFreqShifter, EveryEchoIsShiftedOnceMoreAtAnyDelay) {
    // At 44.1 kHz, 0.001 s is about 44 samples, between the two block sizes, so the feedback must
    // also work within a block of 512.
    for (const double delay : {0.0, 0.001, 0.02}) {
        const auto render = [&](int blockSize) {
            Effect shifter("YFreqShifter", {.sampleRate = kShifterRate, .blockSize = blockSize});
            shifter.Configure({{"parameterShift", 0.2}, {"parameterFeedBack", 0.5}, {"parameterFeedBackDelay", delay}});
            return RenderTone(shifter, 1000)[1];
        };
        const Signal output = render(512);
        for (int echo = 0; echo < 3; ++echo)
            EXPECT_NEAR(Level(output, 1080 + 80 * echo), -6.02 * echo, 0.2) << delay;
        EXPECT_LT(LargestDifference(output, render(37)), 1e-5) << delay;
    }
}

TEST(YFreqShifter, TheSynchronisedDelayIsHalfTheNoteOrElseBounded) {
    // The echo is the difference that feedback makes; 0 stands for none within the half second.
    for (const auto& [tempo, delay] : {std::pair{120., 11025}, {0, 441}, {-5, 441}, {1e-9, 0}}) {
        const auto render = [&](double feedback) {
            Effect shifter("YFreqShifter", {.sampleRate = kShifterRate});
            shifter.Configure({{"parametersync", 1}, {"parameterFeedBackDelay", 0.3}, {"parameterFeedBack", feedback}});
            shifter->transport.tempo = tempo;
            return shifter.Render(Impulse(22050))[0];
        };
        const Signal with = render(0.9), without = render(0);
        const auto first =
            std::ranges::mismatch(with, without, [](float a, float b) { return std::abs(a - b) < 1e-6; });
        // When nothing differs, mismatch stops at the end, and 22050 % 22050 turns that into the 0
        // of the table.
        EXPECT_EQ((first.in1 - with.begin()) % 22050, delay) << tempo;
    }
}

TEST(YFreqShifter, ItStaysBoundedAtLowRatesAndWithAShapeThatAmplifies) {
    for (const double rate : {8000, 32000}) {
        Effect shifter("YFreqShifter", {.sampleRate = rate});
        for (const double shift : {-1.0, 0.2, 1.0})
            for (const double character : {0.0, 0.3, 0.6, 1.0}) {
                shifter.Set("Character", character).Configure({{"parameterShift", shift}, {"parameterWidth", 2}});
                EXPECT_LT(Peak(shifter.Render(Noise(0.5, 4000))[1]), 2) << rate << ' ' << shift;
            }
        const int character = shifter.Set("Shift", 0.5)->FindParameter("Character");
        for (int i = 0; i < 200; ++i) {
            shifter->SetParameter(character, i % 2);
            ASSERT_LT(Peak(shifter.Render(Noise(0.5, 16, i))[0]), 2) << rate;
        }
    }

    Effect shifter("YFreqShifter");
    YXMLItem state = shifter.Configure({{"parameterFeedBack", 0.99}, {"parameterFeedBackDelay", 0.001}}).GetState();
    state.GetRequiredSubItem("Shape").SetAttributeDouble("value", 11);
    // An input of 0.5 going round at 0.99 could add up to 0.5 / 0.01 = 50, so the bound leaves
    // room for that but not for a loop that keeps growing.
    EXPECT_LT(Peak(shifter.SetState(state).Render(Noise(0.5, 24000))[0]), 100);
}

} // namespace
} // namespace YTest
