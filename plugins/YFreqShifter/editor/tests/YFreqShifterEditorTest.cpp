/*
 * Runs the shifter's editor inside a test rig that plays the host. The tests press the button that
 * keeps the synchronised delay, open and close the window under a playing host, and measure the
 * layout at two sizes.
 */
#include "plugins/YFreqShifter/editor/YFreqShifterEditor.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "editors/parameters/YPluginParameters.h"
#include "plugins/YFreqShifter/YFrequencyShifterAudioEffectPlugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Shifter = YFrequencyShifterAudioEffectPlugin;

TEST(FreqShifterEditor, SetFeedbackDelayKeepsTheSynchronisedDelay) {
    // Ties the descriptor to this editor, since the rig gets only the descriptor.
    EXPECT_EQ(kProduct.editor, &CreateYFreqShifterEditor);
    YTest::PluginEditorRig rig(kProduct, 1, 44100);
    rig.Open();
    auto& effect = rig.GetEffect<Shifter>();
    YControl* group = rig.Find<YPluginParameters>("MainPluginParameters").GetParameterControl(Shifter::kSync);
    ASSERT_TRUE(group);
    YCaptionButton* button = nullptr;
    // The button is known by its internal name, as the group may own other objects too.
    for (const auto& owned : group->GetOwnedObjects())
        button = owned->name == "SetAsRate" ? owned.get() : button;
    ASSERT_TRUE(button);
    EXPECT_EQ(button->content->GetText(), "Set Feedback delay");

    // The order matters: the tempo and the switch come first, then a block is processed, so that a
    // synchronised delay exists before the button copies it.
    rig.Play(120);
    effect.Parameter(Shifter::kSync).Set(1);
    effect.NotifyChangedAndUpdate();
    rig.Process(std::vector<float>(512));
    std::vector<int32_t> automated;
    // Hooked up only now, so that the list does not hold what switching the synchronisation on may
    // have reported.
    rig.onHostRequest = [&](Vst2::HostRequest request, int32_t index) {
        if (request == Vst2::HostRequest::Automate)
            automated.push_back(index);
    };
    button->itemEvent.Call();
    rig.Advance(60);
    // Half the period of a quarter note at 120 beats a minute.
    EXPECT_NEAR(effect.Value(Shifter::kDelay), 0.25, 1e-9);
    EXPECT_NE(std::ranges::find(automated, int32_t(Shifter::kDelay)), automated.end()) << "the host hears of it";
}

TEST(FreqShifterEditorUnderAHost, OpensAndClosesWhileTheHostPlaysAutomatesAndLoads) {
    YTest::PluginEditorRig rig(kProduct);
    rig.PlayAndAutomateWhileOpening(5);
}

TEST(FreqShifterEditorLook, TheShapeFillsWhatTheParametersLeaveAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        YTest::PluginEditorRig rig(kProduct, size);
        YEditorWindow& window = rig.Open();
        const auto& shape = rig.Find<YSignalGeneratorEditor>("SignalEditor");
        // A share of the window holds at both sizes; the least height is absolute, so it is
        // scaled: 200 at size 1, 400 at size 2.
        EXPECT_GE(shape.GetWidth(), window.GetSize().width * 3 / 4);
        EXPECT_GE(shape.GetHeight(), 200 * size);
        rig.OfferPicture("YFreqShifter");
    }
}

} // namespace
