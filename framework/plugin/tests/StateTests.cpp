/*
 * Checks how a plug-in's state is written as XML and read back, using a rig that plays the host
 * for a small test effect. Most tests load a full sample state or a short literal one, then
 * compare the saved tree or the plug-in's fields with expected values. The rest push extreme
 * attribute values through the audio path, count allocations in steady processing, and change the
 * state from one thread while another runs audio.
 */
#include "base/threads/YThread.h"
#include "plugin/midi/YMIDIControllers.h"
#include "plugin/multiparameters/YMultiParameter.h"
#include "plugin/tests/PluginFixture.h"
#include "presets/YPresetFiles.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/SourcePath.h"

using namespace YTest;

namespace {

/// Uses every key of the adapter.
YXMLItem FullState() {
    YXMLItem state;
    state.LoadFromFile(SourcePath("framework/plugin/tests/fuzz/StateFuzzer/full.xml"));
    return state;
}

template <class Visit>
void ForEachAttribute(YXMLItem& item, Visit visit) {
    // The loop runs over a list object of its own, because a visitor may set attributes of the
    // item meanwhile.
    for (const auto& attribute : YAttributeList(item.GetAttributes()))
        visit(item, attribute.name);
    // Siblings are followed through GetNext, so the first child is looked up once, and not at all
    // in an empty list.
    for (YXMLItem* child = item.GetSubItems().IsEmpty() ? nullptr : item.GetSubItems()[0]; child;
         child = child->GetNext())
        ForEachAttribute(*child, visit);
}

bool IsFinite(const Audio& audio) {
    return std::ranges::all_of(
        audio, [](auto& c) { return std::ranges::all_of(c, [](float x) { return std::isfinite(x); }); });
}

} // namespace

TEST(State, AFreshPluginWritesTheseKeys) {
    const std::string parameters =
        " parametergain='0' parameterglide='25' parametertone1='1' parameterdelay1='0'"
        " parametermode1Enum='Medium' parameterinvert='0' parameternote='' parameterextra='1'";
    const std::string head = "<settings Version='461312' ChannelMode='Left + Right' MaxLFOBlockSize='32'" + parameters;
    EXPECT_EQ(TestRig().Save(), ParseXML(head + " CurrentPresetIndex='0'><PreviousNextPresetController/><Controllers/>"
                                                "<NoteControllers/><MultiParameters/><ActivePreset/></settings>"));

    TestRig reduced({.features = {.multiParameters = false,
                                  .controllers = false,
                                  .presetTriggers = false,
                                  .activePresets = false,
                                  .meters = false,
                                  .sincInterpolation = true}});
    EXPECT_EQ(reduced.plugin.GetParameterCount(), 7);
    EXPECT_EQ(reduced.Save(), ParseXML(head + " CurrentPresetIndex='0' Sinc='0'/>"));
    // Loading a state full of controllers and multi parameters must not bring back sections whose
    // features are off.
    reduced.Load(FullState());
    EXPECT_EQ(reduced.Save().GetSubItems().GetCount(), 0);
    EXPECT_FALSE(reduced.Save().HasAttribute("ControllersEnabled"));
}

TEST(State, SurvivesLoadingAndSavingUnchanged) {
    TestRig rig({.channels = 8});
    rig.Load(FullState());
    const YXMLItem saved = rig.Save();
    YXMLItem expected = FullState();
    // The walk covers the expected tree, so a key found solely in the saved tree goes unnoticed
    // here.
    ForEachAttribute(expected, [&](YXMLItem& item, const YString& name) {
        std::vector<int> path;
        // Climbs to the root, putting each index in front, so that the path reads from the root
        // down. The root has no parent and adds nothing.
        for (const YXMLItem* i = &item; i->GetParent(); i = i->GetParent())
            path.insert(path.begin(), i->GetIndex());
        const YXMLItem* twin = &saved;
        for (int index : path)
            twin = twin->GetSubItems()[index];
        EXPECT_EQ(twin->GetAttribute(name), item.GetAttribute(name)) << name.ToUTF8();
    });
    // Spot checks that loaded values reach the running plug-in and are not merely passed through
    // to the saved text.
    EXPECT_EQ(rig.plugin.GetLatencySamples(), 17);
    EXPECT_EQ(rig.plugin.GetProcessedChannelCount(), 5);
    EXPECT_EQ((*rig.plugin.GetMultiParameters())[3].links[0].banks[1], 0.25);

    TestRig copy({.channels = 8});
    copy.Load(saved);
    EXPECT_EQ(copy.Save(), saved);
    // Both plug-ins get the same control change, so the comparison below also covers how the
    // loaded controller assignments move parameters.
    for (TestRig* each : {&rig, &copy})
        each->SendMIDI(0xB1, 74, 100);
    for (int i = 0; i < rig.plugin.GetParameterCount(); ++i)
        EXPECT_EQ(copy.Get(i), rig.Get(i)) << i;
}

TEST(State, AbsentAndOlderKeys) {
    TestRig rig;
    rig.Load(FullState());
    EXPECT_EQ(rig.plugin.options.channelMode, YChannelMode::LeftRight) << "a stereo plug-in has no surround";
    // Moved away from stereo first, so that "Stereo" below proves that a state without ChannelMode
    // resets the mode.
    rig.plugin.options.channelMode = YChannelMode::Side;
    rig.Load(
        "<s parametermode1='2' parameterglide='1e9'><Controllers><Controller0 Enabled='1'/></Controllers>"
        "<NoteControllers><NoteController0 Mode='Switch' Logarithmic='0'/></NoteControllers><MultiParameters>"
        "<MultiParameter1 Mode='Banks' BankCount='99' Value='7' ParameterName='Mode (Tone)'/></MultiParameters></s>");
    const YXMLItem saved = rig.Save();
    // The absent gain returns to its default 0, while the absent CurrentPresetIndex keeps 9,
    // although a fresh plug-in has 0. A glide of 1e9 is limited to 100, the top of its range, and
    // the plain number 2 for the mode selects the third name, "Hard".
    for (const auto& [key, value] : {std::pair{"Version", "328448"},
                                     {"ChannelMode", "Stereo"},
                                     {"MaxLFOBlockSize", ""},
                                     {"Bypass", ""},
                                     {"CurrentPresetIndex", "9"},
                                     {"parametergain", "0"},
                                     {"parameterglide", "100"},
                                     {"parametermode1Enum", "Hard"}})
        EXPECT_EQ(saved.GetAttribute(key), value) << key;
    EXPECT_TRUE(rig.plugin.activePreset.edit);

    const YMIDIControllers& table = *rig.plugin.GetControllers();
    EXPECT_EQ(table.controllers[0].rangeMode, YRangeMode::UpOnly);
    EXPECT_EQ(table.controllers[0].maxValue.Value(), 0);
    EXPECT_FALSE(table.controllers[7].enabled.IsOn());
    EXPECT_EQ(table.controllers[7].controller, 74);
    EXPECT_EQ(table.noteControllers[0].mode, YNoteControllerMode::Linear);
    YMultiParameters& multi = *rig.plugin.GetMultiParameters();
    EXPECT_FALSE(multi[0].links.IsInUse());
    // The text "Mode (Tone)" is resolved to the mode parameter inside the Tone group.
    EXPECT_EQ(multi[1].links[0].parameterIndex, kMode);
    // Values beyond the limits are pulled back: a BankCount of 99 becomes 32, and a Value of 7
    // becomes 1.
    EXPECT_EQ(multi[1].bankCount, 32);
    EXPECT_EQ(multi[1].value.Value(), 1);

    TestRig surround({.channels = 8});
    surround.Load("<s ChannelMode='Surround' SurroundChannelsEnable='10x'/>");
    // Character n of the text governs bit n. In "10x" just the '0' clears its bit, bit 1, and
    // channels beyond the text stay on, which gives 11111101 in binary, or 0xFD.
    EXPECT_EQ(surround.plugin.options.surroundChannels, 0xFD);
    surround.Load("<s ChannelMode='stereo'/>");
    EXPECT_EQ(surround.plugin.options.channelMode, YChannelMode::LeftRight);
    // EnableSurroundProcessing overrides the ChannelMode beside it.
    surround.Load("<s ChannelMode='Left' EnableSurroundProcessing='1'/>");
    EXPECT_EQ(surround.plugin.options.channelMode, YChannelMode::Surround);
}

// The group runs from the Tone record to Invert, which carries EndsGroup, so Gain lies outside.
// Its keys lose the number: "parameterdelay" stands for delay1.
TEST(State, AGroupLoadsUnderKeysWithoutItsNumber) {
    TestRig rig;
    rig.SetPlain(TestEffect::kDelay, 5);
    YXMLItem group;
    rig.effect.StoreParameterGroup(TestEffect::kTone, group);
    EXPECT_EQ(group.GetAttribute("parameterdelay"), "5");
    EXPECT_FALSE(group.HasAttribute("parametergain"));
    // The element has no delay, so the 5 set above must fall back to the default 0. The mode's
    // name is matched without regard to case.
    rig.effect.LoadParameterGroup(TestEffect::kTone, ParseXML("<g parametermodeEnum='hARD'/>"));
    EXPECT_EQ(rig.effect.Value(TestEffect::kDelay), 0);
    EXPECT_EQ(rig.effect.Value(TestEffect::kMode), 2);
}

TEST(State, DefaultSettingsStartNewInstancesAndPresetsReachTheHost) {
    TestRig rig;
    rig.SetPlain(TestEffect::kGain, 12);
    ASSERT_TRUE(rig.plugin.SetDefaultSettingsToCurrent());
    YAudioEffectPluginToAudioPluginAdapter next;
    next.Initialize("Test", YEffectInterface<TestEffect>);
    // The gain of 12 lies at (12 + 24) / 48 = 0.75 of its range from -24 to 24.
    EXPECT_EQ(next.GetParameter(kGain), 0.75);

    YXMLItem preset = FullState();
    rig.plugin.LoadPreset(preset);
    EXPECT_FALSE(rig.plugin.options.bypass) << "a preset holds the sound, not the instance's own keys";
    // One value is expected for each parameter, in index order, which lets the next line use the
    // parameter's index. The earlier SetPlain acts as the host and must not have added an entry.
    ASSERT_EQ(int(rig.automation.size()), rig.plugin.GetParameterCount());
    // 0.375 is the position of a gain of -6: (-6 + 24) / 48.
    EXPECT_EQ(rig.automation[kGain].second, 0.375);
}

TEST(State, AnActivePresetPreparesControllersForItsNamedMultiParametersOnly) {
    const PrivateDataFolder folder;
    YXMLItem file("presets");
    file.AddSubItem("preset").SetXMLData(
        ParseXML("<s><MultiParameters><MultiParameter2 Name='Drive' ParameterName='Gain'/></MultiParameters></s>"),
        true);
    // Written before Initialize, since the new instance has to find it. The file's name is the
    // product name "Test" followed by "presets.active".
    YPresetFiles::Write(file, YPresetFiles::GetPath("Testpresets.active"));

    YAudioEffectPluginToAudioPluginAdapter plugin;
    plugin.Initialize("Test", YEffectInterface<TestEffect>);
    EXPECT_EQ((*plugin.GetMultiParameters())[0].name, "") << "a name would put it on the simplified face";
    const auto& assignments = plugin.GetControllers()->controllers;
    EXPECT_EQ(assignments[0].parameterName, "MultiParameter 1");
    // The key MultiParameter2 counts from 0, whereas the names shown count from 1, so it is
    // "MultiParameter 3" here.
    EXPECT_EQ(assignments[1].parameterName, "MultiParameter 3");
    EXPECT_EQ(assignments[1].controller, 21);
    EXPECT_FALSE(assignments[1].enabled.IsOn());
    EXPECT_EQ(assignments[2].parameterName, "");
}

TEST(State, NoAttributesValueStopsThePlugin) {
    TestRig rig;
    YXMLItem state = FullState();
    // With this key gone, none of the states below asks for bypass, which could keep the effect
    // from running.
    state.RemoveAttribute("Bypass");
    const Audio input = Sines(2, 70);
    ForEachAttribute(state, [&](YXMLItem& item, const YString& name) {
        const YString original = item.GetAttribute(name);
        // The values cover a double too large for a float, both ends of the int range, a negative,
        // an empty text, NaN and text that is not a number.
        for (const char* value : {"1e308", "2147483647", "-2147483648", "-1", "", "nan", "(x"}) {
            item.SetAttribute(name, value);
            rig.Load(state);
            // The controller, the note and four multi parameters are driven to their tops after
            // the load, so that loaded ranges and links take effect before audio is checked.
            rig.SendMIDI(0xB1, 74, 127);
            rig.SendMIDI(0x90, 60, 127);
            for (int n = 0; n < 4; ++n)
                rig.plugin.SetParameter(rig.IndexOf("MultiParameter 1") + n, 1);
            const Audio output = rig.Process(input);
            EXPECT_TRUE(IsFinite(output)) << name.ToUTF8() << " = " << value;
        }
        // Restored, so that one attribute at a time is out of the ordinary.
        item.SetAttribute(name, original);
    });
}

TEST(State, ASteadyBlockAllocatesNothing) {
    TestRig rig;
    rig.Load(FullState());
    rig.plugin.options.bypass = false;
    rig.plugin.options.channelMode = YChannelMode::Mid;
    rig.plugin.options.automaticGain = true;
    rig.plugin.SetUpsamplingFactor(2);
    rig.plugin.SetPresetSource(nullptr); // a block that loads a preset is not a steady one
    Audio audio = Sines(2, 512);
    float* buffers[kMaxChannels] = {audio[0].data(), audio[1].data()};
    // One block runs before counting starts, so whatever is set up on first use is not counted.
    rig.plugin.ProcessAudio(buffers, buffers, 512);

    const AllocationCounter allocations;
    for (int block = 0; block < 20; ++block) {
        // The values step through sixths from 0 to 1. Block 3 and index 5 give 8 % 7 = 1, hence
        // 1/6.
        for (int index = 0; index < rig.plugin.GetParameterCount(); ++index)
            rig.plugin.SetParameter(index, (block + index) % 7 / 6.0);
        rig.SendMIDI(0xB1, 74, block);
        // Even blocks send velocity 0, which MIDI takes as a note-off, and odd ones velocity 100.
        rig.SendMIDI(0x90, 60, block % 2 * 100);
        // Bypass is on for block 9 alone, so the switch in both directions is counted as well.
        rig.plugin.options.bypass = block == 9;
        // Lengths fall from 512 to 493 and thus do not exceed that of the first block.
        rig.plugin.ProcessAudio(buffers, buffers, 512 - block);
    }
    EXPECT_EQ(allocations.Count(), 0);
}

// The thread sanitizer is the judge of this one.
TEST(State, AnotherThreadMayDoAnythingWhileAudioRuns) {
    TestRig rig;
    // The rig notes automation in plain vectors, which both threads would otherwise write at once.
    rig.plugin.SetAutomationSink(nullptr);
    std::atomic<int> blocks = 0;
    YThread audio([&](YThread& thread) {
        const Audio input = Sines(2, 128);
        while (thread.Pause(0)) {
            rig.SendMIDI(0xB1, 74, blocks % 128);
            rig.SendMIDI(0x90, 60, blocks % 2 * 100);
            rig.plugin.SetParameterIfChanged(kGlide, blocks % 10 * 0.1);
            EXPECT_TRUE(IsFinite(rig.Process(input)));
            ++blocks;
        }
    });
    audio.Start();
    const YXMLItem state = FullState();
    // At least ten rounds run, and more until 50 blocks are done, so the changes overlap with
    // audio even if its thread starts late.
    for (int round = 0; round < 10 || blocks < 50; ++round) {
        // Even rounds save and reload the state while audio is changing it, and odd rounds bring
        // in the full one.
        rig.Load(round % 2 ? state : rig.Save());
        rig.plugin.options.bypass = false;
        rig.plugin.SetUpsamplingFactor(1 + round % 2);
        rig.plugin.SetChannelCounts(1 + round % 2, 2);
        for (int index = 0; index < 70; ++index) {
            rig.plugin.SetParameter(index, (round + index) % 5 * 0.25);
            rig.plugin.ParseParameterValueName(index, rig.plugin.GetParameterValueName(index));
        }
        rig.effect.Parameter(TestEffect::kGlide).Set(round);
        rig.plugin.OnParameterEdited(TestEffect::kGlide);
        rig.plugin.GenerateRandomSettingsForMultiParameters(1);
    }
    // The audio thread uses the rig and the counter by reference, so it has to end before they are
    // destroyed.
    audio.StopAndWait();
}
