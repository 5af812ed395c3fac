/*
 * Checks the readings and the curve that the compressor hands to its displays, without opening an
 * editor. The tests set `displaysActive` themselves where the readings depend on it, and then load
 * settings or update before they read.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"

#include <gtest/gtest.h>

namespace {

using Compressor = YCompressorAudioEffectPlugin;

TEST(YCompressorDisplay, ReadingsFollowTheSignalAndAreEmptyInSilence) {
    YTest::PluginRig rig(YEffectInterface<Compressor>);
    Compressor& compressor = rig.GetEffect<Compressor>();
    compressor.BlockState().displaysActive = true;
    rig.Load("<settings amplituderatio='0' parameterratio='2' parameterattack='0' parameterrmslength='0'/>");
    EXPECT_EQ(compressor.GetReadings().output, 0);

    // A full-scale input leaves at 0.5, so the reduction reads sqrt(0.5). The output reading first
    // takes 0.001 off and rescales, (0.5 - 0.001) / 0.999, so that 0.001 falls on 0 and 1 stays 1.
    rig.Process(YTest::Audio(2, YTest::Samples(512, 1)));
    const Compressor::Readings loud = compressor.GetReadings();
    EXPECT_NEAR(loud.levels[0], 1, 1e-6);
    EXPECT_NEAR(loud.gainReduction, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(loud.output, std::sqrt(0.499 / 0.999), 1e-6);

    // After two seconds of silence the output is empty at once, but its hold has fallen just by
    // exp(-0.4): 0.5 becomes 0.335, which reads as 0.578. A reduction above 1 lies beyond the
    // scale's full end, so it counts as empty.
    compressor.ProcessSilence(2 * 48000);
    const Compressor::Readings quiet = compressor.GetReadings();
    EXPECT_GT(quiet.gainReduction, 1);
    EXPECT_EQ(quiet.output, 0);
    EXPECT_NEAR(quiet.outputHold, std::sqrt((0.5 * std::exp(-0.4) - 0.001) / 0.999), 1e-6);
}

TEST(YCompressorDisplay, TheCurveIsTheIdentityBeforeTheFirstUpdate) {
    const Compressor::Readings readings = Compressor().GetReadings();
    EXPECT_EQ(readings.curve.GetOutput(0.5), 0.5);
    EXPECT_EQ(readings.curve.GetOutput(2), 2);
}

// No sample rate is ever given here, so `Update` must compute the curve without one. The threshold
// itself comes out unchanged, hence the exact comparison.
TEST(YCompressorDisplay, TheCurveFollowsTheParametersBeforeTheSampleRateIsKnown) {
    Compressor compressor;
    compressor.Parameter(Compressor::kRatio).Set(2);
    compressor.Update();
    // A threshold of 0.25 at 2:1 gives half of full scale.
    EXPECT_NEAR(compressor.GetReadings().curve.GetOutput(1), 0.5, 1e-12);
    EXPECT_EQ(compressor.GetReadings().curve.GetOutput(0.25), 0.25);
}

TEST(YCompressorDisplay, DrawingStartsFromTheCurveThatAnOpenEditorShows) {
    YTest::PluginRig rig(YEffectInterface<Compressor>);
    Compressor& compressor = rig.GetEffect<Compressor>();
    rig.Load("<settings amplituderatio='0' parameterratio='2' parametermaximize='1'/>");
    // While no display is active the shape stays the identity. Afterwards x = 0.5 means a level of
    // 0.25, the threshold; maximizing doubles it, since full scale would otherwise give 0.5, and
    // the root of 0.5 is drawn.
    EXPECT_EQ(compressor.CustomShape().GetValue(0.5), 0.5);
    compressor.BlockState().displaysActive = true;
    compressor.Update();
    EXPECT_NEAR(compressor.CustomShape().GetValue(0.5), std::sqrt(0.5), 1e-12);
}

} // namespace
