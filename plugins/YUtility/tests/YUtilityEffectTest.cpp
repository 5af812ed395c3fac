/*
 * Runs the whole effect in a plug-in rig to check the tail it reports and that updating it does
 * not allocate.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YUtility/YUtilityAudioEffectPlugin.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

using Utility = YUtilityAudioEffectPlugin;

TEST(YUtilityEffect, TheTailIsEndlessOnlyForAnExpressionThatCompiles) {
    YTest::PluginRig rig(YEffectInterface<Utility>);
    Utility& utility = rig.GetEffect<Utility>();
    rig.Load("<settings parameterExpressionEnabled='1'/>");
    EXPECT_EQ(utility.GetTailSize(), -1);
    // "x+" lacks an operand and does not compile, so the tail falls back to the sum of the other
    // stages.
    rig.Load("<settings parameterExpressionEnabled='1' parameterExpression='x+' parameterDCBlocker='1' "
             "parameterDelayEnabled='1' parameterDelaySamples='5' parameterRMSEnabled='1' parameterRMSLength='0.5'/>");
    EXPECT_EQ(utility.GetTailSize(), 1024 + 5 + 96000);
}

TEST(YUtilityEffect, UpdateAllocatesNeitherForTheDelayNorForAnEditedExpression) {
    YTest::PluginRig rig(YEffectInterface<Utility>, {.sampleRate = 192000});
    Utility& utility = rig.GetEffect<Utility>();
    utility.Parameter(Utility::kDelay).Set(1);
    utility.Parameter(Utility::kExpressionText).text = "x*p1";
    utility.ParameterChanged(Utility::kExpressionText);
    // Counting starts after the edit has been announced through ParameterChanged, so only the loop
    // is measured.
    const YTest::AllocationCounter allocations;
    // Shrinks the delay from its maximum and grows it back, 1920000 samples at this rate.
    for (const double seconds : {10, 9, 10}) {
        utility.Parameter(Utility::kDelayTime).Set(seconds);
        utility.Update();
    }
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
