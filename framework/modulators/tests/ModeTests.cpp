/*
 * Runs audio, notes and host positions through a plug-in with two modulators and checks the values
 * that come out. The first modulator drives the gain over its whole range, so the expected numbers
 * are positions from 0 to 1. State carries over from one step of a test to the next: phases,
 * envelopes and held values go on from where the last run left them.
 */
#include "dsp/tests/support/TestSignals.h"
#include "modulators/tests/ModulatorFixture.h"
#include "tests/support/AllocationCounter.h"

#include <cmath>
#include <numbers>

namespace {

using Modes = ModulatorFixture;
using Mode = YLFO::Mode;

// The LFO's default sine as a position: 0.5 at phase 0, 1 at a quarter of a cycle and 0 at three
// quarters.
double SinePosition(double cycles) {
    return 0.5 + 0.5 * std::sin(2 * std::numbers::pi * cycles);
}

TEST_F(Modes, TheLFORunsAtItsRateUnlessItIsHeldUp) {
    Start(Mode::Normal);
    EXPECT_NEAR(ValueAt(48000), SinePosition(0.1), 1e-3);
    lfo.highSpeed = true;
    // At the first rate, 60000 samples would add 0.125 of a cycle. With `highSpeed` they add 0.25.
    EXPECT_NEAR(ValueAt(60000), SinePosition(0.35), 1e-3);

    auto& calls = rig.GetEffect<YTest::TestEffect>().calls;
    // Modulation cuts a block of 512 into sub-blocks of 32. An effect that gets all 512 at once
    // shows that nothing is modulated.
    const auto subBlockLength = [&] {
        calls.clear();
        Run(512);
        return calls[0].count;
    };
    lfo.targets.StartLearning(false);
    EXPECT_EQ(subBlockLength(), 512);
    lfo.targets.StopLearning();
    bank.SetEnabled(false);
    EXPECT_EQ(subBlockLength(), 512);
    EXPECT_EQ(plugin.GetParameter(kGain), 0.5);
    bank.SetEnabled(true);
    // Had the phase run on through the two blocks held up above, the value would be off by about
    // 0.008, well beyond the tolerance.
    EXPECT_NEAR(Run(1), SinePosition(0.35), 1e-3) << "the phase has stood still";
    EXPECT_EQ(subBlockLength(), 32);
}

TEST_F(Modes, TheHostSetsThePhaseUnlessNotesDo) {
    Start(Mode::Normal);
    lfo.syncEnabled.Set(true);
    plugin.transport = {.position = 8.125, .transportSeen = true};
    EXPECT_NEAR(Run(1), SinePosition(0.25 + 0.125), 1e-3);

    lfo.GetMIDIReset().enabled = true;
    lfo.GetMIDIReset().phase = 0.5;
    rig.SendMIDI(0x90, 60, 100);
    // The note puts the phase at 0.5, and 2400 samples add a tenth of a cycle.
    EXPECT_NEAR(ValueAt(2400), SinePosition(0.5 + 0.1), 1e-3);
}

TEST_F(Modes, ASyncGroupSharesOnePhaseAndLetsGoOfALeaderThatLeaves) {
    // While both run at different rates, the lead changes hands in a pattern that repeats every
    // three sub-blocks. The count therefore decides who holds it when the second modulator stops.
    for (int subBlocks = 100; subBlocks < 103; ++subBlocks) {
        Start(Mode::Normal);
        Start(second, Mode::Normal, kGlide);
        lfo.records[YLFO::Frequency].Set(0.5);
        second.records[YLFO::Frequency].Set(1);
        lfo.phaseSyncGroup = second.phaseSyncGroup = 4;
        const double first = Run(32 * subBlocks);
        EXPECT_NEAR(first, plugin.GetParameter(kGlide), 1e-3);

        second.SetEnabled(false);
        const double before = ValueAt(320);
        // Half a period mirrors a sine about 0.5. At the rate of the one that left, 48000 samples
        // would be a whole period and give `before` again.
        EXPECT_NEAR(ValueAt(48000 - 1), 1 - before, 1e-3) << "half a period at its own rate";
    }
}

TEST_F(Modes, TheFollowerMapsItsLevel) {
    Start(Mode::Follower);
    YLFOFollower& follower = lfo.follower;
    follower.records[YLFOFollower::LevelMin].Set(-60);
    using enum YLFOFollowerMode;
    // The level is 0.01, or -40 dB, and the minimum 0.001. Logarithmic: 20 of 60 dB. Linear: 0.009
    // / 0.999. Squared: the root of the linear value. Direct: 0.011 / 1.001.
    for (const auto& [mode, value] :
         {std::pair{Logarithmic, 1 / 3.0}, {Linear, 0.009009}, {Squared, 0.094916}, {Direct, 0.010989}}) {
        follower.mode = mode;
        EXPECT_NEAR(Run(24000, 0.01f), value, 1e-5) << int(mode);
    }

    follower.mode = Logarithmic;
    follower.records[YLFOFollower::LevelMin].Set(-40.25);
    follower.records[YLFOFollower::LevelMax].Set(-80);
    // The maximum lies below the minimum, so the range runs 1 dB up from -40.25, and -40 dB is a
    // quarter of the way.
    EXPECT_NEAR(Run(64, 0.01f), 0.25, 1e-4) << "a range is at least 1 dB";
    follower.projection.enabled = true;
    EXPECT_NEAR(Run(64, 0.01f), SinePosition(0.75 + 0.25 / 2), 1e-3);

    follower.Reset();
    follower.mode = Linear;
    follower.maximize = true;
    EXPECT_NEAR(Run(24000, 0.2f), std::sqrt(0.5), 1e-3) << "full power, shared by two channels";
    follower.records[YLFOFollower::LFOModulation].Set(0.5);
    lfo.GetMIDIReset().enabled = true;
    rig.SendMIDI(0x90, 60, 100);
    // The note puts the LFO back to phase 0, where the sine stands at 0.5. Half modulation is the
    // mean of that and the follower's 0.707.
    EXPECT_NEAR(Run(1, 0.2f), (std::sqrt(0.5) + 0.5) / 2, 1e-3);
}

TEST_F(Modes, ADirectFollowerHearsSilenceInABlockWithoutSamples) {
    Start(Mode::Follower);
    YLFOFollower& follower = lfo.follower;
    follower.mode = YLFOFollowerMode::Direct;
    follower.records[YLFOFollower::LevelMin].Set(-60);
    const float samples[] = {0.5f};
    // Two channels come with a count of 0, and no channels with a count of 2, so both kinds of
    // empty input are tried.
    for (const int channels : {2, 0}) {
        follower.Process({.channels = {samples, samples}, .channelCount = channels, .count = 2 - channels});
        EXPECT_NEAR(follower.GetValue(), 0.001 / 1.001, 1e-9) << channels;
    }
}

TEST_F(Modes, TheFollowerHearsItsBandAndItsInputOnly) {
    Start(Mode::Follower);
    // Makes sub-blocks longer than the 256 samples of one piece.
    plugin.maxLFOBlockSize = 1000;
    lfo.follower.records[YLFOFollower::BandPassMax].Set(2);
    EXPECT_LT(Hear(YTest::Sine(5000, 48000, 24000), 4096), 0.01);
    // NaN must not stay in the filter or the detector: the sine that follows has to be heard as
    // usual.
    Run(100, NAN);
    EXPECT_GT(Hear(YTest::Sine(50, 48000, 48000), 4096), 0.9);

    lfo.records[YLFO::SideChain].Set(true);
    EXPECT_EQ(Run(24000, 1), 0) << "this effect has no side chain";
}

TEST_F(Modes, AudioOpensAndClosesTheEnvelopeWithHysteresis) {
    Start(Mode::Envelope);
    // The powers of both channels add up to 0.125, between the thresholds, and to 0.5.
    EXPECT_EQ(Run(9600, 0.25f), 0);
    EXPECT_EQ(Run(9600, 0.5f), 0.5);
    // The level that could not open the envelope before is enough to keep it open now.
    EXPECT_EQ(Run(9600, 0.25f), 0.5);
    EXPECT_EQ(Run(9600), 0);
}

TEST_F(Modes, NotesHoldTheEnvelopeFromTheFirstToTheLast) {
    lfo.envelope.trigger = YLFOEnvelopeMode::MIDI;
    // Note 50 goes down before the envelope mode starts and comes up after, which leaves the gate
    // with a note-off that has no note-on.
    rig.SendMIDI(0x90, 50, 100);
    Start(Mode::Envelope);
    rig.SendMIDI(0x80, 50);

    rig.SendMIDI(0x90, 60, 100);
    EXPECT_NEAR(ValueAt(360), 0.75, 1e-6) << "a note-off that the gate had not counted must not block it";
    Run(4800);
    rig.SendMIDI(0x90, 64, 100);
    rig.SendMIDI(0x80, 60);
    // Note 64 came before the release of 60, so one key is still down and the sustain level of 0.5
    // holds.
    EXPECT_EQ(ValueAt(4800), 0.5);
    rig.SendMIDI(0x80, 64);
    EXPECT_NEAR(ValueAt(1200), 0.25, 0.01);
    EXPECT_EQ(ValueAt(4800), 0);
}

TEST_F(Modes, TheRandomizerIsAFunctionOfThePosition) {
    // Position 2 falls exactly on a point, so smoothness plays no part and the value is the hash
    // of number 3.
    Start(Mode::Random);
    // The points and the spline were worked out with Python's integers.
    EXPECT_NEAR(ValueAt(48000), 0.880125124, 1e-6) << "without a host, a second is two quarter notes";
    const auto at = [&](double position) {
        plugin.transport = {.position = position, .transportSeen = true};
        return Run(1);
    };
    EXPECT_NEAR(at(4.5), 0.696560044, 1e-6);
    lfo.randomizer.records[YLFORandomizer::Smoothness].Set(0);
    lfo.randomizer.records[YLFORandomizer::Speed].Set(-1);
    // Half speed turns position 9 into place 4.5, the same as above, but smoothness 0 takes the
    // straight line: the mean of points 5 and 6.
    EXPECT_NEAR(at(9), 0.668513008, 1e-6);
    EXPECT_TRUE(std::isfinite(at(1e300) + at(INFINITY)));
}

TEST_F(Modes, PitchIsShiftedTunedAndHeld) {
    Start(Mode::Pitch);
    YLFORecords& records = lfo.pitch.records;
    // Lowers the detector's overlap from the default's 0.983 to 0.806.
    records[YLFOPitch::Accuracy].Set(0.2);
    records[YLFOPitch::ShiftOctaves].Set(1);
    // Nothing has been heard yet, so the held value is 0, the middle of the gain's range.
    EXPECT_EQ(Run(4800), 0.5);
    const YTest::Samples sharp = YTest::Sine(448, 48000, 24000, 0.5);
    EXPECT_NEAR(Hear(sharp), std::log10(896 / 20.0) / 3, 1e-4);

    lfo.pitch.autoTune = true;
    records[YLFOPitch::AutoTuneSpeed].Set(1);
    records[YLFOPitch::AutoTuneDepth].Set(1);
    records[YLFOPitch::MaxFrequency].Set(0);
    // Full auto-tune pulls 448 Hz to the A at 440 Hz, and the octave shift makes that 880 Hz.
    EXPECT_NEAR(Hear(sharp), std::log10(880 / 20.0) / 3, 1e-4) << "an empty window stands for the whole range";
    EXPECT_NEAR(Run(24000), std::log10(880 / 20.0) / 3, 0.01);
}

TEST_F(Modes, TheValueIsWrittenToTheHostAndReadBack) {
    Start(Mode::Normal);
    const int automated = rig.IndexOf("LFO 1 - Automated value");
    lfo.automationRead = lfo.automationWrite = true;
    // The second modulator is learning while the first writes its value, so a write taken for a
    // user's move would add a target.
    second.targets.StartLearning(true);
    const double value = ValueAt(48000);
    EXPECT_NEAR(value, SinePosition(0.1), 1e-3);
    EXPECT_EQ(rig.automation.back(), std::pair(automated, value));
    EXPECT_EQ(second.targets.GetCount(), 1) << "it is no gesture to learn from";

    lfo.automationWrite = false;
    plugin.SetParameter(automated, 0.125);
    // With writing off and reading still on, the host's value replaces the LFO's.
    EXPECT_EQ(Run(1), 0.125);
}

TEST_F(Modes, NoModeAllocatesWhileAllItsParametersAreAutomated) {
    lfo.follower.sideChain.equalizerEnabled = lfo.follower.sideChain.threePhaseFiltering = true;
    lfo.follower.detectorSettings.attackMode = YDynamicsProcessorFollower::Mode::Custom;
    lfo.pitch.autoTune = lfo.restoreWhenDisabled = true;
    lfo.ApplyFollowerSettings();
    YTest::Samples noise = YTest::Noise(512), output(512);
    const float* inputs[kMaxChannels] = {noise.data(), noise.data()};
    float* outputs[kMaxChannels] = {output.data()};
    Run(512);

    for (const Mode mode : {Mode::Normal, Mode::Follower, Mode::Envelope, Mode::Random, Mode::Pitch}) {
        // This comes before the counter, since choosing a mode may allocate, as for the pitch
        // detector.
        Start(mode);
        const YTest::AllocationCounter allocations;
        for (const double position : {0.0, 1.0, 0.6}) {
            for (const YAutomationAdapter* parameter : lfo.GetHostParameters())
                for (int i = 0; i < parameter->GetParameterCount(); ++i)
                    plugin.SetParameter(parameter->GetFirstIndex() + i, position);
            // Called directly, with buffers made beforehand, because `Run` would build its samples
            // while allocations are counted.
            plugin.ProcessAudio(inputs, outputs, 512);
        }
        EXPECT_EQ(allocations.Count(), 0) << int(mode);
        EXPECT_TRUE(std::isfinite(output.back()));
    }
}

} // namespace
