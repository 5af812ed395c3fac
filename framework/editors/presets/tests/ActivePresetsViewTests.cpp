/*
 * Tests the reduced editor that a plug-in shows when a file of active presets exists beside its
 * settings. A test first writes that file, then builds the plug-in and its editor window, because
 * the plug-in reads the file at its start. From there it chooses entries, switches between the
 * reduced view and the full page, and compares the visible controls with the plug-in's own state.
 * A last, parameterised test takes a picture of the view at two scales.
 */
#include "editors/parameters/YPluginParameters.h"
#include "editors/presets/YActivePresetsView.h"
#include "editors/presets/tests/PresetUIFixture.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/values/YSelector.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/effect/YAudioEffectPlugin.h"

namespace {

using namespace YParameters;

constexpr YParameterSpec kViewParameters[] = {
    {.id = "drive", .name = "Drive", .range = Continuous(0, 1, 0.5)},
    {.id = "tone", .name = "Tone", .range = Continuous(0, 1, 0.5)},
};

// Passes no sound on, since the tests look at parameters and controls alone.
class ViewEffect final : public YAudioEffectPlugin {
public:
    ViewEffect() : YAudioEffectPlugin(kViewParameters) {}

    void Process(const YTransport&, const float* const*, float* const*, int) override {}
};

/// A plug-in, and the editor window that it would have, built as the frame builds it.
class ActivePresetsView : public PresetUIFixture, public testing::WithParamInterface<double> {
protected:
    // The parameter interface is inherited here for the pictures below. Plain TEST_F tests use the
    // default scale and must not call GetParam, which has a value only inside TEST_P.
    explicit ActivePresetsView(double scale = 1) : PresetUIFixture(scale) {}

    /// An active preset in the file that the plug-in reads at its start: the name, and the stored settings.
    static YXMLItem Entry(const YString& name, double drive) {
        // The settings go compressed into the entry's own binary content. The attribute is
        // "parameter" followed by the id from the table, so "drive" becomes "parameterdrive".
        YXMLItem settings("settings");
        settings.SetAttributeDouble("parameterdrive", drive);
        YXMLItem entry(YPresetTree::kPreset);
        entry.SetAttribute("Name", name);
        entry.SetBinaryBuffer(settings.SaveCompressedToBuffer(), false);
        return entry;
    }
    // Has to run before Build. The file name starts with "TestView", the name under which Build
    // initialises the plug-in.
    void WriteActivePresets() {
        YXMLItem file("activepresets");
        file.SetAttribute("NamePrefix", "Tone: ");
        // The order gives the indices that the tests use: 0 is "Gentle" with drive 0.2, 1 is
        // "Heavy" with 0.9.
        for (const auto& [name, drive] : {std::pair{"Gentle", 0.2}, {"Heavy", 0.9}})
            file.AddSubItem(std::make_unique<YXMLItem>(Entry(name, drive)));
        const YString path = YPresetFiles::GetPath("TestViewpresets.active");
        YFile::CreatePath(ExtractDirectory(path));
        file.SaveToFile(path);
    }
    // Answers the page that holds the full editor, or null when there are no active presets. In
    // that case the parameter panel is put straight into the editor window.
    YContainer* Build() {
        plugin.Initialize("TestView", YEffectInterface<ViewEffect>);
        plugin.SetSampleRate(48000);
        plugin.SetChannelCounts(2, 2);
        editor.SetCaption("TestView");
        editor.autoSaveState = false;
        YContainer* page = CreateActivePresetsView(editor, plugin);
        YControl& parent = page ? static_cast<YControl&>(*page) : editor;
        auto& panel = parent.Create<YPluginParameters>("Parameters", false, false);
        parent.SetClientLayoutControl(&panel);
        panel.SetPlugin(&plugin, YEditorMode::Knobs);
        desktop.Open(editor);
        return page;
    }
    YControl& View() const { return *editor.Find("ActivePresets"); }
    double Drive() const { return plugin.GetEffect().Parameter(0).Value(); }
    // Goes through the editor's owned objects, since the caption bar finds its button by such a
    // record. The rounds of events afterwards let the switch take effect before a test looks.
    void ClickEditCaptionButton() {
        for (const auto& record : editor.GetOwnedObjects())
            if (record->name == "EditButton") {
                desktop.Click(*YCaptionBar::Find(editor)->GetSpecialCaptionButton(*record));
                for (int round = 0; round < 2; ++round)
                    YEventProcessor::GetGlobal().ProcessEvents();
            }
    }

    YAudioEffectPluginToAudioPluginAdapter plugin;
    YWindow editor{nullptr, "Editor"};
};

TEST_F(ActivePresetsView, ChoosesAPresetAndSwitchesToTheFullEditorAndBack) {
    WriteActivePresets();
    YContainer* page = Build();
    ASSERT_NE(page, nullptr);
    auto& view = dynamic_cast<YActivePresetsView&>(View());
    EXPECT_TRUE(view.IsVisible());
    EXPECT_FALSE(page->IsVisible());
    EXPECT_EQ(view.GetSelector().GetEntryCount(), 2);
    for (const char* meter : {"In", "Out", "dB", "dBRight"})
        EXPECT_TRUE(view.Find(meter)) << meter;
    EXPECT_FALSE(view.Find("R") || view.Find("Side"));

    // Drive starts at 0.5, so the 0.9 below can only have come from entry 1, "Heavy". The events
    // are processed first because the choice is not relied on to act at once.
    view.GetSelector().SetSelected(1, true);
    YEventProcessor::GetGlobal().ProcessEvents();
    EXPECT_DOUBLE_EQ(Drive(), 0.9);
    EXPECT_FALSE(plugin.activePreset.edit);
    EXPECT_EQ(plugin.activePreset.current, 1);

    // The view and the page take turns: exactly one of them is visible after each switch, in step
    // with the plug-in's `edit` flag.
    desktop.Click(view.GetEditButton());
    YEventProcessor::GetGlobal().ProcessEvents();
    EXPECT_TRUE(plugin.activePreset.edit);
    EXPECT_TRUE(page->IsVisible() && !view.IsVisible());
    ClickEditCaptionButton();
    EXPECT_FALSE(plugin.activePreset.edit);
    EXPECT_TRUE(view.IsVisible() && !page->IsVisible());
    // The view's own button must not stay pressed when the way back led through the caption bar.
    EXPECT_FALSE(view.GetEditButton().IsSwitched());
}

// No file is written here, so the editor gets neither the view nor the caption button that leads
// back to it.
TEST_F(ActivePresetsView, WithoutActivePresetsTheEditorIsAsBefore) {
    EXPECT_EQ(Build(), nullptr);
    EXPECT_FALSE(editor.Find("ActivePresets") || editor.Find("ActivePresetsEditor"));
    EXPECT_TRUE(editor.GetOwnedObjects().empty());
}

class ActivePresetsPictures : public ActivePresetsView {
protected:
    ActivePresetsPictures() : ActivePresetsView(GetParam()) {}
};

TEST_P(ActivePresetsPictures, OfTheView) {
    WriteActivePresets();
    Build();
    editor.UpdateWindowNow();
    const YBitmap picture = desktop.Screenshot(editor);
    EXPECT_GT(picture.GetWidth(), 0);
    // Pictures are kept only when the variable names a folder. The scale becomes a percentage in
    // the name, so 2.0 gives "activepresets-200.png".
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(YString(folder) + "/activepresets-" + YString::FromInteger(int(GetParam() * 100)) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Scales, ActivePresetsPictures, testing::Values(1.0, 2.0));

} // namespace
