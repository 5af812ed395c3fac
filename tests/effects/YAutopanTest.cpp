/*
 * Checks the panner sample by sample against a direct formula, with a sine as the moving position.
 * Moving to one side adds the other channel to it rather than just turning one down. Mono input
 * and the conversion of an old setting are checked apart.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>

namespace YTest {
namespace {

TEST(YAutopan, EachLawScalesTheMovedSignal) {
    constexpr int kLength = 12000;
    const Signal left = Noise(0.5, kLength, 1), right = Noise(0.5, kLength, 2);
    for (const auto& [law, depth] : {std::pair{6.0, 0.4}, {6, 1}, {0, 1}, {-12, 0.7}, {12, 1}, {0, 0}}) {
        const Signal position = Sine(4, depth, kLength);
        YChannels expected(2, Signal(kLength));
        for (int i = 0; i < kLength; ++i) {
            // The law acts in proportion to the distance from the centre. At 6 dB the gain is 1
            // everywhere; at 0 dB it falls to 0.501 at the far side.
            const float x = position[i], a = std::abs(x), gain = float(std::pow(10, (law - 6) / 20)) * a + 1 - a;
            // At x = -1 the left channel holds left + right and the right one is silent.
            expected[0][i] = gain * (x < 0 ? left[i] + a * right[i] : (1 - a) * left[i]);
            expected[1][i] = gain * (x < 0 ? (1 - a) * right[i] : a * left[i] + right[i]);
        }
        Effect pan("YAutopan");
        const YChannels output =
            pan.Configure({{"parameterpanlaw2", law}, {"parameterdepth", depth}}).Render(YChannels{left, right});
        for (int c : {0, 1})
            EXPECT_LT(LargestDifference(output[c], expected[c]), 1e-5) << law << " dB, channel " << c;
    }
}

TEST(YAutopan, MonoPassesUnchanged) {
    const Signal noise = Noise(0.5, 4000);
    EXPECT_LT(LargestDifference(Effect("YAutopan", {.channels = 1}).Render(noise)[0], noise), 1e-12);
}

TEST(YAutopan, AnOldLawIsConvertedAndKeptInRange) {
    Effect pan("YAutopan");
    // The old value gains 6 dB, so -3 becomes +3, and the result stops at +12.
    for (const auto& [old, text] : {std::pair{-3.0, "+3.00 dB"}, {0, "+6.00 dB"}, {1e30, "+12.00 dB"}})
        EXPECT_EQ(pan.Configure({{"parameterpanlaw", old}}).GetText("Pan law"), text);
}

} // namespace
} // namespace YTest
