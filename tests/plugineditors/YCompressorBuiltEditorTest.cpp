/*
 * Checks a drawn compressor curve against sound. For each setting, the parameters go into the
 * effect behind an open editor, and the rig's saved state is loaded into a separately built
 * library. Steady sines through that library then give a measured gain, which must lie within 0.1
 * dB of the gain read from the graph.
 */
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"
#include "plugins/YCompressor/editor/YCompressorGraph.h"
#include "tests/support/Effect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Compressor = YCompressorAudioEffectPlugin;

TEST(CompressorBuiltEditor, TheGraphDrawsTheGainThatTheBuiltLibraryAppliesToSteadySines) {
    struct Setting {
        double threshold, ratio;
        int knee;
        double kneeSize;
        bool maximize;
    };
    constexpr Setting kSettings[] = {
        {0.5, 2, 0, 0, false}, {0.3, 4, 1, 0.5, false}, {0.7, 10, 2, 1, true}, {0.6, 20, 2, 0.3, false}};
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    Compressor& shown = rig.GetEffect<Compressor>();
    for (const Setting& setting : kSettings) {
        for (const auto& [index, value] : {std::pair<int, double>{Compressor::kThreshold, setting.threshold},
                                           {Compressor::kRatio, setting.ratio},
                                           {Compressor::kKneeMode, setting.knee},
                                           {Compressor::kKneeSize, setting.kneeSize},
                                           {Compressor::kMaximize, setting.maximize},
                                           {Compressor::kRMSLength, 0.05},
                                           {Compressor::kAttack, 0.02},
                                           {Compressor::kRelease, 0.02}})
            shown.Parameter(index).Set(value);
        // The notification and the advance come before the graph is read and the state saved, so
        // both sides are compared at the new setting.
        shown.NotifyChangedAndUpdate();
        rig.Advance(50);
        const auto& graph = rig.Find<YCompressorGraph>("shapeeditor");

        // A fresh instance for each setting keeps the detector from carrying anything over from
        // the previous one.
        YTest::Effect built("YCompressor");
        ASSERT_TRUE(built->LoadState(rig.SaveState()));
        built->Prepare(built->GetSetup());
        for (const double amplitude : {0.05, 0.2, 0.5, 0.9}) {
            // The detector follows the root of the mean square; the graph is on the shape scale.
            const double level = amplitude / std::sqrt(2), curve = graph.GetShapeValue(std::sqrt(level));
            // At amplitude 0.5 the level is about 0.354, so the graph is read at about 0.595. A
            // curve value of 0.595 squares back to 0.354, a gain of 0 dB.
            EXPECT_NEAR(built.MeasureGain(1000, amplitude), YTest::Decibels(curve * curve / level), 0.1)
                << setting.threshold << " " << setting.ratio << " knee " << setting.knee << " at " << amplitude;
        }
    }
}

} // namespace
