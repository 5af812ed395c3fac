/*
 * Plays an envelope generator sample by sample and compares its level with values worked out from
 * the stage lengths. The fixture computes the envelope before a test runs; tests that change
 * parameters or custom curves call ComputeADSR again before they play. The playing position lives
 * in a separate state, so successive Play calls continue from where the last one stopped.
 */
#include "dsp/envelopes/YADSR.h"

#include "base/xml/YStoreContext.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

/// Delay 10, attack 100, hold 10, decay 100 and release 200 samples; sustain 0.5.
struct YADSRTest : testing::Test {
    YADSR adsr;
    YADSR::PlayState state;

    YADSRTest() {
        adsr.sampleRate = 1000;
        adsr.parameters = {0.01, 0.1, 0.01, 0.1, 0.2, 0.5};
        adsr.ComputeADSR();
    }

    /// The level after that many samples.
    double Play(int samples) {
        for (int i = 0; i < samples; ++i)
            adsr.Next(state, 1);
        // A step of zero reads the level without moving on.
        return adsr.Next(state, 0);
    }
};

TEST_F(YADSRTest, PlaysItsStagesAndWaitsForTheNoteOff) {
    EXPECT_EQ(Play(5), 0);
    adsr.Start(state, 0);
    // The counts add up: 10 ends the delay, 60 is mid attack, 115 is in the hold, 170 is mid decay
    // and 5170 is deep in the sustain.
    for (const auto& [samples, level] : {std::pair(10, 0.0), {50, 0.5}, {55, 1}, {55, 0.75}, {5000, 0.5}})
        EXPECT_NEAR(Play(samples), level, 1e-9);
    adsr.Release(state, 20);
    EXPECT_NEAR(Play(20), 0.5, 1e-9);
    // Half of the 200 release samples have passed, so half of the sustain level is left.
    EXPECT_NEAR(Play(100), 0.25, 1e-9);
    EXPECT_EQ(Play(101), 0);
}

TEST_F(YADSRTest, AnEarlyNoteOffStillPlaysAttackAndDecay) {
    adsr.Start(state, 0);
    adsr.Release(state, 0);
    EXPECT_NEAR(Play(115), 1, 1e-9);
    EXPECT_NEAR(Play(206), 0.25, 1e-9);
}

TEST_F(YADSRTest, ALongStepDoesNotSkipTheSustain) {
    adsr.Start(state, 0);
    for (int i = 0; i < 5; ++i)
        adsr.Next(state, 512);
    // The steps cover 2560 samples, far past the decay's end at 220, and no note-off has come.
    EXPECT_EQ(Play(0), 0.5);
}

TEST_F(YADSRTest, ANewNoteResumesTheAttackAtThePresentLevel) {
    for (const double shape : {0.0, 0.8}) {
        adsr.parameters[YADSR::AttackShape] = shape;
        adsr.ComputeADSR();
        // The previous round left the state in a sustain, so each shape starts afresh.
        state = {};
        adsr.Start(state, 0);
        adsr.Release(state, 0);
        const double level = Play(300);
        adsr.Start(state, 0);
        EXPECT_NEAR(Play(0), level, 1e-5);
        // The attack ends at sample 110, so the restarted note must still be inside it. It then
        // settles at the sustain, which shows that the old note-off is forgotten.
        EXPECT_LT(state.position, 110);
        EXPECT_EQ(Play(5000), 0.5);
    }
}

TEST_F(YADSRTest, TheCustomReleaseStartsWhereTheCustomAttackEnds) {
    adsr.customShape = true;
    adsr.customAttack.points.back().y = 0.8;
    adsr.customRelease.points[0].y = 0.5;
    adsr.ComputeADSR();
    adsr.Start(state, 0);
    EXPECT_NEAR(Play(50), 1, 1e-9);
    EXPECT_NEAR(Play(5000), 0.8, 1e-9);
    adsr.Release(state, 0);
    // Half of the attack's final 0.8, not half of the 0.5 set on the release's first point.
    EXPECT_NEAR(Play(101), 0.4, 1e-9);
}

TEST_F(YADSRTest, StoresOnlyTheSettingsOfItsMode) {
    for (const bool custom : {false, true}) {
        adsr.customShape = custom;
        adsr.customAttack.points[1].x = 0.25;
        adsr.ComputeADSR();
        YStoreContext storing("Envelope");
        adsr.Store(storing);
        EXPECT_EQ(storing.GetItem().HasAttribute("Sustain"), !custom);
        EXPECT_EQ(storing.GetItem().HasSubItem("EnvelopeAttack"), custom);

        YADSR loaded;
        loaded.sampleRate = 1000;
        // The opposite mode is set beforehand, so the mode itself must come from the stored item.
        loaded.customShape = !custom;
        YStoreContext loading = YStoreContext::Loading(storing.GetItem());
        loaded.Store(loading);
        EXPECT_EQ(loaded.GetEnvelope(), adsr.GetEnvelope());
    }
}

TEST(YADSR, AutomationDoesNotAllocate) {
    YADSR adsr;
    // Counting starts after the construction, which may allocate.
    const YTest::AllocationCounter allocations;
    adsr.parameters.fill(0.5);
    adsr.ComputeADSR();
    adsr.customShape = true;
    adsr.ComputeADSR();
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
