// The modulator buttons and windows over a plug-in with modulators in a VST 2 adapter, on an imaginary screen.

#include "base/files/YFile.h"
#include "base/text/YFormatter.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/modulators/YDynamicsProcessorAdvancedSettings.h"
#include "editors/modulators/YModulatorEditor.h"
#include "editors/modulators/YModulatorPanel.h"
#include "editors/multiparameters/YLinkListPanel.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/containers/YTabSet.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/values/YControlValue.h"
#include "hosts/YModuleReference.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "hosts/tests/DuckerProduct.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "modulators/YLFOBank.h"
#include "modulators/YModulators.h"
#include "plugin/parameters/YAutomationAdapter.h"

#include "editors/tests/support/Vst2EditorFixture.h"

#include <gtest/gtest.h>

namespace {

// The ducker of the tests with CreateModulators among its features, so that its editor has a
// modulator panel to test.
constexpr YProductDescriptor kModulatedDucker{.name = "Ducker",
                                              .tag = "Duck",
                                              .category = "Fx",
                                              .effect = YEffectInterface<YTest::Ducker>,
                                              .features = {.surround = false, .createModulators = CreateModulators}};

// Opens the editor at a given scale and finds its modulator panel. The tests work on the real bank
// of the plug-in, so they see what the windows have written there.
class ModulatorEditor : public YTest::Vst2EditorFixture {
public:
    explicit ModulatorEditor(int scale = 1) : Vst2EditorFixture(kModulatedDucker, scale) {
        // Stays null when there is no editor; the tests assert it before they use it.
        panel = editor ? editor->GetModulatorPanel() : nullptr;
    }

    YLFO& First() { return (*YLFOBank::Of(plugin))[0]; }

    YModulatorPanel* panel = nullptr;
};

// The mode is set before the window opens, so the right tab shows that the window reads the
// modulator. Modulator 1 is opened first to check that its caption and ID count from one.
TEST_F(ModulatorEditor, OpensTheWindowOfAModulatorOnItsSavedMode) {
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->Find<YButton>("lfo0"));
    EXPECT_TRUE(panel->Find<YButton>("LFOMenu"));
    First().SetMode(YLFO::Mode::Random);
    panel->OnButtonClick(1);
    ASSERT_TRUE(panel->GetEditor(1));
    EXPECT_EQ(panel->GetEditor(1)->GetCaption(), "Modulator 2");
    EXPECT_EQ(panel->GetEditor(1)->GetID(), "ModulatorEditor2");
    panel->OnButtonClick(0);
    YModulatorEditor& window = *panel->GetEditor(0);
    // Tabs count from 0 in the order LFO, follower, envelope, random, pitch, so Random is 3 and
    // the Follower below is 1.
    EXPECT_EQ(window.GetModeTabs().GetSelected(), 3);

    window.GetModeTabs().SetSelected(1, true);
    desktop.Advance(10);
    EXPECT_EQ(First().GetMode(), YLFO::Mode::Follower);
    // Both modulator windows are still open here; closing the plug-in's editor has to take them
    // along.
    Call(Request::CloseEditor);
    EXPECT_TRUE(YControl::GetWindows().empty());
}

// Goes through the targets panel for the list of links, then through the button's check box for
// the switch.
TEST_F(ModulatorEditor, EditsTheTargetsAndSwitchesTheModulatorFromItsButton) {
    ASSERT_TRUE(panel);
    panel->OnButtonClick(0);
    YLinkListPanel& targets = panel->GetEditor(0)->GetTargetsPanel();
    // Replaces the target of the selected link and leaves the count alone, whereas AddLink below
    // makes a second link and moves the selection to it, at index 1.
    targets.ChooseParameter(YTest::Ducker::kLevel);
    EXPECT_EQ(First().targets[0].parameterIndex, YTest::Ducker::kLevel);
    targets.AddLink(YTest::Ducker::kLongName);
    EXPECT_EQ(First().targets.GetCount(), 2);
    EXPECT_EQ(targets.GetSelected(), 1);
    EXPECT_EQ(targets.GetList().GetItemCount(), 2);
    // Deletes link 1, the selected one, and leaves the link to the level that the second half
    // needs.
    targets.DeleteSelected();
    EXPECT_EQ(First().targets.GetCount(), 1);

    // Switching it on keeps the level to come back to.
    plugin.SetParameter(YTest::Ducker::kLevel, 0.25);
    auto& enable = *panel->Find<YCheckBox>("enable0");
    enable.Toggle();
    desktop.Advance(10);
    EXPECT_TRUE(First().enabled.IsOn());
    // A level set while the modulator is on must not last: switching it off brings back 0.25, not
    // 0.9.
    plugin.SetParameter(YTest::Ducker::kLevel, 0.9);
    enable.Toggle();
    desktop.Advance(10);
    EXPECT_FALSE(First().enabled.IsOn());
    EXPECT_NEAR(plugin.GetParameter(YTest::Ducker::kLevel), 0.25, 1e-6);
}

TEST_F(ModulatorEditor, CopiesAModulatorWithItsTargetsToTheOtherOne) {
    ASSERT_TRUE(panel);
    panel->OnButtonClick(0);
    panel->GetEditor(0)->GetTargetsPanel().ChooseParameter(YTest::Ducker::kLevel);
    // Set on the modulator while its window is open, and copied without letting time pass, so the
    // copy has to come from the modulator and not from the page shown.
    First().SetMode(YLFO::Mode::Pitch);
    panel->GetEditor(0)->OnCopy();
    panel->OnButtonClick(1);
    YModulatorEditor& second = *panel->GetEditor(1);
    second.OnPaste();
    YLFO& pasted = (*YLFOBank::Of(plugin))[1];
    EXPECT_EQ(pasted.GetMode(), YLFO::Mode::Pitch);
    EXPECT_EQ(pasted.targets[0].parameterIndex, YTest::Ducker::kLevel);
    // The paste must also move the open window to the page of the new mode, the pitch follower at
    // 4.
    EXPECT_EQ(second.GetModeTabs().GetSelected(), 4);
}

TEST_F(ModulatorEditor, SetsTheFollowersDetectorInItsAdvancedSettings) {
    ASSERT_TRUE(panel);
    panel->OnButtonClick(0);
    YModulatorEditor& window = *panel->GetEditor(0);
    window.OpenDetectorSettings();
    YDynamicsProcessorAdvancedSettings& settings = *window.GetDetectorSettings();
    EXPECT_TRUE(settings.IsWindowShown());
    EXPECT_FALSE(settings.GetAttackShapeEditor().IsEnabled()) << "the mode is Fast";

    auto& attack = *settings.Find<YControlValue>("AttackMode");
    // The value turns the text into its position, which is then set on the control, so the test
    // does not depend on where "Custom" stands among the modes.
    attack.GetValue()->SetText("Custom");
    attack.SetNormalizedValue(attack.GetValue()->GetPosition());
    attack.Step(0);
    settings.Find<YCheckBox>("ThreePhaseFiltering")->Toggle();
    desktop.Advance(10);
    // Called directly, so that the checks below need not wait for the window to notice the new
    // mode.
    settings.UpdateCustomShapeEditors();
    EXPECT_EQ(First().follower.detectorSettings.attackMode, YDynamicsProcessorFollower::Mode::Custom);
    EXPECT_TRUE(settings.GetAttackShapeEditor().IsEnabled());
    // Only the attack was set to Custom, so the release shape must stay locked.
    EXPECT_FALSE(settings.GetReleaseShapeEditor().IsEnabled());
    EXPECT_TRUE(First().follower.sideChain.threePhaseFiltering);
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        desktop.Screenshot(settings).SavePNG(Format("{0}/DetectorSettings.png", folder));

    // It goes with the modulator's window.
    panel->CloseEditors();
    // The one window left is the plug-in's editor.
    EXPECT_EQ(YControl::GetWindows().size(), 1u);
}

TEST_F(ModulatorEditor, ShowsTheHostsChangeOfItsShapeAtOnce) {
    ASSERT_TRUE(panel);
    panel->OnButtonClick(0);
    YModulatorEditor& window = *panel->GetEditor(0);
    // Returns the text of the first value control among the trackers, skipping children of other
    // types. Finding none gives the same empty text before and after, so the final check fails
    // rather than passing unnoticed.
    const auto shownShape = [&] {
        YControl* trackers = window.Find("SignalGenerator")->Find("Trackers");
        for (const auto& child : trackers->GetChildren())
            if (auto* value = dynamic_cast<YControlValue*>(child.get()))
                return value->GetContent()->GetText();
        return YString();
    };
    const YString before = shownShape();
    // Guards the index 0 in the next line.
    ASSERT_FALSE(First().GetShapeParameters().empty());
    // Goes through the effect's own entry point, as a host would, with the parameter's index in
    // the whole plug-in.
    effect->setParameter(effect, First().GetShapeParameters()[0]->GetFirstIndex(), 0.6f);
    desktop.Advance(60);
    EXPECT_NE(shownShape(), before);
}

// The test framework creates fixtures without arguments, so another scale needs a class of its
// own.
class ModulatorEditorAtDoubleSize : public ModulatorEditor {
protected:
    ModulatorEditorAtDoubleSize() : ModulatorEditor(2) {}
};

// With TAVOLIN_SCREENSHOTS set to a folder, the pictures of the editor and of the window's pages are saved there.
void DrawPages(ModulatorEditor& test, const YString& suffix) {
    test.panel->OnButtonClick(0);
    YModulatorEditor& window = *test.panel->GetEditor(0);
    const char* folder = std::getenv("TAVOLIN_SCREENSHOTS");
    const auto save = [&](const YControl& shown, const YString& name) {
        test.desktop.Advance(60);
        // The picture is taken even when no folder is set, so the drawing code runs in ordinary
        // test runs too.
        const YBitmap picture = test.desktop.Screenshot(shown);
        EXPECT_GT(picture.GetWidth(), 0);
        if (folder)
            picture.SavePNG(Format("{0}/{1}{2}.png", folder, name, suffix));
    };
    save(*test.editor, "ModulatorButtons");
    // The page number and the suffix are joined directly: page 3 with the suffix "200" is saved as
    // Modulator3200.png.
    for (int page = 0; page < window.GetModeTabs().GetTabCount(); ++page) {
        window.GetModeTabs().SetSelected(page, true);
        save(window, Format("Modulator{0}", page));
    }
}

TEST_F(ModulatorEditor, DrawsEveryPage) {
    DrawPages(*this, "");
}

// The suffix keeps these pictures from overwriting those at normal size.
TEST_F(ModulatorEditorAtDoubleSize, DrawsEveryPageLarger) {
    DrawPages(*this, "200");
}

} // namespace
