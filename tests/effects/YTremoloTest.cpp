/*
 * Plays a constant 1 through the tremolo, so that the output is the gain itself, and compares it
 * sample by sample with a computed sine. Settings go in by stored id, by parameter name or as a
 * whole state before each render.
 */
#include "tests/support/Effect.h"

#include <gtest/gtest.h>
#include <numbers>

namespace YTest {
namespace {

/// centre + swing * sin(2 pi (rate t + phase)), for a quarter of a second.
Signal TremoloGain(double centre, double swing, double rate, double phase = 0) {
    // The phase is given in turns and becomes radians here.
    Signal gain = Sine(rate, swing, 12000, 48000, 2 * std::numbers::pi * phase);
    for (float& sample : gain)
        sample += float(centre);
    return gain;
}

YChannels RenderGain(Effect& tremolo) {
    return tremolo.Render(Signal(12000, 1));
}

TEST(YTremolo, TheGainFollowsTheLFO) {
    Effect tremolo("YTremolo", {.blockSize = 701});
    for (const Signal& channel : RenderGain(tremolo))
        EXPECT_LT(LargestDifference(channel, TremoloGain(0.8, 0.2, 4)), 1e-5);

    // Full depth swings between 0 and 1, and inversion turns the swing negative. The right
    // channel's difference of -0.25 wraps to 0.75 of a turn.
    tremolo.Configure(
        {{"parameterdepth", 1}, {"parameterrate", 1}, {"parameterinvert", 1}, {"parameterphasediff", -0.25}});
    const YChannels gain = RenderGain(tremolo);
    EXPECT_LT(LargestDifference(gain[0], TremoloGain(0.5, -0.5, 10)), 1e-5);
    EXPECT_LT(LargestDifference(gain[1], TremoloGain(0.5, -0.5, 10, 0.75)), 1e-5);
}

TEST(YTremolo, AChangeOfDepthIsSpreadOverTheBlock) {
    Effect tremolo("YTremolo", {.blockSize = 1000});
    // The second change goes straight to the plugin and is still pending when rendering starts, so
    // the first block of 1000 glides from no depth to full depth. Halfway, the gain is 1 less half
    // of the full tremolo's drop.
    tremolo.Set("Depth", 0)->SetParameter(tremolo->FindParameter("Depth"), 1);
    Signal expected = TremoloGain(0.5, 0.5, 4);
    for (int i = 0; i < 1000; ++i)
        expected[i] = 1 - i / 1000.f * (1 - expected[i]);
    EXPECT_LT(LargestDifference(RenderGain(tremolo)[1], expected), 1e-5);
}

TEST(YTremolo, SynchronisedItTakesTheHostsTempoAndPosition) {
    Effect tremolo("YTremolo");
    tremolo.Configure({{"parametersync", 1}});
    // 90 beats a minute are 1.5 a second, one cycle each. The position counts in beats, so 2.75
    // turns start the sine at 0.75.
    tremolo->transport = {.tempo = 90, .position = 2.5};
    EXPECT_LT(LargestDifference(RenderGain(tremolo)[0], TremoloGain(0.8, 0.2, 1.5, 2.5 + 0.25)), 1e-5);
}

TEST(YTremolo, WithMIDIResetANoteSetsThePhaseAndThePositionDoesNot) {
    Effect tremolo("YTremolo");
    YXMLItem state = tremolo.Configure({{"parametersync", 1}}).GetState();
    state.GetOrCreateSubItem("MIDIReset").SetAttributeInt("Enabled", 1);
    state.GetOrCreateSubItem("MIDIReset").SetAttributeDouble("Phase", 0.1);
    tremolo.SetState(state).SetState(tremolo.GetState());

    tremolo->transport.position = 0.3;
    EXPECT_LT(LargestDifference(RenderGain(tremolo)[0], TremoloGain(0.8, 0.2, 2)), 1e-5);
    // The render before covers half a cycle at 2 Hz, so only a reset by the note can start this
    // one at 0.1.
    tremolo->SendMIDI({{0x90, 60, 100}});
    EXPECT_LT(LargestDifference(RenderGain(tremolo)[0], TremoloGain(0.8, 0.2, 2, 0.1)), 1e-5);
}

TEST(YTremolo, AStateWithoutTheMarkerIsInverted) {
    Effect tremolo("YTremolo");
    YXMLItem state = tremolo.GetState();
    EXPECT_EQ(state.GetAttribute("noinvert"), "1");
    EXPECT_EQ(tremolo.SetState(state).GetText("Invert tremolo phase"), "Off");
    state.RemoveAttribute("noinvert");
    EXPECT_EQ(tremolo.SetState(state).GetText("Invert tremolo phase"), "On");
}

} // namespace
} // namespace YTest
