/*
 * Checks a delay line block by block against a shifted copy of its input, and checks how its
 * content is resampled when the length changes.
 */
#include "dsp/filters/Delay.h"
#include "dsp/tests/support/TestSignals.h"

#include <gtest/gtest.h>

using namespace YTest;
using Floats = std::vector<float>;

TEST(Delay, DelaysByItsLengthInBlocksOfAnySize) {
    const Floats input = Noise(4000);
    for (const int length : {1, 3, 200}) {
        YAudioFilters::Delay delay;
        delay.SetLength(length);
        Floats output = input, expected(length);
        expected.insert(expected.end(), input.begin(), input.end() - length);
        InUnevenBlocks(4000, [&](int offset, int count) {
            // Peek and Write can replace Process only up to the delay's length, as later outputs
            // would depend on samples not yet written.
            if (count <= length) {
                delay.Peek(&output[offset], count);
                delay.Write(&input[offset], count);
            } else {
                // Output starts as a copy of the input, so even counts run in place on the same
                // samples.
                delay.Process(count % 2 ? &input[offset] : &output[offset], &output[offset], count);
            }
        });
        EXPECT_EQ(output, expected);
    }
}

TEST(Delay, StretchesWhatItHoldsToANewLength) {
    YAudioFilters::Delay delay;
    EXPECT_TRUE(delay.SetLength(3));
    for (const float sample : {9, 9, 0, 2, 4})
        delay.Process(sample);
    EXPECT_FALSE(delay.SetLength(3));

    Floats held(5);
    delay.SetLength(5);
    delay.Peek(held.data(), 5);
    // The held 0, 2, 4 are interpolated with both ends kept.
    EXPECT_EQ(held, (Floats{0, 1, 2, 3, 4}));
    delay.SetLength(2);
    delay.Peek(held.data(), 5);
    // Only 0 and 4 remain, and peeking past the length goes round again.
    EXPECT_EQ(held, (Floats{0, 4, 0, 4, 0}));
    delay.SetLength(-1);
    EXPECT_EQ(delay.GetLength(), 1);
}
