/*
 * Checks how the equalizer's bands look to a host: their places among the parameters, their texts,
 * which edits are reported, and the tail. The fixture takes the effect from the rig and the
 * automation object from the effect, so its members depend on their order. The tests ask that
 * object directly or read what the rig recorded.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YEqualizer/YEqualizerAudioEffectPlugin.h"

#include <gtest/gtest.h>

namespace {

struct BandAutomation : testing::Test {
    YTest::PluginRig rig{YEffectInterface<YEqualizerAudioEffectPlugin>};
    YEqualizerAudioEffectPlugin& effect = rig.GetEffect<YEqualizerAudioEffectPlugin>();
    YEqualizerAutomation& automation = effect.BandAutomation();
};

TEST_F(BandAutomation, TheBandsFollowTheEffectsOwnParameters) {
    EXPECT_EQ(rig.IndexOf("Equalizer band 1 - Enable 1"), 3);
    // A band takes seven fields, so band 6 starts at 3 + 5 * 7 = 38 and its last field is 44.
    EXPECT_EQ(rig.IndexOf("Equalizer band 6 - Harmonics semitones 6"), 44);
}

TEST_F(BandAutomation, ValuesAreShownAndParsed) {
    using enum YEqualizerAutomation::Field;
    // 0.0625 is half of the 1/8 between two types and already gives the second, while 0.0624 still
    // gives the first.
    const std::tuple<int, double, const char*> texts[] = {
        {kEnable, 0.5, "On"},         {kFrequency, 1 / 3.0, "200 Hz"},  {kGain, 0.75, "+12.00 dB"},
        {kQ, 0.0625, "10.025000"},    {kType, 0.0624, "Peak"},          {kType, 0.0625, "Low-shelf"},
        {kHarmonics, 0.25, "-50.0%"}, {kHarmonicsSemitones, 1, "48.00"}};
    for (const auto& [field, position, text] : texts) {
        EXPECT_EQ(automation.GetValueTextFrom01(field, position), text);
        if (automation.IsInterpolated(field)) {
            EXPECT_NEAR(automation.ParseValueText(field, text), position, 1e-9) << text;
        }
    }
    EXPECT_EQ(automation.ParseValueText(kQ, "30"), 0);
    EXPECT_EQ(automation.ParseValueText(kEnable, "1"), 1);
    EXPECT_EQ(automation.ParseValueText(kEnable, "0"), 0);
    EXPECT_EQ(automation.ParseValueText(kType, "Notch"), 0);

    effect.Equalizer().bands[0].order = 1;
    automation.SetValue(kType, 3 / 8.0, false);
    EXPECT_EQ(automation.GetValueText(kType), "Low-pass (24 dB/oct)");
    EXPECT_EQ(automation.GetValueTextFrom01(kType, 6 / 8.0), "High-pass (6 dB/oct)");
}

TEST_F(BandAutomation, AnEditSendsOnlyWhatTheHostDoesNotKnow) {
    rig.Load("<settings><Graph><point/><point/><point x='2' y='3' q='2'/></Graph></settings>");
    // Q comes from the host here, so it must not be sent back. The place is that of the third
    // band, 3 + 2 * 7.
    rig.plugin.SetParameter(3 + 14 + YEqualizerAutomation::kQ, 0.25, false);
    rig.automation.clear();

    effect.Equalizer().bands[2].y = 12;
    rig.Process({YTest::Samples(64), YTest::Samples(64)});
    automation.SendChangedRange(2);
    // The second call has nothing new to send.
    automation.SendChangedRange(2);
    EXPECT_EQ(rig.automation, (std::vector<std::pair<int, double>>{{3 + 14 + YEqualizerAutomation::kGain, 0.75}}));
}

TEST_F(BandAutomation, TheTailGrowsWithTheSections) {
    EXPECT_EQ(effect.GetTailSize(), 2048);
    rig.Load("<settings><Graph><point type='Notch' Order='3'/></Graph></settings>");
    EXPECT_EQ(effect.GetTailSize(), 5 * 1024);
}

} // namespace
