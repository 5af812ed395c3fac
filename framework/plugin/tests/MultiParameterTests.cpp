/*
 * Tests the multiparameters, single knobs that drive several linked parameters. The tests mostly
 * set up links with `Link`, move the knob with `Turn`, and compare the targets' positions with
 * values worked out by hand. They cover mapping and texts, switches and triggers that move over
 * time, banks, learning, reordering and random targets. In the timed modes the targets advance
 * with the processed blocks, so the length of `RunBlock` is part of the expected result.
 */
#include "base/YRandom.h"
#include "plugin/multiparameters/YMultiParameter.h"
#include "plugin/parameters/YAutomationAdapter.h"
#include "plugin/tests/PluginFixture.h"

using namespace YTest;

namespace {

struct MultiParameters : testing::Test, TestRig {
    /// Makes a link that lays the whole travel over an interval.
    YParameterLink& Link(YMultiParameter& owner, int target, double from = 0, double to = 1) {
        // A list that is not in use still has an entry 0, which is filled before others are added.
        YParameterLink& link = owner.links.IsInUse() ? owner.links.Add() : owner.links[0];
        link.Bind(plugin, target);
        link.enabled = true;
        link.rangeMode = YRangeMode::Interval;
        link.value = from;
        link.maxValue = to;
        owner.links.UpdateRecords();
        return link;
    }
    void Turn(double position) { plugin.SetParameter(knob, position); }
    // Bypasses `SetParameter`: the record is set directly, and the plug-in is told afterwards.
    // Learning is tested with edits of this kind.
    void Edit(int recordIndex, double position) {
        effect.Parameter(recordIndex).SetPosition(position);
        plugin.OnParameterEdited(recordIndex);
    }
    void MakeBanks() {
        first.mode = YMultiParameterMode::Banks;
        Link(first, kGain).banks = {0.9f, 0.1f, 0.5f, 0.3f};
        Link(first, kGlide).banks = {0, 0.25f, 0.75f, 1};
    }
    // The two pointers select the vector's range constructor, which copies the first four banks.
    std::vector<float> Banks(int link) { return {&first.links[link].banks[0], &first.links[link].banks[4]}; }

    // The rig is a base class and therefore complete before these members refer to it.
    YMultiParameters& all = *plugin.GetMultiParameters();
    YMultiParameter& first = all[0];
    const int knob = IndexOf("MultiParameter 1");
};

} // namespace

TEST_F(MultiParameters, LinksMapTheValueThroughRangeAndShape) {
    Link(first, kGain, 0.2, 0.6);
    YParameterLink& second = Link(first, kGlide);
    second.useFirstRange = second.invert = true;
    YParameterLink& third = Link(first, kDelay);
    third.shapeEnabled = true;
    third.shape.InsertPoint({.x = 0.25, .y = 0.75});
    third.UpdateShape();
    Link(first, kInvert, 1, 1).enabled = false;
    // The gain gets 0.2 + 0.25 * 0.4 = 0.3. The glide takes the same interval inverted, 0.6 - 0.1
    // = 0.5. The delay's shape lifts 0.25 to 0.75, and the disabled link does nothing.
    Turn(0.25);
    EXPECT_NEAR(Get(kGain), 0.3, 1e-12);
    EXPECT_NEAR(Get(kGlide), 0.5, 1e-12);
    EXPECT_EQ(Get(kDelay), 0.75);
    EXPECT_EQ(Get(kInvert), 0);

    plugin.SetParameter(IndexOf("MultiParameter 1 - MaxValue"), 1);
    plugin.SetParameter(IndexOf("MultiParameter 1 - Parameter 3 Value"), 1);
    // The first interval now ends at 1, so the gain is 0.2 + 0.25 * 0.8 = 0.4. The third runs from
    // 1 to 1 and ignores the knob.
    Turn(0.25);
    EXPECT_NEAR(Get(kGain), 0.4, 1e-12);
    EXPECT_EQ(Get(kDelay), 1);
    EXPECT_EQ(plugin.GetParameterValueName(IndexOf("MultiParameter 1 - MaxValue")), "+24.00 dB");
}

TEST_F(MultiParameters, TextsCanBeThoseOfTheFirstTarget) {
    Link(first, kGain, 0.75, 0.25);
    first.valueMode = YMultiParameterValueMode::ByFirstParameter;
    // Knob 0.25 puts the gain at 0.75 - 0.125 = 0.625, which is -24 + 0.625 * 48 = 6 dB.
    EXPECT_EQ(plugin.GetParameterValueNameFrom01(knob, 0.25), "+6.00 dB");
    EXPECT_NEAR(plugin.ParseParameterValueName(knob, "-12"), 1, 1e-7);
    EXPECT_EQ(Get(knob), 0.5) << "a host's parsing sets nothing";
    first.SetValueText("3 dB");
    EXPECT_NEAR(effect.Value(TestEffect::kGain), 3, 1e-6);
    // 20 dB lies outside the link's interval, which ends at 12 dB, so the knob keeps the 0.375
    // that 3 dB gave it.
    first.SetValueText("20 dB");
    EXPECT_NEAR(Get(knob), 0.375, 1e-8);
    EXPECT_EQ(automation.back().first, knob);
}

TEST_F(MultiParameters, LinksThatLeadInACircleEnd) {
    Link(first, IndexOf("MultiParameter 2"));
    Link(all[1], knob);
    // The link back to the first knob comes before this one, so the gain shows that the circle
    // ends and the remaining links are still served.
    Link(all[1], kGain);
    first.valueMode = all[1].valueMode = YMultiParameterValueMode::ByFirstParameter;
    Turn(0.25);
    EXPECT_EQ(Get(kGain), 0.25);
    // Following the first targets would lead back to this knob, so the text falls back to percent.
    EXPECT_EQ(plugin.GetParameterValueName(knob), "25.0%");
    EXPECT_NEAR(plugin.ParseParameterValueName(knob, "75"), 0.75, 1e-8);
}

TEST_F(MultiParameters, ASwitchGlidesAndCanTurnBack) {
    Link(first, kGlide);
    first.mode = YMultiParameterMode::Switch;
    first.switchTime.Set(0.1);
    Turn(0);
    RunBlock(100);
    Turn(1);
    effect.calls.clear();
    // 2400 samples are 0.05 s, half of the switch time. Turning back for 1200 samples then takes
    // off a quarter, which leaves 0.25.
    RunBlock(2400);
    EXPECT_EQ(effect.calls[0].count, 32);
    EXPECT_NEAR(Get(kGlide), 0.5, 1e-9);
    Turn(0);
    RunBlock(1200);
    EXPECT_NEAR(Get(kGlide), 0.25, 1e-9);

    first.ToggleSwitch();
    EXPECT_EQ(Get(knob), 1);
    // The remaining 0.75 needs 3600 samples, so the switch arrives within this block.
    RunBlock(4000);
    EXPECT_EQ(Get(kGlide), 1);
    effect.calls.clear();
    RunBlock(4000);
    ASSERT_EQ(effect.calls.size(), 1u) << "the target must not glide to where the switch has already put it";
    EXPECT_EQ(effect.calls[0].glide, 100);
}

TEST_F(MultiParameters, ATriggerRisesAndFallsOnce) {
    Link(first, kGain);
    first.mode = YMultiParameterMode::Trigger;
    first.switchTime.Set(0.5);
    Turn(1);
    for (double expected : {0.5, 1.0, 0.5, 0.0, 0.0}) {
        // 12000 samples are 0.25 s, half of the switch time: two blocks up, two down, and one more
        // to show that it does not start again.
        RunBlock(12000);
        EXPECT_NEAR(Get(kGain), expected, 0.003);
    }
    EXPECT_EQ(Get(knob), 0);

    first.switchTime.Set(0);
    Turn(1);
    // With no switch time the trigger still holds its top for one block, so that the targets see
    // it.
    for (double expected : {1, 0}) {
        RunBlock(8);
        EXPECT_EQ(Get(kGain), expected);
    }
}

TEST_F(MultiParameters, BanksAreBlendedAndRearranged) {
    MakeBanks();
    first.links[0].interpolate = false;
    // Four banks span three steps, so 0.5 is 1.5 steps along, shown as 2.50 because banks count
    // from 1. The glide blends 0.25 and 0.75, while the gain jumps to the third bank.
    Turn(0.5);
    EXPECT_EQ(Get(kGain), 0.5);
    EXPECT_NEAR(Get(kGlide), 0.5, 1e-12);
    EXPECT_EQ(plugin.GetParameterValueName(knob), "2.50");
    EXPECT_EQ(plugin.ParseParameterValueName(knob, "4"), 1);

    // Sorting by the first link carries the other links along: gains 0.1, 0.3, 0.5, 0.9 bring
    // their glides 0.25, 1, 0.75, 0.
    first.SortBanks(0, true);
    EXPECT_EQ(Banks(1), (std::vector{0.25f, 1.0f, 0.75f, 0.0f}));
    first.ReverseBanks();
    EXPECT_EQ(Banks(0), (std::vector{0.9f, 0.5f, 0.3f, 0.1f}));
    first.MoveBank(3, 1);
    EXPECT_EQ(Banks(0), (std::vector{0.9f, 0.1f, 0.5f, 0.3f}));
    EXPECT_NEAR(Get(kGain), 0.1, 1e-7);
    first.valueMode = YMultiParameterValueMode::ByFirstParameter;
    // 0 dB is gain position 0.5, halfway from the first bank's 0.9 to the second's 0.1. Half of
    // the first of three steps is 1/6.
    EXPECT_NEAR(plugin.ParseParameterValueName(knob, "0 dB"), 1.0 / 6, 1e-7);
}

TEST_F(MultiParameters, AutomaticGainLevelsEveryBank) {
    MakeBanks();
    first.bankCount = 2;
    AudioProgress progress(*this);
    first.RunAutomaticGain(progress);
    // That is 40 steps for each of the two banks in use.
    EXPECT_EQ(progress.steps, 80);
    EXPECT_NEAR(Banks(0)[0], 0.5, 1e-3);
    EXPECT_NEAR(Banks(0)[1], 0.5, 1e-3);
}

TEST_F(MultiParameters, LearningKeepsWhatWasMoved) {
    first.links.StartLearning(false);
    EXPECT_EQ(first.GetCaption(), "REC");
    // The lowest and highest positions count, not the last: 0.3 to 0.7 gives the range 0.4 checked
    // below.
    for (double position : {0.3, 0.7, 0.4})
        Edit(TestEffect::kGlide, position);
    // A parameter edited just once has shown no span, so it must not become a link.
    Edit(TestEffect::kMode, 1);
    first.links.StopLearning();
    ASSERT_EQ(first.links.GetCount(), 1);
    EXPECT_EQ(first.links[0].parameterName, "Glide");
    Turn(1);
    EXPECT_NEAR(Get(kGlide), 0.7, 1e-12);
    EXPECT_NEAR(Get(IndexOf("MultiParameter 1 - Range")), 0.4, 1e-12);

    // False keeps the existing links and adds to them; true, further down, clears them.
    first.links.StartLearning(false);
    Edit(TestEffect::kGain, 0);
    Edit(TestEffect::kGain, 1);
    first.links.StopLearning();
    EXPECT_EQ(first.links.GetCount(), 2);

    first.links.StartLearning(true);
    first.links.StopLearning();
    EXPECT_FALSE(first.links.IsInUse());
}

TEST_F(MultiParameters, ReorderingMovesTheContents) {
    for (int i = 0; i < 4; ++i) {
        all[i].name = YString::FromInteger(i);
        Link(all[i], i);
    }
    // Entry 1 moves to place 3 and those between shift down, so its link to the glide now belongs
    // to the fourth knob.
    all.Reorder(1, 3);
    EXPECT_EQ(all[0].name + all[1].name + all[2].name + all[3].name, "0231");
    plugin.SetParameter(IndexOf("MultiParameter 4"), 1);
    EXPECT_EQ(Get(kGlide), 1);
}

TEST_F(MultiParameters, RandomTargetsBelongToTheEffect) {
    for (int round = 0; round < 40; ++round) {
        first.links[0].AssignRandomTarget(plugin);
        const int target = first.links[0].parameterIndex;
        EXPECT_TRUE(target != kDelay && (target <= kInvert || target == IndexOf("Extra"))) << target;
    }
    // The choice goes by all 16 upper bits of the shared generator's new state, the sign bit included.
    const char* const none[] = {"\x01"};
    std::vector<int> candidates;
    // Collected in index order, on which the remainder below relies.
    for (int i = 0; i < plugin.GetParameterCount(); ++i)
        if (plugin.IsParameterRandomizable(i))
            candidates.push_back(i);
    for (uint32_t state : {0x12345678u, 0xfedcba98u, 0x80000000u, 7u}) {
        YRandom::GetGlobal().SetState(state);
        // State 7 gives 4029102, whose upper 16 bits are 61, so the choice is candidate 61 modulo
        // their number.
        const uint32_t next = state * 214013u + 2531011u;
        EXPECT_EQ(plugin.ChooseRandomParameter(none), candidates[(next >> 16) % candidates.size()]) << state;
    }
}
