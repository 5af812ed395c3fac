/*
 * Drives an effect's modulators through host parameters, stored XML and their own records, and
 * checks that the three agree on units, limits and names. The rig owns the plugin. A test
 * typically starts a mode, changes something by one route, runs audio or saves and loads, and then
 * reads the result by another route. Later tests cover presets and the parameters that a modulator
 * takes over as targets: their backups, learning and random choice. Steps within a test build on
 * one another, so their order matters.
 */
#include "base/YRandom.h"
#include "dsp/tests/support/TestSignals.h"
#include "modulators/tests/ModulatorFixture.h"

#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <set>

namespace {

// Adds XML access to the fixture. `At` follows a path of child names and throws the name that is
// missing, so a wrong path fails the test instead of following a null pointer. An empty path gives
// the item itself.
struct ModulatorSettings : ModulatorFixture {
    static YXMLItem& At(YXMLItem& item, std::initializer_list<const char*> path) {
        YXMLItem* found = &item;
        for (const char* name : path)
            if (!(found = found->FindSubItem(name)))
                throw std::runtime_error(name);
        return *found;
    }
    // The state holds the first modulator alone, and whatever the arguments leave out is absent
    // from it. That lets a test see what the loader does with missing items. Attribute values go
    // in single quotes.
    void LoadModulator(const std::string& attributes, const std::string& children = "") {
        rig.Load("<settings><LFOs><LFO0 " + attributes + ">" + children + "</LFO0></LFOs></settings>");
    }
};

TEST_F(ModulatorSettings, EachModulatorHas140HostParametersInAFixedOrder) {
    std::vector<YString> ids;
    // The identifiers are gathered in index order, so a position in `ids` is the offset of a
    // parameter within its modulator. The match must be at 0, the start of the identifier.
    for (int index = 0; index < plugin.GetParameterCount(); ++index)
        if (const YString id = plugin.GetParameterID(index); id.Find("LFO 2 - ") == 0)
            ids.push_back(id);
    ASSERT_EQ(ids.size(), 140u);
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 140u);
    // These offsets pin the order, so inserting a parameter before one of them fails here. The
    // first pair sets the type to which the other braces are converted.
    for (const auto& [place, id] : {std::pair{0, "Enabled"},
                                    {3, "Frequency"},
                                    {4, "MaxValue"},
                                    {9, "Follower - Attack"},
                                    {30, "Follower - Bandpass min"},
                                    {35, "Follower - LFO modulation"},
                                    {42, "Pitch - LFO modulation"},
                                    {55, "Side-chain"},
                                    {58, "Parameter 2 Value"},
                                    {67, "Pitch - Speed"},
                                    {68, "Length"},
                                    {71, "Automated value"}})
        EXPECT_EQ(ids[place], u"LFO 2 - "_y + id);
}

TEST_F(ModulatorSettings, HostsMoveTheRecordsAlongTheirCurves) {
    const auto set = [&](const char* name, double position) {
        plugin.SetParameter(rig.IndexOf(u"LFO 1 - "_y + name), position);
    };
    const YLFORecords& records = lfo.follower.records;
    set("Follower - Attack", 0.25);
    // The position is squared: 0.25 * 0.25 = 0.0625.
    EXPECT_EQ(lfo.follower.detectorSettings.attack, 0.0625);
    set("Follower - Bandpass Q", 0.2);
    // A fourth-power curve from 0.05 over a span of 9.95: 0.2 to the fourth is 0.0016, which gives
    // 0.06592.
    EXPECT_NEAR(records[YLFOFollower::BandPassQ].Value(), 0.05 + 9.95 * 0.0016, 1e-12);
    set("Follower - RMS length", 0.5);
    EXPECT_EQ(records[YLFOFollower::RMSLength].Value(), 0.0025);
    // A typed zero does not become a frequency of zero.
    EXPECT_EQ(lfo.records[YLFO::Frequency].ParseValue("0"), 0.1);

    // The envelope runs in the second modulator while `set` changes the first. A pitch parameter
    // leaves the envelope at 0.5, but a follower parameter sends it back to 0.
    Start(second, YLFO::Mode::Envelope);
    EXPECT_EQ(Run(4800, 1), 0.5);
    set("Pitch - Speed", 0);
    EXPECT_EQ(Run(1, 1), 0.5);
    set("Follower - Hold", 0);
    EXPECT_EQ(Run(1, 1), 0) << "the follower's parameters restart both modulators";
}

TEST_F(ModulatorSettings, AFollowerChangeWaitsForTheBlockInProgress) {
    const int attack = rig.IndexOf(u"LFO 1 - Follower - Attack"_y);
    // What the audio thread holds while it runs the modulators.
    std::unique_lock audio(plugin.StateLock());
    // The change comes from another thread, and the time-out shows that it is held up by the lock.
    // The lock must be released before `get`, which would otherwise wait for ever.
    auto change = std::async(std::launch::async, [&] { plugin.SetParameter(attack, 0.25); });
    EXPECT_EQ(change.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    audio.unlock();
    change.get();
    EXPECT_EQ(lfo.follower.detectorSettings.attack, 0.0625);
}

TEST_F(ModulatorSettings, AreStoredInTheirEstablishedForm) {
    YXMLItem state = rig.Save();
    // A modulator that was never touched leaves no item behind.
    EXPECT_EQ(At(state, {"LFOs"}).FindSubItem("LFO0"), nullptr);

    Start(YLFO::Mode::Follower);
    Start(second, YLFO::Mode::Envelope, kGlide);
    second.pitch.records[YLFOPitch::ShiftOctaves].Set(-2);
    bank.SetEnabled(false);
    state = rig.Save();
    // Reads `state` by reference, thus the latest save. Paths start below "LFOs", so an empty one
    // reads the attributes of the whole bank.
    const auto stored = [&](std::initializer_list<const char*> path, const char* key) {
        return At(At(state, {"LFOs"}), path).GetAttribute(key);
    };
    EXPECT_EQ(stored({}, "Enabled"), "0");
    EXPECT_EQ(stored({"LFO0"}, "Enabled"), "1");
    // The stored words differ from the names in the code: the Follower mode is written as
    // "Envelope", and the Envelope mode as "MIDI Envelope". Renaming either would break states
    // that users have saved.
    EXPECT_EQ(stored({"LFO0"}, "Mode"), "Envelope");
    EXPECT_EQ(stored({"LFO1"}, "Mode"), "MIDI Envelope");
    EXPECT_EQ(stored({"LFO0", "Parameter"}, "ValueBackup").ToDouble(), 0.5);
    EXPECT_EQ(stored({"LFO0", "Sync"}, "Length"), "2");
    EXPECT_EQ(stored({"LFO0", "Envelope"}, "Project"), "0");
    EXPECT_EQ(stored({"LFO0", "Envelope", "Advanced"}, "ReleaseMode"), "Fast");
    EXPECT_EQ(stored({"LFO0", "AudioEnvelope"}, "Threshold"), "Audio");
    EXPECT_EQ(stored({"LFO0", "AudioEnvelope"}, "ThresholdOn"), "");
    EXPECT_EQ(stored({"LFO0", "Pitch"}, "Speed").ToDouble(), 0.75);
    EXPECT_EQ(stored({"LFO1", "Pitch"}, "ShiftOctaves"), "-2");
}

TEST_F(ModulatorSettings, TypedTextIsReadInTheUnitsShown) {
    YParameterInfo& threshold = lfo.follower.records[YLFOFollower::Threshold];
    YParameterInfo& lowest = lfo.pitch.records[YLFOPitch::MinFrequency];
    // Text is in display units and the record in its own: -6 dB is 10^(-6/20), about 0.501; 250 ms
    // is 0.25 s; 90 degrees is a quarter of a cycle; 40 percent is 0.4; and 1000 Hz is its
    // logarithm, 3. Zero and negative frequencies have no logarithm, so the present value is kept.
    for (const auto& [record, text, expected] : {
             std::tuple{&threshold, "-6", std::pow(10.0, -0.3)},
             {&lfo.follower.records[YLFOFollower::Attack], "250", 0.25},
             {&lfo.envelope.records[YLFOEnvelope::Phase], "90", 0.25},
             {&lfo.randomizer.records[YLFORandomizer::Smoothness], "40", 0.4},
             {&lowest, "1000", 3.0},
             {&lowest, "0", lowest.Value()},
             {&lowest, "-5", lowest.Value()},
         })
        EXPECT_NEAR(record->ParseValue(text), expected, 1e-9) << text;
}

TEST_F(ModulatorSettings, AResetModulatorWritesTheDefaultsThatAnEmptyStateWouldNotGive) {
    Start(YLFO::Mode::Normal);
    const YXMLItem state = rig.Save();
    const YXMLItem& modulator = *state.FindSubItem("LFOs")->FindSubItem("LFO0");
    const auto stored = [&](const char* child, const char* key) {
        return modulator.FindSubItem(child)->GetAttribute(key).ToDouble();
    };
    // These must be written out, because a missing attribute loads as something else: Speed as 1
    // instead of 0.75, Threshold as 0 instead of 0.1, and the highest recognised frequency as
    // 20000 Hz instead of 2000. The load below checks that other side.
    EXPECT_EQ(stored("Pitch", "Speed"), 0.75);
    EXPECT_EQ(stored("Pitch", "Threshold"), 0.1);
    EXPECT_EQ(stored("Pitch", "Stabilization"), 0.01);
    EXPECT_NEAR(stored("Pitch", "MaxFrequencyRec"), std::log10(2000.0), 1e-9);
    EXPECT_EQ(modulator.FindSubItem("Envelope")->GetAttribute("RMSLength"), "0");
    for (const char* child : {"Envelope", "AudioEnvelope", "Random"})
        EXPECT_EQ(modulator.FindSubItem(child)->GetAttribute("Project"), "0") << child;

    // "Follower", "Cubic" and "Pedal" are not accepted as stored words here, and the settings come
    // out as Normal, Linear and MIDI. There is no Pitch child, so its records get the values for
    // missing attributes.
    LoadModulator("Mode='Follower' ParameterName='Gain'",
                  "<Envelope FollowerMode='Cubic'/><AudioEnvelope Threshold='Pedal'/>");
    EXPECT_EQ(lfo.GetMode(), YLFO::Mode::Normal) << "the follower is stored as Envelope";
    EXPECT_EQ(lfo.follower.mode, YLFOFollowerMode::Linear);
    EXPECT_EQ(lfo.envelope.trigger, YLFOEnvelopeMode::MIDI);
    EXPECT_EQ(lfo.pitch.records[YLFOPitch::Speed].Value(), 1);
    EXPECT_EQ(lfo.pitch.records[YLFOPitch::Threshold].Value(), 0);
    EXPECT_NEAR(lfo.pitch.records[YLFOPitch::MaxRecognizedFrequency].Value(), std::log10(20000.0), 1e-12);
    EXPECT_EQ(lfo.follower.records[YLFOFollower::RMSLength].Value(), 0.01);
}

TEST_F(ModulatorSettings, SurviveSavingAndLoading) {
    Start(YLFO::Mode::Pitch);
    for (int target = 0; target < 3; ++target)
        lfo.AddTarget(target, kGlide);
    // A fixed seed gives the same positions in each run.
    YRandom random(1);
    for (const YAutomationAdapter* parameter : lfo.GetHostParameters())
        if (parameter->GetParameterCount() == 1 && parameter != lfo.records[YLFO::AutomatedValue].parameter)
            plugin.SetParameter(parameter->GetFirstIndex(), random.NextUnit());
    // These are set past the host interface, so they are checked field by field after loading.
    lfo.highSpeed = lfo.automationRead = lfo.follower.maximize = lfo.randomizer.projection.enabled = true;
    lfo.follower.detector.customReleaseShape.points[0].y = 3;
    lfo.follower.sideChain.equalizer.bands[1].y = 6;
    lfo.envelope.adsr.parameters[YADSR::Hold] = lfo.shape.smoothness = 0.25;
    const YXMLItem state = rig.Save();

    // The second plugin gets the features of the first, so that their parameters can be compared
    // index by index. The tolerance allows for numbers that pass through text.
    YTest::PluginRig other(YEffectInterface<YTest::TestEffect>, {.features = plugin.GetFeatures()});
    other.Load(state);
    for (int index = 0; index < plugin.GetParameterCount(); ++index)
        EXPECT_NEAR(other.plugin.GetParameter(index), plugin.GetParameter(index), 1e-6) << index;
    const YLFO& loaded = (*YLFOBank::Of(other.plugin))[0];
    EXPECT_EQ(loaded.GetMode(), YLFO::Mode::Pitch);
    EXPECT_TRUE(loaded.highSpeed && loaded.automationRead && loaded.follower.maximize);
    // The envelope's projection was left off, which shows that the randomizer's flag is not loaded
    // into its neighbour.
    EXPECT_TRUE(loaded.randomizer.projection.enabled && !loaded.envelope.projection.enabled);
    EXPECT_EQ(loaded.follower.detector.customReleaseShape.points[0].y, 3);
    EXPECT_EQ(loaded.follower.sideChain.equalizer.bands[1].y, 6);

    other.plugin.SetParameter(other.IndexOf("LFO 1 - Range"), 0.125);
    EXPECT_EQ(loaded.targets[0].range, 0.125) << "the host still reaches the first target";
    // Loading an empty state must clear what the previous load left, not merely add to it.
    other.Load("<settings/>");
    EXPECT_FALSE(loaded.targets.IsInUse() || loaded.highSpeed || loaded.GetMode() != YLFO::Mode::Normal);
}

TEST_F(ModulatorSettings, OlderAndDamagedOnesLoad) {
    // The modulator comes out as Normal although the Mode attribute says Random. In the second
    // load there is no Mode at all, and the enabled Envelope child makes it a Follower.
    LoadModulator("Mode='Random'", "<Envelope Enabled='0'/>");
    EXPECT_EQ(lfo.GetMode(), YLFO::Mode::Normal);
    EXPECT_TRUE(lfo.follower.projection.enabled);
    EXPECT_EQ(lfo.follower.mode, YLFOFollowerMode::Linear);
    EXPECT_EQ(lfo.follower.records[YLFOFollower::RMSLength].Value(), 0.01);

    LoadModulator("Enabled='1' PhaseSyncGroup='100000' ParameterName='Gain'",
                  "<Envelope Enabled='1' RMSLength='1e12' BandPassMin='-400' BandPassMax='3' BandPassQ='0'>"
                  "<Advanced Threshold='1' ReleaseTimeMode='Linear 1' SideChainMaxQ='0'/></Envelope>");
    EXPECT_EQ(lfo.GetMode(), YLFO::Mode::Follower);
    // Out-of-range numbers are limited on loading: the group 100000 becomes 4, and the RMS length
    // 1e12 becomes 0.1.
    EXPECT_EQ(lfo.phaseSyncGroup, 4);
    EXPECT_EQ(lfo.follower.detectorSettings.rmsLength, 0.1);
    // The comparison also fails for a NaN, so it proves that the damaged filter and detector
    // settings still give a usable output.
    EXPECT_GT(Run(24000, 1), 0.99);
}

TEST_F(ModulatorSettings, NoStoredNumberUpsetsAnyMode) {
    // Replaces about half of the attributes throughout the tree. The lambda takes itself as an
    // argument because it cannot name itself. It loops over a separate list, since `SetAttribute`
    // changes the item meanwhile. Modes and switches keep their values, so the numbers are what
    // gets damaged.
    const auto replaceNumbers = [](const auto& self, YXMLItem& item, const char* text, YRandom& random) -> void {
        for (const YAttribute& attribute : YAttributeList(item.GetAttributes()))
            if (attribute.name.Find("Mode") < 0 && attribute.name.Find("Enabled") < 0 && random.NextBool())
                item.SetAttribute(attribute.name, text);
        for (YXMLItem* child : item.GetSubItems())
            self(self, *child, text, random);
    };
    YRandom random(3);
    // Defaults are not stored, so every setting is first moved off its own.
    for (const YAutomationAdapter* parameter : lfo.GetHostParameters())
        for (int i = 0; i < parameter->GetParameterCount(); ++i)
            plugin.SetParameter(parameter->GetFirstIndex() + i, 0.3);
    lfo.phaseSyncGroup = 1;
    lfo.follower.sideChain.equalizerEnabled = true;
    lfo.follower.detectorSettings.attackMode = YDynamicsProcessorFollower::Mode::Custom;
    lfo.follower.detectorSettings.releaseTimeMode = YDynamicsProcessorFollower::ReleaseTimeMode::Opto;
    Start(YLFO::Mode::Normal);
    YXMLItem sound;
    // Targets are left out here and in the loads below, so the damage reaches the sound settings
    // alone.
    lfo.SaveSettings(sound, YLFO::Targets::Excluded);

    const YTest::Samples tone = YTest::Sine(440, 48000, 5000);
    // Near the limits of a double, one above the largest 32-bit signed integer, zero, not a
    // number, and no text.
    for (const char* text : {"1e308", "-1e308", "2147483648", "0", "nan", ""}) {
        for (int mode = 0; mode <= int(YLFO::Mode::Pitch); ++mode) {
            // Each round damages a fresh copy. The generator runs on between rounds, so different
            // attributes are hit, yet the seed makes a failure repeatable.
            YXMLItem damaged = sound;
            replaceNumbers(replaceNumbers, damaged, text, random);
            lfo.LoadSettings(damaged, YLFO::Targets::Excluded);
            // Comes after loading, which would otherwise put the stored mode back.
            lfo.SetMode(YLFO::Mode(mode));
            lfo.automationWrite = true;
            rig.automation.clear();
            EXPECT_TRUE(std::isfinite(rig.Process({tone, tone})[0].back())) << text << " " << mode;
            EXPECT_GT(rig.automation.size(), 150u) << "every sub-block ran to its end";
        }
    }
}

TEST_F(ModulatorSettings, OnlyPresetsOfTheSetCarryTargets) {
    const auto name = [](const YString&) { return std::optional<YString>("Preset"); };
    Start(YLFO::Mode::Random);
    // Preset 0 of the modulator and preset 0 of the bank both hold the Random mode. Preset 1,
    // added below, holds the Follower.
    ASSERT_TRUE(lfo.presets.AddPreset(name) && bank.presets.AddPreset(name));
    lfo.SetMode(YLFO::Mode::Follower);
    lfo.follower.records[YLFOFollower::Release].Set(0.5);
    ASSERT_TRUE(lfo.presets.AddPreset(name));

    // The preset was added through the first modulator and is loaded through the second, so they
    // share one list. It brings the mode and sound but neither switches the modulator on nor gives
    // it targets.
    ASSERT_TRUE(second.presets.LoadPresetAt(1));
    EXPECT_EQ(second.GetMode(), YLFO::Mode::Follower);
    EXPECT_EQ(second.follower.detectorSettings.release, 0.5);
    EXPECT_EQ(second.presets.GetCurrentPresetIndex(), 1);
    EXPECT_FALSE(second.enabled.IsOn() || second.targets.IsInUse());

    lfo.ChooseTarget(0, kGlide);
    Run(64);
    ASSERT_TRUE(bank.presets.LoadPresetAt(0));
    EXPECT_EQ(plugin.GetParameter(kGlide), 0.5) << "the target that was replaced is restored";
    EXPECT_TRUE(lfo.IsRunning() && lfo.GetMode() == YLFO::Mode::Random && lfo.targets[0].parameterIndex == kGain);
    // The bank's preset was made before the second modulator became a Follower, so loading it
    // takes that back.
    EXPECT_EQ(second.GetMode(), YLFO::Mode::Normal);
}

using ModulatorTargets = ModulatorFixture;

TEST_F(ModulatorTargets, ReturnToTheirBackups) {
    // Set before the start, so that 0.125 is what the modulator backs up. Running then moves the
    // parameter to 0.5, and disabling brings 0.125 back.
    plugin.SetParameter(kGain, 0.125);
    Start(YLFO::Mode::Normal);
    EXPECT_EQ(Run(1), 0.5);
    lfo.SetEnabled(false);
    EXPECT_EQ(Run(1), 0.125);

    // The same through the host's switch. The restoring round comes first, because the other
    // leaves the parameter at 0.5.
    for (const bool restores : {true, false}) {
        lfo.restoreWhenDisabled = restores;
        plugin.SetParameter(rig.IndexOf("LFO 1 - Enabled"), 1);
        Run(1);
        plugin.SetParameter(rig.IndexOf("LFO 1 - Enabled"), 0);
        EXPECT_NEAR(Run(1), restores ? 0.125 : 0.5, 1e-3);
    }

    second.SetEnabled(true);
    plugin.SetParameter(kGain, 0.75);
    second.SetEnabled(false);
    EXPECT_EQ(plugin.GetParameter(kGain), 0.75) << "a modulator without targets touches nothing";
}

TEST_F(ModulatorTargets, AreAddedChosenDeletedAndLearned) {
    const int extra = rig.IndexOf("Extra");
    Start(YLFO::Mode::Normal);
    // The sole target cannot be deleted.
    EXPECT_FALSE(lfo.DeleteTarget(0));
    lfo.AddTarget(0, kGlide);
    // The new target goes right behind target 0, ahead of the glide that was added before it.
    EXPECT_EQ(lfo.AddTarget(0, extra), 1);
    lfo.targets[1].value = 0.25;
    ValueAt(48000);
    // Deleting the gain restores it to 0.5 and moves the extra parameter into first place, so the
    // host's "Value" now reads its 0.25. Replacing that target in turn puts the extra parameter
    // back to 1.
    EXPECT_TRUE(lfo.DeleteTarget(0));
    EXPECT_EQ(plugin.GetParameter(kGain), 0.5);
    EXPECT_EQ(plugin.GetParameter(rig.IndexOf("LFO 1 - Value")), 0.25);
    lfo.ChooseTarget(0, kGain);
    EXPECT_EQ(plugin.GetParameter(extra), 1);

    second.targets.StartLearning(true);
    for (const double position : {0.2, 0.7, 0.4})
        plugin.SendAutomationToHost(extra, position);
    second.targets.StopLearning();
    const YParameterLink& learned = second.targets[0];
    // Learning keeps the range covered, 0.2 to 0.7. The last position, 0.4, lies inside and
    // changes nothing.
    EXPECT_EQ(std::tuple(learned.parameterIndex, learned.value, learned.maxValue), std::tuple(extra, 0.2, 0.7));
}

TEST_F(ModulatorTargets, RandomOnesAreDistinctParametersOfTheEffect) {
    YRandom::GetGlobal().SetState(7);
    std::set<int> counts;
    for (int round = 0; round < 60; ++round) {
        plugin.GenerateRandomSettings(1);
        ASSERT_FALSE(second.enabled.IsOn());
        std::set<int> parameters;
        for (const YParameterLink& target : lfo.targets) {
            // `insert` reports false for a parameter that is already there. A name with "LFO" in
            // it would mean that a modulator drives a modulator.
            EXPECT_TRUE(parameters.insert(target.parameterIndex).second);
            EXPECT_LT(target.parameterName.Find("LFO"), 0);
            // The captured value must equal the parameter's new one, so it has to be taken after
            // the effect itself was randomised.
            EXPECT_TRUE(!lfo.IsRunning() || target.capturedValue == plugin.GetParameter(target.parameterIndex));
        }
        counts.insert(lfo.IsRunning() ? lfo.targets.GetCount() : 0);
    }
    // Over the 60 rounds each outcome must turn up: switched off, counted as 0, or running with
    // one, two or three targets.
    EXPECT_EQ(counts, (std::set{0, 1, 2, 3}));
    EXPECT_EQ(second.records[YLFO::Frequency].Value(), 0.1);

    bank.DisableModulators();
    second.SetEnabled(true);
    // Just the modulator that is on gets new settings, and it receives targets although it had
    // none.
    bank.RandomizeEnabled();
    EXPECT_TRUE(!lfo.IsRunning() && second.IsRunning() && second.targets.IsInUse());
}

} // namespace
