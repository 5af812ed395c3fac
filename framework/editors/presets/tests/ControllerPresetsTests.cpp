/*
 * Tests that the MIDI settings window keeps presets of the controller assignments, apart from the
 * plug-in's other presets. The test sets an assignment, saves it through the preset window that a
 * caption button opens, changes it, and loads it back through a second window. Along the way it
 * reads the written file to see what was stored.
 */
#include "editors/midi/YControllerEditor.h"
#include "editors/presets/tests/PresetUIFixture.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugin/midi/YMIDIControllers.h"

namespace {

using namespace YParameters;

constexpr YParameterSpec kControlledParameters[] = {
    {.id = "level", .name = "Level", .range = Continuous(0, 1, 0.5)},
};

class ControlledEffect final : public YAudioEffectPlugin {
public:
    ControlledEffect() : YAudioEffectPlugin(kControlledParameters) {}

    void Process(const YTransport&, const float* const*, float* const*, int) override {}
};

using ControllerPresets = PresetUIFixture;

TEST_F(ControllerPresets, TheMIDISettingsKeepPresetsOfTheAssignmentsAlone) {
    YAudioEffectPluginToAudioPluginAdapter plugin;
    plugin.Initialize("TestMIDI", YEffectInterface<ControlledEffect>);
    YMIDIControllers& controllers = *plugin.GetControllers();
    // Channel 5 and controller 7 are the values to be saved, and the ones expected back at the
    // end.
    controllers.controllers[0].channel = 5;
    controllers.controllers[0].controller = 7;
    controllers.controllers[0].enabled.Set(true);

    YControllerEditor editor(&owner, plugin);
    desktop.Open(editor);
    std::vector<YString> names;
    for (const auto& record : editor.GetOwnedObjects())
        names.push_back(record->name);
    EXPECT_EQ(std::vector<YString>(names.begin(), names.begin() + 3),
              (std::vector<YString>{"presetbutton", "presetprevious", "presetnext"}));

    // The preset window of the settings saves the assignments under the product's name.
    const auto presetButton = [&]() -> YControl& {
        // Looked up anew for each click. Index 0 is "presetbutton", as the check of the names
        // above has established.
        return *YCaptionBar::Find(editor)->GetSpecialCaptionButton(*editor.GetOwnedObjects()[0]);
    };
    desktop.Click(presetButton());
    for (int round = 0; round < 2; ++round)
        YEventProcessor::GetGlobal().ProcessEvents();
    auto* window = dynamic_cast<YPresetWindow*>(editor.FindTopOwnedWindow());
    ASSERT_NE(window, nullptr);
    // The plug-in's name and "Controllerspresets" make up the identifier, and the file read below
    // adds ".xml" to it.
    EXPECT_EQ(window->GetID(), "TestMIDIControllerspresets");
    Enter("Volume on CC 7");
    desktop.Click(*window->GetList().Find("add"));
    const YXMLItem document = YPresetFiles::Read(YPresetFiles::GetPath("TestMIDIControllerspresets.xml"));
    EXPECT_EQ(Names(document), "Volume on CC 7");
    EXPECT_TRUE(YPresetTree::CopyPresetData(*YPresetTree::CollectPresets(document)[0]).HasSubItem("Controllers"));

    // Moves the channel away from the saved 5, so that a load without effect would leave 9 and
    // fail the test.
    controllers.controllers[0].channel = 9;
    desktop.Click(presetButton());
    for (int round = 0; round < 2; ++round)
        YEventProcessor::GetGlobal().ProcessEvents();
    window = dynamic_cast<YPresetWindow*>(editor.FindTopOwnedWindow());
    ASSERT_NE(window, nullptr);
    // Adding has closed the first window, so this is a new one. The test selects no row itself and
    // relies on the saved preset being selected when the window opens.
    window->LoadSelectedPreset();
    EXPECT_EQ(controllers.controllers[0].channel, 5);
    EXPECT_EQ(controllers.controllers[0].controller, 7);
}

} // namespace
