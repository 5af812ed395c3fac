/*
 * Tests the ring modulator by its sidebands, by the exact waveform of its two oscillators and by
 * loading a shape stored as a plain attribute. A constant input of 1 makes the output equal to the
 * modulating signal, which can then be compared with sines or measured directly.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>
#include <numbers>

namespace YTest {
namespace {

TEST(YRingModulator, AToneBecomesItsTwoSidebands) {
    const Signal output = Effect("YRingModulator").Render(Sine(1000, 1, 24000))[0];
    // The product of two sines is half their sum and difference tones, so each sideband has 0.5,
    // or -6.02 dB, and the carrier vanishes.
    EXPECT_NEAR(Decibels(std::abs(Component(output, 950))), -6.02, 0.01);
    EXPECT_NEAR(Decibels(std::abs(Component(output, 1050))), -6.02, 0.01);
    EXPECT_LT(Decibels(std::abs(Component(output, 1000))), -100);
}

TEST(YRingModulator, TheOscillatorsMultiplyOrAdd) {
    constexpr int kLength = 3000;
    // Adding with the first oscillator off must give the second one alone, the same as multiplying
    // by 1.
    for (const auto& [modulate, firstOn] : {std::pair{0, 1}, {1, 1}, {1, 0}}) {
        Effect ring("YRingModulator", {.blockSize = 301});
        ring.Configure({{"parametermodulate", modulate},
                        {"parameterenable0", firstOn},
                        {"parameterenable1", 1},
                        {"parameterdepth0", 0.5},
                        {"parameterdepth1", 0.9},
                        {"parameterfrequency0", 2},
                        {"parameterfrequency1", 3},
                        {"parameterphase1", 0.25}});
        const YChannels output = ring.Render(Signal(kLength, 1));
        for (int c : {0, 1}) {
            const Signal first = Sine(100, 1, kLength, 48000, 2 * std::numbers::pi * 0.1 * c);
            const Signal second = Sine(1000, 1, kLength, 48000, 2 * std::numbers::pi * 0.25 * c);
            Signal expected(kLength);
            // Multiplied, each oscillator keeps 1 minus its depth of the input. Added, both share
            // the mean depth (0.5 + 0.9) / 2 = 0.7, which leaves 0.3.
            for (int i = 0; i < kLength; ++i)
                expected[i] = modulate && firstOn ? 0.3f + 0.7f * (first[i] + second[i])
                                                  : (firstOn ? 0.5f + 0.5f * first[i] : 1) * (0.1f + 0.9f * second[i]);
            EXPECT_LT(LargestDifference(output[c], expected), 1e-5) << modulate << firstOn << c;
        }
    }
}

TEST(YRingModulator, AnOldShapeLoadsAndIsKept) {
    Effect ring("YRingModulator");
    YXMLItem state = ring.GetState();
    // The sub-item is removed so that the shape can only come from the attribute.
    state.RemoveSubItem(state.GetRequiredSubItem("Shape0"));
    state.SetAttributeDouble("Shape0", 11);
    Effect copy("YRingModulator");
    copy.SetState(ring.SetState(state).GetState());
    // A rectangle between -1 and 1 has an RMS of 1, where a sine would give 0.707.
    EXPECT_NEAR(RMS(copy.Render(Signal(9600, 1))[0]), 1, 0.01) << "a rectangle";
}

} // namespace
} // namespace YTest
