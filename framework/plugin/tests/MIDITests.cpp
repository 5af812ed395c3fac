/*
 * Tests how MIDI messages, tempo and host parameters act on the plug-in: note counting under the
 * pedal, resets, host sync, controller mapping and preset triggers. Most tests build a fresh
 * `TestRig`, feed it messages or parameter values, and read back the gain or a log. `NoteLog` and
 * `StepLog` are the receivers that record what arrives, so that a whole sequence is compared at
 * once. A receiver has to be attached before the messages that it should see, and the trigger
 * tests run a block before they look at the steps.
 */
#include "base/threads/YRealtimeScope.h"
#include "base/xml/YStoreContext.h"
#include "plugin/effect/YAudioPluginHostSync.h"
#include "plugin/midi/YMIDIControllers.h"
#include "plugin/midi/YMIDIResetProcessor.h"
#include "plugin/midi/YMIDISource.h"
#include "plugin/midi/YPresetTriggers.h"
#include "plugin/multiparameters/YMultiParameter.h"
#include "plugin/tests/PluginFixture.h"
#include "presets/YPresetSource.h"

#include <chrono>
#include <thread>

using namespace YTest;

namespace {

// The status bytes are those of the first channel; adding n addresses the channel n places higher.
// `kPedal` is the controller number of the sustain pedal.
constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0, kPressure = 0xD0, kBend = 0xE0, kPedal = 64;

// Logs a note as its sign, number and channel count, and a reset as an exclamation mark. The base
// class handles the note first, so a reset that it causes stands before the note, as in "!+60:1".
struct NoteLog : YMIDIResetProcessor {
    void ProcessNote(const YNoteEvent& event) override {
        YMIDIResetProcessor::ProcessNote(event);
        last = event;
        log += (event.on ? "+" : "-") + std::to_string(event.note) + ":" + std::to_string(event.channelCount) + " ";
    }
    void Reset() override { log += "!"; }
    // Empties the log as well, so that each check covers only what came after the one before.
    std::string Take() { return std::exchange(log, ""); }
    std::string log;
    YNoteEvent last;
};

// Records each relative step and the thread that asked for it, without loading a preset.
struct StepLog : YPresetSource {
    bool LoadRelativePreset(int step) override {
        threads.push_back(std::this_thread::get_id());
        steps.push_back(step);
        // Raised after both vectors have been filled, so a waiting thread that sees the new count
        // can also read the new entries.
        ++taken;
        return true;
    }
    int RandomizeWithPresets() override { return 0; }
    int GetCurrentPresetIndex() const override { return index; }
    void SetCurrentPresetIndex(int newIndex) override { index = newIndex; }
    std::vector<int> steps;
    std::vector<std::thread::id> threads;
    /// For a thread that waits for the steps.
    std::atomic<int> taken = 0;
    int index = 0;
};

} // namespace

TEST(MIDI, CountsHeldAndSustainedNotes) {
    NoteLog notes;
    TestRig rig;
    rig.plugin.AddChild(notes);
    rig.SendMIDI(kNoteOff, 60);
    EXPECT_EQ(notes.Take(), "") << "the key was never down";

    rig.SendMIDI(kControl, kPedal, 127);
    rig.SendMIDI(kNoteOn, 60, 100);
    // A note-on with velocity 0 is a note-off. With the pedal down the first one is logged with
    // the count still at 1, and the two repeats are not logged.
    for (int i = 0; i < 3; ++i)
        rig.SendMIDI(kNoteOn, 60, 0);
    // The pedal of another channel must not release the note, so the log does not show "-60:0"
    // yet.
    rig.SendMIDI(kControl + 1, kPedal, 0);
    EXPECT_EQ(notes.Take(), "+60:1 -60:1 ");
    // Only this release ends the sustained note, which puts "-60:0" at the head of the next log.
    rig.SendMIDI(kControl, kPedal, 0);
    rig.SendMIDI(kNoteOn, 60, 100);
    rig.SendMIDI(kNoteOff, 60);
    EXPECT_EQ(notes.Take(), "-60:0 +60:1 -60:0 ") << "repeated note-offs under the pedal leave nothing behind";

    // The count belongs to the channel: two presses on the first channel give 1 and 2, and the
    // press on the sixth starts again at 1.
    for (int status : {kNoteOn, kNoteOn, kNoteOn + 5})
        rig.SendMIDI(status, 62, 1);
    // Controller 123 means all notes off. It arrives on the tenth channel, yet the notes of the
    // first and the sixth must end too.
    rig.SendMIDI(kControl + 9, 123);
    EXPECT_EQ(notes.Take(), "+62:1 +62:2 +62:1 -62:1 -62:0 -62:0 ");

    rig.plugin.ProcessNotePerform({{0, 0, 16}, 60, 1, true});
    rig.plugin.ProcessNotePerform({{0, 0, 0}, -1, 1, true});
    // Bit 3 admits the fourth channel. The two events above and the next note, on the first
    // channel, must leave no trace, so the log below holds note 2 alone.
    notes.channelMask = 1 << 3;
    rig.SendMIDI(kNoteOn, 1, 1);
    rig.plugin.transport.position = 2;
    const uint8_t message[] = {kNoteOn + 3, 2, 127}, clock[] = {0xF8};
    EXPECT_TRUE(rig.plugin.ProcessMIDIEvent(2401, message));
    // A timing clock is not a message that the plug-in takes, which the result has to tell the
    // caller.
    EXPECT_FALSE(rig.plugin.ProcessMIDIEvent(0, clock));
    EXPECT_EQ(notes.Take(), "+2:1 ");
    // The sample offset puts the note 0.1 after the transport's position 2.
    EXPECT_DOUBLE_EQ(notes.last.time, 2.1);
    EXPECT_DOUBLE_EQ(notes.last.velocity, 126.0 / 127);
}

TEST(MIDI, ResetFiltersNotes) {
    // Each case pairs stored settings with the log of the same five messages below. With
    // `NoteOnOnlyFirst`, note 72 causes no reset because 60 is already held on its channel, while
    // 60 on the third channel is the first there and does.
    const std::pair<const char*, const char*> cases[] = {
        {"<r/>", "+60:1 +72:2 +60:1 -60:1 -72:0 "},
        {"<r Enabled='1'/>", "!+60:1 !+72:2 !+60:1 -60:1 -72:0 "},
        {"<r Enabled='1' NoteOnOnlyFirst='1'/>", "!+60:1 +72:2 !+60:1 -60:1 -72:0 "},
        {"<r Enabled='1' NoteOn='0' NoteOff='1' NoteOffOnlyLast='1'/>", "+60:1 +72:2 +60:1 -60:1 !-72:0 "},
        {"<r Enabled='1' Channel='3'/>", "+60:1 +72:2 !+60:1 -60:1 -72:0 "},
        {"<r Enabled='1' MinNote='72'/>", "+60:1 !+72:2 +60:1 -60:1 -72:0 "},
        {"<r Enabled='1' NoteOff='1' MinVelocity='0.5'/>", "!+60:1 +72:2 +60:1 -60:1 -72:0 "}};
    for (const auto& [xml, expected] : cases) {
        NoteLog reset;
        TestRig rig;
        rig.plugin.AddChild(reset);
        YStoreContext loading, storing("r");
        loading.GetItem() = ParseXML(xml);
        reset.Store(loading);
        reset.Store(storing);
        // Storing has to reproduce exactly what was loaded, so settings absent from the XML must
        // not appear in the result.
        EXPECT_EQ(storing.GetItem(), loading.GetItem());
        for (auto [status, note, velocity] : {std::array{kNoteOn, 60, 100},
                                              {kNoteOn, 72, 10},
                                              {kNoteOn + 2, 60, 10},
                                              {kNoteOff, 60, 0},
                                              {kNoteOff, 72, 0}})
            rig.SendMIDI(status, note, velocity);
        EXPECT_EQ(reset.log, expected) << xml;
    }
}

TEST(MIDI, HostSyncFollowsTempoAndPosition) {
    using Sync = YAudioPluginHostSync;
    YParameterInfo group(Sync::kGroup), length(Sync::kLength), type(Sync::kType), offset(Sync::kPhase);
    Sync sync(group, length, type, &offset);
    double phase = 0.7, step = 1;
    // Phase and step must stay as they are while the group is off, and also in the next call,
    // which has no tempo.
    sync.Synchronize({120, 3}, phase, step, 48000);
    group.Set(true);
    sync.Synchronize({}, phase, step, 48000);
    EXPECT_EQ(step, 1);
    sync.Synchronize({120}, phase, step, 48000);
    // At tempo 120 a beat lasts 0.5 s, so the default length of one cycle per beat gives 2 cycles
    // per second.
    EXPECT_DOUBLE_EQ(step * 48000, 2) << length.FormatValue(length.Value()).ToUTF8();
    EXPECT_EQ(phase, 0.7);
    type.Set(1);
    // The call before gave no position and left the phase at 0.7. This one gives position 3 and
    // must set it.
    sync.Synchronize({120, 3}, phase, step, 48000);
    EXPECT_EQ(phase, 0.75);

    YStoreContext storing("s"), loading;
    sync.Store(storing);
    EXPECT_EQ(storing.GetAttributeText("Length"), "2");
    // Both numbers lie far outside their ranges and must still load. The group was on until now,
    // so the load has to switch it off, as nothing in this element enables it.
    loading.GetItem() = ParseXML("<s Length='2147483647' Type='-9' parametersynclength='2'/>");
    sync.Store(loading);
    EXPECT_FALSE(sync.IsEnabled());
    EXPECT_EQ(sync.GetRateFactor(), 128);
    // The old attribute is read only by this separate call, and its length replaces the one just
    // loaded.
    EXPECT_TRUE(sync.LoadLegacyLength(loading.GetItem()));
    EXPECT_EQ(sync.GetRateFactor(), 0.5);
}

TEST(MIDI, RangeModes) {
    using enum YRangeMode;
    // An interval may run downwards, as from 0.7 to 0.2. In the `UpOnly` case the room above 0.8
    // is 0.2, which cuts the range of 0.5 short at 1.
    const struct {
        YRangeMode mode;
        double value, rangeOrMax, low, high;
    } cases[] = {{UpAndDown, 0.5, 0.4, 0.3, 0.7}, {UpAndDown, 0.9, 0.4, 0.8, 1}, {FullRange, 0.9, 0.4, 0.6, 1},
                 {UpOnly, 0.8, 0.5, 0.8, 1},      {DownOnly, 0.3, 0.5, 0.3, 0},  {Interval, 0.7, 0.2, 0.7, 0.2}};
    for (const auto& c : cases) {
        // No mode reads both the maximum and the range, so one number can be passed for both.
        EXPECT_NEAR(MapControllerPosition(-1, c.value, c.rangeOrMax, c.rangeOrMax, c.mode, false), c.low, 1e-15);
        // Inverting x = -1 gives the other end of the travel.
        EXPECT_NEAR(MapControllerPosition(-1, c.value, c.rangeOrMax, c.rangeOrMax, c.mode, true), c.high, 1e-15);
    }
}

TEST(MIDI, ControllersDriveTheirTargets) {
    // Channel 0 also takes messages of the fifth channel; other numbers count from 1, so 5 matches
    // `kControl + 4` and 4 does not. The results 0.2 and 0.8 are the ends of the interval set
    // below, and 0.5 is the untouched gain. Velocity 1 counts as the low end.
    const struct {
        int source, channel, status, data1, data2;
        double expected;
    } cases[] = {{7, 0, kControl + 4, 7, 127, 0.8},
                 {7, 5, kControl + 4, 7, 0, 0.2},
                 {7, 4, kControl + 4, 7, 0, 0.5},
                 {7, 0, kControl, 8, 0, 0.5},
                 {YMIDISource::Aftertouch, 0, kPressure, 127, 0, 0.8},
                 {YMIDISource::PitchBend, 0, kBend, 0, 0, 0.2},
                 {YMIDISource::VelocityOn, 0, kNoteOn, 61, 1, 0.2},
                 {YMIDISource::VelocityOn, 0, kNoteOff, 60, 0, 0.5},
                 {YMIDISource::VelocityOnAndOff, 0, kNoteOff, 60, 0, 0.2}};
    for (const auto& test : cases) {
        TestRig rig;
        // The note has to be down already, because a note-off for a key that was never down is
        // ignored.
        rig.SendMIDI(kNoteOn, 60, 64);
        YMIDIControllers& table = *rig.plugin.GetControllers();
        YControllerAssignment& assignment = table.controllers[table.AttachMIDIController("Gain")];
        assignment.controller = test.source;
        assignment.channel = test.channel;
        rig.plugin.SetParameter(rig.IndexOf("MIDI controllers - Controller 1 Value"), 0.2);
        assignment.maxValue.Set(0.8);
        rig.SendMIDI(test.status, test.data1, test.data2);
        EXPECT_NEAR(rig.Get(kGain), test.expected, 1e-12) << YMIDISource::GetName(test.source).ToUTF8();
    }
}

TEST(MIDI, AssignmentsAreHandedOutUntilNoneIsFree) {
    TestRig rig;
    YMIDIControllers& table = *rig.plugin.GetControllers();
    (*rig.plugin.GetMultiParameters())[2].name = "Named";
    table.InitDefaultMultiParameterAssignments(*rig.plugin.GetMultiParameters());
    EXPECT_EQ(table.controllers[1].parameterIndex, rig.IndexOf("MultiParameter 3"));
    EXPECT_EQ(table.controllers[1].controller, 21);

    // The default assignments do not count as taken, so the slots are handed out from 0 on,
    // including slot 1.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(table.AttachMIDIController(rig.plugin.GetParameterID(20 + i)), i);
    // A parameter that already has a slot gets the same one back: 25 was attached in the round
    // where i was 5.
    EXPECT_EQ(table.AttachMIDIController(rig.plugin.GetParameterID(25)), 5);
    EXPECT_THROW(table.AttachMIDIController("Gain"), YException);
    // With the table switched off its 32 slots count as free, so the call that has just thrown now
    // succeeds.
    table.controllersEnabled = false;
    EXPECT_EQ(table.AttachMIDIController("Gain"), 0);
}

// An octave changes the logarithmic position by log10(2) / 3, or 0.10034, from 0.47256 to 0.37222.
// The full bend adds a twelfth of that, a semitone. Its return comes after the note-off and must
// not move the gain.
TEST(MIDI, NoteControllersFollowPitchOrSwitch) {
    // After note-on 60, a full bend up, note-off 60, the bend's return, and note-on 48.
    const std::pair<const char*, std::array<double, 5>> cases[] = {
        {"Logarithmic", {0.47256, 0.48092, 0.48092, 0.48092, 0.37222}},
        {"Linear", {0.02519, 0.02674, 0.02674, 0.02674, 0.01209}},
        {"On/Off", {0.5, 0.5, 0.5, 0.5, 1}},
        {"On/Off (all octaves)", {1, 1, 0, 0, 1}},
        {"Switch", {0.5, 0.5, 0.5, 0.5, 0}},
        {"Switch (all octaves)", {0, 0, 0, 0, 1}}};
    // The two data bytes of a bend hold 7 bits each, the low ones first: 127, 127 is the top value
    // 16383, and 0, 64 is the centre 8192.
    const int messages[][3] = {
        {kNoteOn, 60, 9}, {kBend, 127, 127}, {kNoteOff, 60, 0}, {kBend, 0, 64}, {kNoteOn, 48, 9}};
    for (const auto& [mode, expected] : cases) {
        TestRig rig;
        rig.Load(std::string("<s NoteControllersEnabled='1'><NoteControllers><NoteController3 Enabled='1' "
                             "ParameterName='Gain' Mode='") +
                 mode + "'/></NoteControllers></s>");
        // Without "all octaves", note 60 is ignored and the gain stays at 0.5 until note 48. The
        // Switch modes flip at a note-on and ignore the note-off: 0.5 goes to 0, and the next note
        // takes 0 to 1.
        for (int i = 0; i < 5; ++i) {
            rig.SendMIDI(messages[i][0], messages[i][1], messages[i][2]);
            EXPECT_NEAR(rig.Get(kGain), expected[i], 1e-5) << mode << ", message " << i;
        }
    }
}

TEST(MIDI, PresetTriggersFireOnceForEachCrossing) {
    StepLog presets;
    TestRig rig;
    rig.plugin.SetPresetSource(&presets);
    // 0.7 fires, 0.9 is still raised and does not, 0 rearms the trigger, and 1 fires again.
    for (double value : {0.7, 0.9, 0.0, 1.0}) {
        rig.plugin.SetParameter(rig.IndexOf("Preset trigger - previous"), value);
        rig.RunBlock(4);
    }
    EXPECT_EQ(std::exchange(presets.steps, {}), (std::vector{-1, -1}));

    rig.Load("<s CurrentPresetIndex='12'><PreviousNextPresetController Enabled='1' Controller='1'/></s>");
    EXPECT_EQ(presets.index, 12);
    // One controller serves both directions: the rise gives a single step forward and the fall a
    // single step back, however many values arrive near either end.
    for (int value : {76, 114, 120, 25, 5}) {
        rig.SendMIDI(kControl, 1, value);
        rig.RunBlock(4);
    }
    EXPECT_EQ(presets.steps, (std::vector{1, -1}));
}

// A step loads a preset from a file, which the audio thread must not read. A render without a deadline has it done
// before its block goes on, as every run does.
TEST(MIDI, APresetStepWithoutAnEditorRunsOffTheAudioThread) {
    StepLog presets;
    TestRig rig;
    rig.plugin.SetPresetSource(&presets);
    const int next = rig.IndexOf("Preset trigger - next");
    for (const bool realtime : {false, true}) {
        // Lowering it first makes the next line a new crossing in the second pass too.
        rig.plugin.SetParameter(next, 0);
        rig.plugin.SetParameter(next, 1);
        {
            // The scope ends with the block, so the waiting below is not done under the deadline.
            const YRealtimeScope deadline(realtime);
            rig.RunBlock(4);
        }
        // With a deadline the step may come after the block, so this waits for up to 2000 sleeps
        // of 1 ms. The count runs on through both passes, which is why the second expects 2.
        for (int wait = 0; realtime && presets.taken < 2 && wait < 2000; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(presets.steps.size(), realtime ? 2u : 1u) << realtime;
        EXPECT_NE(presets.threads.back(), std::this_thread::get_id()) << realtime;
    }
}

TEST(MIDI, APresetTriggerThatWasLeftRaisedDoesNotFireWhenTheHostRestoresIt) {
    TestRig saved;
    const int next = saved.IndexOf("Preset trigger - next");
    saved.plugin.SetParameter(next, 1);
    // A host may restore the state before or after it sets the parameters, and neither order may
    // load a preset.
    for (const bool stateFirst : {true, false}) {
        StepLog presets;
        TestRig rig;
        rig.plugin.SetPresetSource(&presets);
        if (!stateFirst)
            rig.plugin.SetParameter(next, 1);
        rig.Load(saved.Save());
        EXPECT_EQ(rig.plugin.GetParameter(next), 1);
        // The loaded state already holds 1, so writing 1 again is not a crossing.
        rig.plugin.SetParameter(next, 1);
        rig.RunBlock(4);
        EXPECT_TRUE(presets.steps.empty()) << stateFirst;
    }
}
