/*
 * Tests the shell around the ducker effect directly, with no host adapter in between. The level
 * parameter mostly serves as the trace of which settings are loaded. States pass between instances
 * as bytes, and the preset tests work in a private data folder. Since no host is there to do it,
 * the tests themselves call `ProcessUpdate` or `ProcessAudio` after a program change or a trigger.
 * The last test stands apart and checks how `YTransportFollower` turns host times into a transport
 * state.
 */
#include "base/YException.h"
#include "base/tests/support/PrivateDataFolder.h"
#include "hosts/YHostTime.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "hosts/tests/DuckerProduct.h"
#include "plugin/YPluginView.h"
#include "presets/YPresetFiles.h"
#include "presets/YPresetManager.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace YTest;

namespace {

// Passes the characters in place and without a terminating null, so the length alone marks the
// end.
void Load(YTavolinAudioEffectPlugin& plugin, std::string_view xml) {
    plugin.LoadState({reinterpret_cast<const uint8_t*>(xml.data()), xml.size()});
}

TEST(Shell, SlotsKeepTheirSettingsThroughAProject) {
    YTavolinAudioEffectPlugin plugin(kDucker), reopened(kDucker);
    plugin.SetParameter(Ducker::kLevel, 0.25);
    // There has been no switch yet, so this goes to the second slot. Nothing has been stored
    // there, and the level is back at its default of 1.
    plugin.SelectPreviousSlot();
    EXPECT_EQ(plugin.GetActiveSlot(), 1);
    EXPECT_EQ(plugin.GetParameter(Ducker::kLevel), 1);
    plugin.SelectSlot(3);
    plugin.SetParameter(Ducker::kLevel, 0.5);

    YXMLItem state;
    state.LoadAutoDetect(plugin.SaveState());
    // Slot 3 is active, so its settings are the live ones and get no item of their own. Slot 7 has
    // one although it was never selected.
    EXPECT_TRUE(state.HasSubItem("Preset7"));
    EXPECT_FALSE(state.HasSubItem("Preset3"));

    reopened.LoadState(plugin.SaveState());
    EXPECT_EQ(reopened.GetParameter(Ducker::kLevel), 0.5);
    reopened.SelectSlot(0);
    EXPECT_EQ(reopened.GetParameter(Ducker::kLevel), 0.25);
    // The loaded state made slot 3 the active one, and leaving it for slot 0 stored its 0.5, so
    // there is a slot to go back to after a single switch.
    reopened.SelectPreviousSlot();
    EXPECT_EQ(reopened.GetParameter(Ducker::kLevel), 0.5);
}

TEST(Shell, ChecksAStoredState) {
    YTavolinAudioEffectPlugin plugin(kDucker);
    // 4294967297 is 2^32 + 1, which would turn into 1 if cut to 32 bits. It has to end at the
    // limit of 16 instead, and index 99 at the last slot, 7.
    Load(plugin, R"(<settings upsampling="4294967297" hqupsampling="0" PresetIndex="99" parameterlevel="0.5"/>)");
    EXPECT_EQ(plugin.GetUpsamplingFactor(), 16);
    EXPECT_EQ(plugin.GetActiveSlot(), 7);

    // Nothing at all, no XML, XML that breaks off, and whole XML with another root name. Each must
    // throw and leave the level of 0.5 alone.
    for (const char* damaged : {"", "rubbish", "<settings upsampling='2'><Preset0", "<presets/>"})
        EXPECT_THROW(Load(plugin, damaged), YException) << damaged;
    EXPECT_EQ(plugin.GetParameter(Ducker::kLevel), 0.5);

    // Without its attribute the upsampling factor stays at the 16 loaded before, while high
    // quality is on after the load.
    Load(plugin, R"(<settings PresetIndex="-1"/>)");
    EXPECT_EQ(plugin.GetUpsamplingFactor(), 16);
    EXPECT_TRUE(plugin.options.highQualityUpsampling);
    EXPECT_EQ(plugin.GetActiveSlot(), 0);
}

TEST(Shell, AProgramChangeSelectsASlotOnlyUnderAnOpenEditor) {
    struct View final : YPluginView {
        void RefreshParameter(int) override {}
        void ActualiseAfterLoading() override {}
        void InitProcessingGUI() override {}
        void OnMIDIActivity(int, int) override {}
        void OnNoteActivity(int, int) override {}
    } view;
    YTavolinAudioEffectPlugin plugin(kDucker);
    // 0xC0 is a program change on the first channel. Program 10 wraps round the eight slots to 10
    // - 8 = 2, and `ProcessUpdate` has the switch done before the check. The closed case comes
    // first, while slot 0 is still active.
    for (const bool open : {false, true}) {
        plugin.SetView(open ? &view : nullptr);
        plugin.ProcessMIDIEvent(0, std::array<uint8_t, 2>{0xC0, 10});
        plugin.ProcessUpdate();
        EXPECT_EQ(plugin.GetActiveSlot(), open ? 2 : 0);
    }
    plugin.SetView(nullptr);
}

TEST(Shell, RandomizingCanBeUndoneOnce) {
    YTavolinAudioEffectPlugin plugin(kDucker);
    plugin.SetParameter(Ducker::kLevel, 0.5);
    EXPECT_FALSE(plugin.UndoRandomize());
    plugin.Randomize(YTavolinAudioEffectPlugin::Randomizing::Slight);
    EXPECT_NE(plugin.GetParameter(Ducker::kLevel), 0.5);
    // The level ranges from 0 to 1, so a full randomising could move it by up to 0.5. The bound of
    // 0.1 tells the slight kind from that.
    EXPECT_NEAR(plugin.GetParameter(Ducker::kLevel), 0.5, 0.1);
    EXPECT_TRUE(plugin.UndoRandomize());
    EXPECT_EQ(plugin.GetParameter(Ducker::kLevel), 0.5);
    // The first undo has used up the backup.
    EXPECT_FALSE(plugin.UndoRandomize());
}

TEST(Shell, PresetsReachAnotherInstanceByTrigger) {
    const PrivateDataFolder folder;
    YTavolinAudioEffectPlugin author(kDucker), player(kDucker);
    for (const double level : {0.25, 0.75}) {
        author.SetParameter(Ducker::kLevel, level);
        author.GetPresetManager().AddPreset([](const YString& proposal) { return proposal; });
    }
    player.SetParameter(player.FindParameterIndexExact("Preset trigger - next"), 1);
    // Room for both busses, with the side chain from `kMaxChannels` on. Only the first pointer is
    // set, the rest are null, and input and output share the array, so the block is processed in
    // place.
    float sample = 0, *channels[2 * kMaxChannels] = {&sample};
    player.ProcessAudio(channels, channels, 1);
    EXPECT_EQ(player.GetParameter(Ducker::kLevel), 0.75);
    author.LoadState(player.SaveState());
    EXPECT_EQ(author.GetPresetManager().GetCurrentPresetIndex(), 1);
}

TEST(Shell, StartsOnTheFirstActivePreset) {
    const PrivateDataFolder folder;
    YXMLItem file("any"), settings("settings");
    file.SetAttribute("NamePrefix", "Mix ");
    for (const double level : {0.25, 0.75}) {
        settings.SetAttributeDouble("parameterlevel", level);
        YXMLItem& preset = file.AddSubItem("preset");
        preset.SetAttribute("Name", "Soft");
        preset.SetXMLData(settings, level > 0.5);
    }
    // The folder and the file must be there before the plug-in is constructed, because it loads
    // the first preset while starting.
    YFile::CreatePath(YFile::GetSystemPath(YSystemFolder::UserData));
    file.SaveToFile(YPresetFiles::GetPath("Duckerpresets.active"));

    YTavolinAudioEffectPlugin plugin(kDucker);
    EXPECT_EQ(plugin.GetActivePresets().GetName(1), "Mix Soft");
    EXPECT_EQ(plugin.GetParameter(Ducker::kLevel), 0.25);
    // Index 1 loads the second preset. 2 and -1 are outside the list of two, and the level stays
    // at 0.75.
    for (const int index : {1, 2, -1}) {
        plugin.activePreset.current = index;
        plugin.LoadActivePreset();
        EXPECT_EQ(plugin.GetParameter(Ducker::kLevel), 0.75);
        EXPECT_FALSE(plugin.activePreset.edit);
    }
}

TEST(YTransportFollower, RoundsBarsAndTellsJumpsFromStarts) {
    YTransportFollower follower;
    YMIDIState transport;
    follower.Update({.position = 10, .tempo = NAN, .barStart = 3.26, .signature = {{6, 8}}, .playing = true},
                    transport);
    // In 6/8 a beat is half a quarter note, so 3.26 goes to the nearest half, 3.5. A tempo that is
    // no number becomes 120, and a missing cycle end -1. The first update counts as a jump and
    // reports the transport as stopped, although the host is playing.
    EXPECT_EQ(transport.barStart, 3.5);
    EXPECT_EQ(transport.tempo, 120);
    EXPECT_EQ(transport.cycleEnd, -1);
    EXPECT_TRUE(transport.jump);
    EXPECT_FALSE(transport.playing);

    follower.Update({.position = 10.1, .barStart = 3.5, .signature = {{4, 4}}, .cycleEnd = 16, .playing = true},
                    transport);
    // In 4/4 the step is a whole quarter note, so 3.5 goes up to 4. Moving from 10 to 10.1 is no
    // jump, and only now is the start reported.
    EXPECT_EQ(transport.barStart, 4);
    EXPECT_EQ(transport.cycleEnd, 16);
    EXPECT_FALSE(transport.jump);
    EXPECT_TRUE(transport.playing && transport.playingChanged);
}

} // namespace
