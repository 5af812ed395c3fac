/*
 * Tests the presets of a single parameter group, reached through buttons in that group's caption
 * bar. The fixture joins a plug-in to an editor panel and acts as the plug-in's view, so parameter
 * changes travel from the effect through the fixture to the panel. The test saves two presets of
 * the group, loads one, and draws random settings from both, while a parameter outside the group
 * shows that nothing else is touched.
 */
#include "editors/parameters/YPluginParameters.h"
#include "editors/presets/tests/PresetUIFixture.h"
#include "plugin/YPluginView.h"
#include "plugin/tests/support/PluginRig.h"

namespace {

using namespace YParameters;

// Indices into the table below, so both must keep the same order. Mix stands before the group's
// row and serves as the parameter outside it.
enum { kMix, kTone, kBrightness, kWidth };
constexpr YParameterSpec kGroupParameters[] = {
    {.id = "mix", .name = "Mix", .range = Continuous(0, 1, 0.5)},
    {.id = "tone", .name = "Tone", .range = Group(), .help = "Shapes the sound."},
    {.id = "brightness", .name = "Brightness", .range = Continuous(0, 1, 0.5)},
    {.id = "width", .name = "Width", .range = Continuous(0, 1, 0.5)},
};

/// An effect whose group "Tone" has presets of its own.
class ToneEffect final : public YAudioEffectPlugin {
public:
    // The name given here leads to the file "TestTonepresets.xml", which the test reads.
    ToneEffect() : YAudioEffectPlugin(kGroupParameters) { AddGroupPresets(kTone, "TestTone"); }

    void Process(const YTransport&, const float* const*, float* const*, int) override {}
};

class GroupPresetsBar : public PresetUIFixture, private YPluginView {
protected:
    GroupPresetsBar() {
        editor.SetClientLayoutControl(&panel);
        editor.minimumClientSize.width = 500;
        editor.autoSaveState = false;
        rig.plugin.SetView(this);
    }
    // Runs before the members are destroyed, so the plug-in lets go of the view while the panel
    // still exists.
    ~GroupPresetsBar() override { rig.plugin.SetView(nullptr); }

    YControl& Group() const { return *panel.GetParameterControl(kTone); }
    void ClickGroupButton(const YString& name) {
        for (const auto& record : Group().GetOwnedObjects())
            if (record->name == name) {
                desktop.Click(*YCaptionBar::Find(Group())->GetSpecialCaptionButton(*record));
                for (int round = 0; round < 2; ++round)
                    YEventProcessor::GetGlobal().ProcessEvents();
                return;
            }
        // A missing button stops the test here, where a silent return would let the later checks
        // fail for a misleading reason.
        throw std::runtime_error("no group button " + name.ToUTF8());
    }

    // The order of these members matters: `effect` refers into `rig`, and `panel` is created
    // inside `editor`. Destruction runs the other way, so the panel goes before the plug-in.
    YTest::PluginRig rig{YEffectInterface<ToneEffect>};
    ToneEffect& effect = rig.GetEffect<ToneEffect>();
    YWindow editor{nullptr, "Editor"};
    YPluginParameters& panel = editor.Create<YPluginParameters>("Parameters", false, false);

private:
    void RefreshParameter(int recordIndex) override { panel.RefreshParameter(recordIndex); }
    void ActualiseAfterLoading() override {}
    void InitProcessingGUI() override {}
    void OnMIDIActivity(int, int) override {}
    void OnNoteActivity(int, int) override {}
};

TEST_F(GroupPresetsBar, SavesAndLoadsTheGroupAloneAndDrawsRandomSettingsFromIt) {
    panel.SetPlugin(&rig.plugin, YEditorMode::Knobs);
    editor.ResetMinimalSize();
    desktop.Open(editor);
    std::vector<YString> names;
    for (const auto& record : Group().GetOwnedObjects())
        names.push_back(record->name);
    EXPECT_EQ(names, (std::vector<YString>{"Random", "presetbutton"}));
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        desktop.Screenshot(editor).SavePNG(YString(folder) + "/grouppresets-100.png");

    // Two presets of the group, saved from its window.
    const auto save = [&](double brightness, const YString& name) {
        // The value is set before the click so that the preset stores it. The name is arranged
        // before "add" is clicked, because the prompt asks for it during that click.
        effect.Parameter(kBrightness).Set(brightness);
        ClickGroupButton("presetbutton");
        lastWindow = dynamic_cast<YPresetWindow*>(editor.FindTopOwnedWindow());
        ASSERT_TRUE(lastWindow);
        Enter(name);
        Click(*lastWindow->GetList().Find("add"));
    };
    save(0.9, "Bright");
    save(0.1, "Dark");
    const YXMLItem document = YPresetFiles::Read(YPresetFiles::GetPath("TestTonepresets.xml"));
    EXPECT_EQ(Names(document), "Bright Dark");

    // Loading one changes the group and nothing else.
    effect.Parameter(kMix).Set(0.3);
    // Brightness is still 0.1 from saving "Dark", so 0.9 proves that "Bright" was loaded. Mix was
    // moved to 0.3 after both saves, and would show any change that loading made to it.
    ClickGroupButton("presetbutton");
    auto& window = *dynamic_cast<YPresetWindow*>(editor.FindTopOwnedWindow());
    window.GetList().SetSelected(window.GetList().FindItem("Bright"));
    window.LoadSelectedPreset();
    EXPECT_DOUBLE_EQ(effect.Parameter(kBrightness).Value(), 0.9);
    EXPECT_DOUBLE_EQ(effect.Parameter(kMix).Value(), 0.3);
    window.CloseWindow();

    ClickGroupButton("Random");
    // Either preset may be drawn, so both stored values pass, and a value between them fails.
    const double drawn = effect.Parameter(kBrightness).Value();
    EXPECT_TRUE(drawn == 0.9 || drawn == 0.1) << drawn;
}

} // namespace
