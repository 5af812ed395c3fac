/*
 * Checks the delay line from outside. An impulse exposes the taps of the sinc, and a line with
 * feedback is compared with a second line without it, which is fed the same sum by hand. The two
 * take different paths through Run, so agreement covers both the sample-by-sample path and the one
 * that reads four at a time.
 */
#include "modulation-effects/Vibrato.h"

#include <gtest/gtest.h>

namespace {

using YAudioFilters::Vibrato;

TEST(Vibrato, TheSincHasItsKernel) {
    Vibrato line;
    line.Prepare(100, Vibrato::Interpolation::Sinc);
    // An impulse: the first sample is 1 and the others are 0, so with a delay of 30 the output
    // around sample 30 is the kernel itself.
    YChunk::Buffer samples{1}, delays;
    delays.fill(30);
    line.Process(samples.data(), delays.data(), samples.data(), 60);
    for (const auto& [distance, tap] : {std::pair{0, 0.83147237},
                                        {1, 0.15869923},
                                        {2, -0.13174369},
                                        {4, -0.05514660},
                                        {8, 0.01489415},
                                        {16, -0.00024837},
                                        {18, 0.00000472},
                                        {19, 0}}) {
        EXPECT_NEAR(samples[30 + distance], tap, 1e-5) << distance;
        EXPECT_EQ(samples[30 - distance], samples[30 + distance]);
    }
}

TEST(Vibrato, FeedbackRoundTheRingIsTheSameAsFeedingTheOutputBack) {
    for (const auto interpolation : {Vibrato::Interpolation::Cubic, Vibrato::Interpolation::Sinc}) {
        Vibrato closed, open;
        closed.Prepare(200, interpolation);
        open.Prepare(200, interpolation);
        YChunk::Buffer input{}, delays, output, expected;
        delays.fill(150.3f);
        constexpr int kCount = 101;
        for (int chunk = 0; chunk < 40; ++chunk) {
            // Impulses of 0, 1 and 2 in turn. The 40 chunks make 4040 samples, which go round the
            // ring of 512 several times.
            input[7] = float(chunk % 3);
            closed.Process(input.data(), delays.data(), output.data(), kCount, {-0.9f});
            for (int i = 0; i < kCount; ++i)
                expected[i] = input[i] - 0.9f * output[i];
            open.Process(expected.data(), delays.data(), expected.data(), kCount);
            for (int i = 0; i < kCount; ++i)
                ASSERT_NEAR(output[i], expected[i], 1e-6);
        }

        EXPECT_FALSE(closed.IsSilent());
        // This tiny input settles at 1e-15 / (1 - 0.5) = 2e-15 in the line, while the old signal
        // halves about every 150 samples.
        input.fill(1e-15f);
        for (int chunk = 0; chunk < 100; ++chunk)
            closed.Process(input.data(), delays.data(), output.data(), kCount, {0.5f});
        EXPECT_TRUE(closed.IsSilent());
    }
}

} // namespace
