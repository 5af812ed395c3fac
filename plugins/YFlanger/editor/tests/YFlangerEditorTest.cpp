/*
 * Drives the flanger's editor through a rig that plays the host, pressing buttons by calling their
 * events and then looking at the effect, the open windows and the automation count. The first two
 * tests share a fixture that finds buttons beside the sync parameter. The last two build their own
 * rig, to open the editor while the host is busy and to measure its layout at two sizes.
 */
#include "plugins/YFlanger/editor/YFlangerEditor.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/YMIDIResetProcessorEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "editors/parameters/YPluginParameters.h"
#include "plugins/YFlanger/YFlangerAudioEffectPlugin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FlangerEditor : public testing::Test {
protected:
    FlangerEditor() { EXPECT_EQ(kProduct.editor, &CreateYFlangerEditor); }

    YModulationPluginBase& Effect() { return rig.GetEffect<YModulationPluginBase>(); }
    YCaptionButton& Button(const YString& name) {
        // The buttons belong to the control of the sync parameter. Without that control the loop
        // has nothing to visit, and the throw names the button that was missed.
        YControl* group =
            rig.Find<YPluginParameters>("MainPluginParameters").GetParameterControl(Effect().GetSyncIndex());
        for (const auto& button : group ? group->GetOwnedObjects() : decltype(group->GetOwnedObjects()){})
            if (button->name == name)
                return *button;
        throw std::runtime_error("no button " + name.ToUTF8());
    }
    // Searches the open windows by type. Null means that none is open, which the tests check
    // before the click and after closing.
    static YMIDIResetProcessorEditor* FindResetWindow() {
        for (YControl* window : YControl::GetWindows())
            if (auto* editor = dynamic_cast<YMIDIResetProcessorEditor*>(window))
                return editor;
        return nullptr;
    }

    YTest::PluginEditorRig rig{kProduct};
};

TEST_F(FlangerEditor, SetRateKeepsTheSpeedOfTheSynchronisedLFO) {
    rig.Open();
    EXPECT_EQ(Button(u"SetAsRate"_y).content->GetText(), "Set Rate");
    rig.Play(120);
    Effect().Parameter(Effect().GetSyncIndex()).Set(1);
    Effect().NotifyChangedAndUpdate();
    rig.Process(std::vector<float>(512));
    // Noted after the sync parameter was set, so that this change does not count.
    const int automations = rig.automations;
    Button(u"SetAsRate"_y).itemEvent.Call();
    rig.Advance(60);
    // A quarter note at 120 beats a minute lasts half a second.
    EXPECT_NEAR(std::pow(10, Effect().Value(Effect().GetRateIndex())), 2, 1e-6);
    EXPECT_GT(rig.automations, automations);
}

TEST_F(FlangerEditor, MIDIResetOpensItsSettingsWhichGoWithTheEditor) {
    rig.Open();
    EXPECT_FALSE(FindResetWindow());
    Button(u"MIDIReset"_y).itemEvent.Call();
    YMIDIResetProcessorEditor* window = FindResetWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsWindowShown());
    // The enabling switch has to be the first object the window owns.
    YCaptionButton& enable = *window->GetOwnedObjects().front();
    enable.SetSwitched(true);
    enable.itemEvent.Call();
    EXPECT_TRUE(Effect().MIDIReset().enabled);

    // A second click replaces the window; closing the editor takes it along, and the setting stays.
    Button(u"MIDIReset"_y).itemEvent.Call();
    EXPECT_TRUE(FindResetWindow());
    rig.Close();
    EXPECT_FALSE(FindResetWindow());
    EXPECT_TRUE(Effect().MIDIReset().enabled);
}

TEST(FlangerEditorUnderAHost, OpensAndClosesWhileTheHostPlaysAutomatesAndLoads) {
    YTest::PluginEditorRig rig(kProduct);
    rig.PlayAndAutomateWhileOpening(5);
}

TEST(FlangerEditorLook, TheShapeFillsWhatTheParametersLeaveAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        YTest::PluginEditorRig rig(kProduct, size);
        YEditorWindow& window = rig.Open();
        const auto& shape = rig.Find<YSignalGeneratorEditor>("signaleditor");
        EXPECT_GE(shape.GetWidth(), window.GetSize().width * 3 / 4);
        // Scales with the editor: at least 200 at size 1 and 400 at size 2.
        EXPECT_GE(shape.GetHeight(), 200 * size);
        rig.OfferPicture("YFlanger");
    }
}

} // namespace
