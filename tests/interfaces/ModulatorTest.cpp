/*
 * Measures an LFO by ear: Modulate loads a state that ties LFO1 to the gain, Listen turns a
 * rendered tone into a gain curve, and the tests examine that curve's frequency or compare two
 * curves.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace YTest;

/// A modulator on the band-pass's gain, heard on a steady tone.
struct ModulatedBandPass : testing::TestWithParam<YHostInterface> {
    Effect effect{"YBandPass", {}, GetParam()};

    void Modulate(const std::string& attributes, const std::string& children = "") {
        YXMLItem state;
        state.LoadFromString(R"(<settings MaxLFOBlockSize="32"><LFOs><LFO1 Enabled="1" )" + attributes +
                             R"(><Parameter ParameterName="Gain" Range="0.5"/>)" + children +
                             "</LFO1></LFOs></settings>");
        effect.SetState(state);
    }
    /// The gain in decibels, a hundred times a second.
    Signal Listen(int seconds) {
        const Signal output = effect.Render(Sine(1000, 0.1, 48000 * seconds))[0];
        Signal gains;
        // 480 samples are 10 ms, ten whole cycles of the tone, so the RMS does not ripple.
        // Dividing by 0.1 / sqrt(2) puts unchanged gain at 0 dB.
        for (size_t start = 0; start < output.size(); start += 480)
            gains.push_back(float(Decibels(RMS(SignalView(output).subspan(start, 480)) / 0.0707107)));
        return gains;
    }
};

TEST_P(ModulatedBandPass, SwingsAtItsOwnRateOrAtTheHosts) {
    Modulate(R"(Frequency="0.75")");
    EXPECT_NEAR(std::abs(Component(Listen(4), 0.75, 100)), 12, 0.1);

    // Sync overrides the 0.75 Hz: the swing is at 2 Hz, then at 3 Hz once the tempo is 180.
    Modulate(R"(Frequency="0.75")", R"(<Sync Enabled="1" Length="2"/>)");
    EXPECT_NEAR(std::abs(Component(Listen(4), 2, 100)), 12, 0.1);
    effect->transport.tempo = 180;
    EXPECT_NEAR(std::abs(Component(Listen(4), 3, 100)), 12, 0.1);
}

TEST_P(ModulatedBandPass, TheRandomizerRepeatsForTheSameSongPosition) {
    Modulate(R"(Mode="Random")");
    const auto listenFrom = [&](double position) {
        effect->transport.position = position;
        const Signal gains = Listen(2);
        return Signal(gains.begin() + 10, gains.end());
    };
    const Signal first = listenFrom(16);
    // Playing from 40 between the two runs from 16 shows that the position decides the curve, not
    // what the effect played before.
    EXPECT_GT(LargestDifference(listenFrom(40), first), 3);
    EXPECT_LT(LargestDifference(listenFrom(16), first), 0.001);
}

INSTANTIATE_TEST_SUITE_P(, ModulatedBandPass, testing::Values(YHostInterface::VST2, YHostInterface::VST3));

} // namespace
