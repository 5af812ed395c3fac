/*
 * Checks the ring modulator's editor through a rig: the Enable buttons in the captions, opening
 * and closing under a playing host, and the room the shapes get. The button test follows a switch
 * from the caption to the effect's parameters and on to the host.
 */
#include "plugins/YRingModulator/editor/YRingModulatorEditor.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "editors/parameters/YPluginParameters.h"
#include "plugins/YRingModulator/YRingModulatorAudioEffectPlugin.h"

#include <gtest/gtest.h>

namespace {

using RingModulator = YRingModulatorAudioEffectPlugin;

TEST(RingModulatorEditor, EachOscillatorHasAnEnableButtonThatTheHostHears) {
    EXPECT_EQ(kProduct.editor, &CreateYRingModulatorEditor);
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    auto& effect = rig.GetEffect<RingModulator>();
    auto& panel = rig.Find<YPluginParameters>("MainPluginParameters");
    // Starts out as null pointers, so a button that is not found is caught by the assertion below
    // before it is used.
    std::array<YCaptionButton*, RingModulator::kOscillatorCount> buttons{};
    for (int k = 0; k < RingModulator::kOscillatorCount; ++k) {
        YControl* group = panel.GetParameterControl(RingModulator::IndexOf(k, RingModulator::kGroup));
        ASSERT_TRUE(group);
        for (const auto& owned : group->GetOwnedObjects())
            if (owned->content->GetText() == "Enable")
                buttons[size_t(k)] = owned.get();
        ASSERT_TRUE(buttons[size_t(k)]) << k;
        EXPECT_NE(buttons[size_t(k)]->help.ToUTF8().find("enables or disables the oscillator"), std::string::npos);
    }
    // The first oscillator is on by default and the second off, which is why the depth of the
    // second is disabled too.
    EXPECT_TRUE(buttons[0]->IsSwitched());
    EXPECT_FALSE(buttons[1]->IsSwitched());
    const int depth = RingModulator::IndexOf(1, RingModulator::kDepth);
    EXPECT_FALSE(effect.Parameter(depth).IsEnabled());

    // Opening the editor may have automated something already, so only the increase from here on
    // counts.
    const int automations = rig.automations;
    buttons[1]->SetSwitched(true);
    // The event is called by hand after the switch is set, to stand for the user's click.
    buttons[1]->itemEvent.Call();
    rig.Advance(60);
    EXPECT_TRUE(effect.Parameter(RingModulator::IndexOf(1, RingModulator::kEnable)).IsOn());
    // Turning the oscillator on has to reach Update as well, which enables its depth.
    EXPECT_TRUE(effect.Parameter(depth).IsEnabled());
    EXPECT_GT(rig.automations, automations);
}

TEST(RingModulatorEditorUnderAHost, OpensAndClosesWhileTheHostPlaysAutomatesAndLoads) {
    YTest::PluginEditorRig rig(kProduct);
    rig.PlayAndAutomateWhileOpening(5);
}

TEST(RingModulatorEditorLook, TheShapeFillsWhatTheParametersLeaveAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        YTest::PluginEditorRig rig(kProduct, size);
        YEditorWindow& window = rig.Open();
        const auto& shape = rig.Find<YSignalGeneratorEditor>("signaleditor1");
        // Two shapes share the width, so each can have at most about half; two fifths leaves room
        // for borders.
        EXPECT_GE(shape.GetWidth(), window.GetSize().width * 2 / 5);
        // The least height grows with the window: 200 at size 1 and 400 at size 2.
        EXPECT_GE(shape.GetHeight(), 200 * size);
        rig.OfferPicture("YRingModulator");
    }
}

} // namespace
