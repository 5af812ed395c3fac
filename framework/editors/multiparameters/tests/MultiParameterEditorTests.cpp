// The multiparameter buttons and windows over a plug-in in a VST 2 adapter, on an imaginary screen.

#include "base/files/YFile.h"
#include "base/text/YFormatter.h"
#include "base/xml/YStoreContext.h"
#include "editors/multiparameters/YMultiParameterEditor.h"
#include "editors/multiparameters/YMultiParameterPanel.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/values/YControlValue.h"
#include "gui/windowing/YClipboard.h"
#include "hosts/YModuleReference.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "hosts/tests/DuckerProduct.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "plugin/multiparameters/YMultiParameter.h"

#include "editors/tests/support/Vst2EditorFixture.h"

#include <gtest/gtest.h>

namespace {

class MultiParameterEditor : public YTest::Vst2EditorFixture {
public:
    // The panel stays null when no editor was opened, which is why tests assert it before use.
    explicit MultiParameterEditor(int scale = 1) : Vst2EditorFixture(YTest::kDucker, scale) {
        panel = editor ? editor->GetMultiParameterPanel() : nullptr;
    }

    YMultiParameter& First() { return (*plugin.GetMultiParameters())[0]; }
    /// The first multiparameter drives the level from 20% to 60%.
    void LinkLevel() {
        // The links are changed under the state lock, as in the panel's own code. In the interval
        // mode, value and maxValue are the two ends, so a position p sets the level to 0.2 + 0.4 *
        // p.
        const YMutexLocker locker(plugin.StateLock());
        YParameterLink& link = First().links[0];
        link.Bind(plugin, YTest::Ducker::kLevel);
        link.enabled = true;
        link.rangeMode = YRangeMode::Interval;
        link.value = 0.2;
        link.maxValue = 0.6;
    }

    YMultiParameterPanel* panel = nullptr;
};

TEST_F(MultiParameterEditor, MovesItsParametersFromThePanelAsOneEdit) {
    ASSERT_TRUE(panel);
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(panel->Find<YButton>("multiparam" + FormatInteger(index)));
    LinkLevel();
    auto& tracker = *panel->Find("multiparam0")->Find<YControlValue>("value");
    // Starts the count afresh, so that only the tracker's move below is counted.
    gestures = 0;
    // A quarter of the way from 0.2 to 0.6 is 0.2 + 0.25 * 0.4 = 0.3. The advance of 60 is longer
    // than the panel's refresh of 50, so at least one tick falls into it and must not add a second
    // gesture.
    tracker.SetNormalizedValue(0.25);
    desktop.Advance(60);
    EXPECT_NEAR(plugin.GetParameter(YTest::Ducker::kLevel), 0.3, 1e-6);
    EXPECT_EQ(gestures, 1);

    // The host moves it too, and the tracker follows.
    const int host = plugin.FindParameterIndexByName("Multiparameter 1");
    ASSERT_GE(host, 0);
    // The host sets the multiparameter to its end, so the level must reach 0.6. The tracker learns
    // of it only through the panel's timer, which the longer advance lets run.
    effect->setParameter(effect, host, 1);
    desktop.Advance(120);
    EXPECT_NEAR(plugin.GetParameter(YTest::Ducker::kLevel), 0.6, 1e-6);
    EXPECT_EQ(tracker.GetContent()->GetText(), First().FormatValue(1));
}

TEST_F(MultiParameterEditor, OpensOneWindowForEachMultiparameterThatClosesWithTheEditor) {
    ASSERT_TRUE(panel);
    LinkLevel();
    panel->OnButtonClick(1);
    YMultiParameterEditor* second = panel->GetEditor(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetCaption(), "Multiparameter 2");
    // The second click replaces the window, so the pointer taken before is no longer used. A new
    // window might get the same address, and the test therefore asks only that there is one.
    panel->OnButtonClick(1);
    EXPECT_NE(panel->GetEditor(1), nullptr);
    panel->OnButtonClick(0);
    YMultiParameterEditor& first = *panel->GetEditor(0);
    // LinkLevel binds a single link, so the list has one row, and the details show that link's
    // parameter.
    EXPECT_EQ(first.Find<YListBox>("List")->GetItemCount(), 1);
    EXPECT_EQ(first.Find<YButton>("Parameter")->GetContent()->GetText(), plugin.GetParameterID(YTest::Ducker::kLevel));

    // The windows belong to the panel, so closing the editor must leave none behind, though two
    // were still open.
    Call(Request::CloseEditor);
    EXPECT_TRUE(YControl::GetWindows().empty());
}

TEST_F(MultiParameterEditor, WorksOnTheBanksOfEveryLink) {
    ASSERT_TRUE(panel);
    LinkLevel();
    {
        const YMutexLocker locker(plugin.StateLock());
        First().mode = YMultiParameterMode::Banks;
        First().bankCount = 4;
        // The four banks hold 0.1, 0.2, 0.3 and 0.4, all different, so a mixed-up order would
        // show.
        for (int bank = 0; bank < 4; ++bank)
            First().links[0].banks[size_t(bank)] = 0.1f * float(bank + 1);
    }
    panel->OnButtonClick(0);
    YMultiParameterEditor& window = *panel->GetEditor(0);
    // Banks count from 0 and spread evenly over the value's range, so the third of four lies at 2
    // / 3. The level then takes that bank's 0.3.
    window.LoadBank(2);
    EXPECT_NEAR(First().value.Setting(), 2 / 3.0, 1e-9);
    EXPECT_NEAR(plugin.GetParameter(YTest::Ducker::kLevel), 0.3, 1e-6);

    window.Find<YButton>("Reverse")->Click();
    desktop.Advance(10);
    // Reversed, the banks read 0.4, 0.3, 0.2 and 0.1.
    for (int bank = 0; bank < 4; ++bank)
        EXPECT_NEAR(First().links[0].banks[size_t(bank)], 0.1f * float(4 - bank), 1e-6) << bank;

    // The level as it is now goes into the first bank.
    plugin.SetParameter(YTest::Ducker::kLevel, 0.75);
    // Saving goes the other way from loading: the parameter's present value replaces the 0.4 that
    // the bank held.
    window.SaveBank(0);
    EXPECT_NEAR(First().links[0].banks[0], 0.75, 1e-6);
    // With four banks in use, the column named "5" is the first that must be hidden.
    EXPECT_FALSE(window.Find("5")->IsVisible()) << "only the banks in use show";
}

TEST_F(MultiParameterEditor, CopiesAMultiparameterToAnotherInstanceThroughTheClipboard) {
    ASSERT_TRUE(panel);
    LinkLevel();
    {
        const YMutexLocker locker(plugin.StateLock());
        First().name = "Drive";
    }
    panel->OnButtonClick(0);
    panel->GetEditor(0)->OnCopy();

    // A second instance with a minimal host, which answers the version request properly and
    // anything else with 1.
    Vst2::Effect* other = Vst2::YAudioPluginVSTAdapter::Create(
        YTest::kDucker, [](Vst2::Effect*, Vst2::HostRequest request, int32_t, intptr_t, void*, float) -> intptr_t {
            return request == Vst2::HostRequest::GetVersion ? Vst2::kInterfaceVersion : 1;
        });
    auto& otherPlugin = static_cast<Vst2::YAudioPluginVSTAdapter*>(other->object)->GetPlugin();
    // Pasting into the third place shows that the copied data isn't tied to the index it came
    // from.
    YMultiParameter& pasted = (*otherPlugin.GetMultiParameters())[2];
    YXMLItem document;
    YClipboard::PasteXML(YMultiParameter::kClipboardFormat, document);
    YStoreContext context = YStoreContext::Loading(document);
    pasted.Store(context);
    EXPECT_EQ(pasted.name, "Drive");
    // Name, parameter and range are checked apart, since each is stored as a value of its own.
    EXPECT_EQ(pasted.links[0].parameterIndex, YTest::Ducker::kLevel);
    EXPECT_NEAR(pasted.links[0].maxValue, 0.6, 1e-9);
    // Ends the second instance. The references to its plug-in and multiparameter are not used
    // after this.
    other->dispatch(other, Request::Close, 0, 0, nullptr, 0);

    // What the clipboard holds replaces the window's own, and a clipboard without it changes nothing.
    {
        const YMutexLocker locker(plugin.StateLock());
        // The name must differ from the copied one, or the paste below would pass without doing
        // anything.
        First().name = "Changed";
    }
    panel->GetEditor(0)->OnPaste();
    EXPECT_EQ(First().name, "Drive");
    // Plain text replaces the copied multiparameter on the clipboard, so this second paste finds
    // nothing it can take and must leave the name alone.
    YClipboard::SetText("not a multiparameter");
    panel->GetEditor(0)->OnPaste();
    desktop.Advance(10);
    EXPECT_EQ(First().name, "Drive");
}

// The same fixture with a scale of 2, as a class of its own because the scale is passed on
// construction.
class MultiParameterEditorAtDoubleSize : public MultiParameterEditor {
protected:
    MultiParameterEditorAtDoubleSize() : MultiParameterEditor(2) {}
};

// With TAVOLIN_SCREENSHOTS set to a folder, the pictures of the editor and of a window in each mode are saved there.
void DrawWindows(MultiParameterEditor& test, YTest::Desktop& desktop, YMultiParameterPanel& panel,
                 YMultiParameter& multiParameter, const YString& suffix) {
    panel.OnButtonClick(0);
    const char* folder = std::getenv("TAVOLIN_SCREENSHOTS");
    // Time moves on before each picture, so that pending timers and painting are done. Without the
    // folder the drawing is still exercised, and only the saving is skipped.
    const auto save = [&](const YControl& window, const YString& name) {
        desktop.Advance(60);
        const YBitmap picture = desktop.Screenshot(window);
        EXPECT_GT(picture.GetWidth(), 0);
        if (folder)
            picture.SavePNG(Format("{0}/{1}{2}.png", folder, name, suffix));
    };
    save(panel.GetRoot(), "MultiParameterPanel");
    save(*panel.GetEditor(0), "MultiParameterNormal");
    {
        const YMutexLocker locker(test.plugin.StateLock());
        // The mode is changed behind the window's back, so Rebuild has to be called for the window
        // to show its banks.
        multiParameter.mode = YMultiParameterMode::Banks;
        multiParameter.bankCount = 5;
    }
    panel.GetEditor(0)->Rebuild();
    save(*panel.GetEditor(0), "MultiParameterBanks");
    (void)test;
}

TEST_F(MultiParameterEditor, DrawsThePanelAndTheWindow) {
    LinkLevel();
    DrawWindows(*this, desktop, *panel, First(), "");
}

TEST_F(MultiParameterEditorAtDoubleSize, DrawsThePanelAndTheWindowLarger) {
    LinkLevel();
    // The suffix keeps these pictures from overwriting those of the normal size, as in
    // "MultiParameterBanks200.png".
    DrawWindows(*this, desktop, *panel, First(), "200");
}

} // namespace
