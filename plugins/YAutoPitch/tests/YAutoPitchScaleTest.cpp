/*
 * Checks the scale without an editor: what ApplyType sets, what a saved state holds and what
 * ReportScaleChange sends to the host. Changes made by ApplyType are not reported until
 * ReportScaleChange is called with the effect's lock.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YAutoPitch/YAutoPitchAudioEffectPlugin.h"

#include <gtest/gtest.h>

namespace {

using AutoPitch = YAutoPitchAudioEffectPlugin;

TEST(YAutoPitchScale, AScaleOnARootIsStoredAndItsChangesAreReported) {
    YTest::PluginRig rig(YEffectInterface<AutoPitch>);
    YAutoPitchScale& scale = rig.GetEffect<AutoPitch>().Scale();
    scale.type = 1;
    scale.ApplyType(2);
    scale.ReportScaleChange(rig.GetEffect<AutoPitch>().Lock());
    EXPECT_EQ(rig.Save().GetAttribute("Scale"), "011010110101");
    EXPECT_EQ(rig.Save().GetAttributeInt("ScaleNote"), 2);
    ASSERT_EQ(rig.automation.size(), 10u);
    // Each of the five changed notes sends its old and its new value, so entry 1 is the new value
    // of the first one, C.
    EXPECT_EQ(rig.automation[1], std::pair(scale.GetFirstIndex(), 0.0));
    EXPECT_EQ(scale.ParseValueText(2, scale.GetValueText(2)), 1);
}

TEST(YAutoPitchScale, ANoteThatTheHostSetIsNotReportedBack) {
    YTest::PluginRig rig(YEffectInterface<AutoPitch>);
    YAutoPitchScale& scale = rig.GetEffect<AutoPitch>().Scale();
    // Here 0.5 switches note 3 off, so the fourth digit of the saved scale becomes 0.
    scale.SetValue(3, 0.5, true);
    scale.ReportScaleChange(rig.GetEffect<AutoPitch>().Lock());
    EXPECT_EQ(rig.Save().GetAttribute("Scale"), "111011111111");
    EXPECT_TRUE(rig.automation.empty());
}

TEST(YAutoPitchScale, StoredIndicesAreClamped) {
    YTest::PluginRig rig(YEffectInterface<AutoPitch>);
    YAutoPitchScale& scale = rig.GetEffect<AutoPitch>().Scale();
    // Both values lie outside their ranges: the root is raised to 0, so the scale below starts on
    // C, and the type falls to the last one.
    rig.Load("<settings ScaleType='99' ScaleNote='-5'/>");
    scale.ApplyType(scale.GetRoot());
    EXPECT_EQ(rig.Save().GetAttribute("Scale"), "101010010100");
}

} // namespace
