/*
 * Follows a parameter from the host to the effect and back: a position from 0 to 1 becomes a plain
 * value and a text, reaches the effect or an object it registered, and is reported to a view. The
 * tests build a rig around TestEffect or a subclass, write through rig.plugin and read the
 * effect's own fields. Changes gather until RunBlock or ProcessUpdate, so the tests count what
 * arrives after those calls. Random settings draw from one global generator, whose state a test
 * sets or reads before it relies on it. The last test drops the rig and sends bare commands to an
 * effect.
 */
#include "base/YRandom.h"
#include "dsp/envelopes/YADSR.h"
#include "dsp/generator/YSignalGenerator.h"
#include "plugin/YPluginView.h"
#include "plugin/effect/YPluginHost.h"
#include "plugin/frame/YPluginMeters.h"
#include "plugin/parameters/YParameterLookup.h"
#include "plugin/tests/PluginFixture.h"
#include "presets/YPresetSource.h"
#include "values/YReadOuts.h"

#include <set>

using namespace YTest;

namespace {

// Adds a generator, an ADSR and an envelope to the test effect as special parameters. They are
// registered by address, so they are members: they exist before the constructor's body runs and
// live as long as the effect.
struct ShapedEffect : TestEffect {
    ShapedEffect() {
        // The middle point has its y locked at 0.25, which lets a test see that a write to it is
        // turned down. The outer points sit at the ends of the x range.
        envelope.points = {{.x = 0}, {.x = 0.5, .y = 0.25, .flags = YEnvelopePoint::FixedY}, {.x = 1}};
        // The source key decides where the generator's entries stand among those of TestEffect;
        // the order checks at the end of SpecialParametersReachTheirObjects depend on it.
        AddSpecialParameter(
            {.name = "Shape", .id = "Osc", .object = &generator, .withHarmonics = true, .sourceKey = 50});
        AddSpecialParameter({.name = "Envelope", .object = &adsr});
        AddSpecialParameter({.name = "Curve", .object = &envelope});
    }
    YSignalGenerator generator;
    YADSR adsr;
    YEnvelope envelope;
};

// Turns each callback into a piece of text ending in a semicolon, so that one string comparison
// checks which calls came, with which numbers and in which order.
struct LoggingView : YPluginView {
    void RefreshParameter(int index) override { log += "refresh " + std::to_string(index) + ";"; }
    void ActualiseAfterLoading() override { log += "loaded;"; }
    void InitProcessingGUI() override { log += "init;"; }
    void OnMIDIActivity(int channel, int source) override { Log("midi ", channel, source); }
    void OnNoteActivity(int channel, int note) override { Log("note ", channel, note); }
    void Log(const char* what, int a, int b) { log += what + std::to_string(a) + " " + std::to_string(b) + ";"; }
    std::string log;
};

} // namespace

// The blocks lie one behind the other: six own parameters at 0 to 5, 56 multiparameter entries at
// 6 to 61, 160 for MIDI controllers at 62 to 221, 96 for note controllers from 222, two preset
// triggers from 318, and the seventh own parameter, Extra, last at 320. Hosts address parameters
// by index, so a shift here would move their automation to other parameters.
TEST(Parameters, TheHostsListIsOrderedBySourceKey) {
    const TestRig rig;
    ASSERT_EQ(rig.plugin.GetParameterCount(), 7 + 4 * 14 + 32 * 5 + 32 * 3 + 2);
    const std::pair<int, const char*> ids[] = {{0, "Gain"},
                                               {2, "Tone - Tone"},
                                               {4, "Tone - Mode"},
                                               {5, "Invert"},
                                               {6, "MultiParameter 1"},
                                               {9, "MultiParameter 4"},
                                               {10, "MultiParameter 1 - Value"},
                                               {13, "MultiParameter 1 - Switch time"},
                                               {26, "MultiParameter 1 - Parameter 2 Value"},
                                               {61, "MultiParameter 4 - Parameter 4 Range"},
                                               {62, "MIDI controllers - Controller 1 Enabled"},
                                               {221, "MIDI controllers - Controller 32 Invert"},
                                               {224, "MIDI note controllers - Note controller 1 MaxValue"},
                                               {318, "Preset trigger - previous"},
                                               {320, "Extra"}};
    for (const auto& [index, id] : ids)
        EXPECT_EQ(rig.plugin.GetParameterID(index), id);
}

// The gain runs from -24 to 24, so 0.5625 gives 0.5625 * 48 - 24 = 3, and positions outside 0 to
// 1, even infinite ones, end at the nearer limit. The four modes share the range equally: 0.24 is
// still in the first quarter, 0.3 in the second, and 1 belongs to the last. A switch turns on at
// exactly 0.5.
TEST(Parameters, PositionsBecomePlainValuesAndTexts) {
    TestRig rig;
    const struct {
        int index;
        double position, plain;
        const char* text;
    } cases[] = {{kGain, 0.5625, 3, "+3.00 dB"}, {kGain, 7, 24, "+24.00 dB"}, {kGain, -INFINITY, -24, "-24.00 dB"},
                 {kGlide, 0.5, 25, "25.000000"}, {kDelay, 0.0125, 3, "3"},    {kDelay, 0.012, 2, "2"},
                 {kMode, 0.24, 0, "Soft"},       {kMode, 0.3, 1, "Medium"},   {kMode, 1, 3, "Harder"},
                 {kTone, 0.4999, 0, "Off"},      {kInvert, 0.5, 1, "On"}};
    for (const auto& test : cases) {
        EXPECT_EQ(rig.plugin.GetParameterValueNameFrom01(test.index, test.position), test.text);
        rig.plugin.SetParameter(test.index, test.position);
        // NaN has no place in the range and must be ignored; the plain value checked next is still
        // that of the write before.
        rig.plugin.SetParameter(test.index, NAN);
        EXPECT_EQ(rig.effect.Value(test.index), test.plain) << test.text;
        EXPECT_EQ(rig.plugin.GetParameterValueName(test.index), test.text);
    }
    // The glide follows a square law, 100 * 0.5 * 0.5 = 25, so a negative value has no real root
    // to serve as its position and has to end at 0.
    EXPECT_EQ(rig.plugin.ParseParameterValueName(kGlide, "-5"), 0) << "below the minimum of a curved scale";
    EXPECT_EQ(rig.plugin.GetParameterDefaultValue(kGlide), 0.5);
    EXPECT_EQ(rig.plugin.GetParameterType(kTone), YParameterType::Switch);

    // Comparing the whole saved state before and after shows that a write to an invalid index did
    // not land in some other parameter.
    const YXMLItem before = rig.Save();
    // One below the list, one past its end, and the largest int, for which any further addition to
    // the index would overflow.
    for (int index : {-1, rig.plugin.GetParameterCount(), INT_MAX}) {
        rig.plugin.SetParameter(index, 0.123);
        EXPECT_EQ(rig.Get(index), 0);
        EXPECT_EQ(rig.plugin.GetParameterValueName(index), "");
    }
    EXPECT_EQ(rig.Save(), before);
}

// Compares texts and not positions, because a text is rounded and may stand for many positions.
// Reading a text and writing it again must give the same text.
TEST(Parameters, EveryParameterReadsItsOwnText) {
    PluginRig rig(YEffectInterface<ShapedEffect>);
    const auto& plugin = rig.plugin;
    std::set<YString> ids;
    for (int index = 0; index < plugin.GetParameterCount(); ++index) {
        ids.insert(plugin.GetParameterID(index));
        for (double position : {0.0, 0.3, 0.9}) {
            const YString text = plugin.GetParameterValueNameFrom01(index, position);
            EXPECT_EQ(plugin.GetParameterValueNameFrom01(index, plugin.ParseParameterValueName(index, text)), text)
                << plugin.GetParameterID(index).ToUTF8();
        }
    }
    // The set drops duplicates, so the sum, 576, is reached only by that many different
    // identifiers.
    EXPECT_EQ(int(ids.size()), 321 + 4 + 32 + 32 + 4 + 14 + 138 + 11 + 20);
}

TEST(Parameters, AChangeUpdatesTheEffectOnceBeforeTheNextBlock) {
    TestRig rig;
    // Writes two different positions before a single block, so a result of 1 means that both
    // changes were gathered into one update.
    const auto updatesAfter = [&](int index, bool noNotify) {
        rig.effect.updates = 0;
        rig.plugin.SetParameter(index, 0.1, noNotify);
        rig.plugin.SetParameter(index, 0.9, noNotify);
        rig.RunBlock(16);
        return rig.effect.updates;
    };
    EXPECT_EQ(updatesAfter(kMode, false), 1);
    // A gain change is reported to the effect, as lastChanged shows below, but asks for no update.
    EXPECT_EQ(updatesAfter(kGain, false), 0);
    EXPECT_EQ(updatesAfter(kMode, true), 0);
    // A step of 5e-8 counts as no change. lastChanged therefore still names the gain, the last
    // parameter written with notification; the silent writes to the mode did not touch it either.
    rig.plugin.SetParameterIfChanged(kDelay, rig.Get(kDelay) + 5e-8);
    EXPECT_EQ(rig.effect.lastChanged, TestEffect::kGain);
    EXPECT_TRUE(rig.automation.empty()) << "a host's own write is not sent back";
}

TEST(Parameters, SpecialParametersReachTheirObjects) {
    PluginRig rig(YEffectInterface<ShapedEffect>);
    auto& effect = rig.GetEffect<ShapedEffect>();
    // Returns the position read back and not the one written, so that locked, limited or absent
    // values show up in the result.
    const auto set = [&](const char* id, double position) {
        rig.plugin.SetParameter(rig.IndexOf(id), position);
        return rig.plugin.GetParameter(rig.IndexOf(id));
    };
    EXPECT_EQ(set("Osc - Shape - Shape", 0.5), 0.5);
    EXPECT_EQ(effect.generator.shape, 7.5);
    EXPECT_EQ(effect.lastChanged, -1);
    // The write through the parameter has left a change pending in the generator, which this call
    // reports.
    EXPECT_TRUE(effect.generator.UpdateIfChanged());
    EXPECT_EQ(set("Osc - Shape - Step sequencer - Value 7", 0.75), 0.75);
    // Names count from 1 and arrays from 0, so Value 7 is values[6]. The value runs from -1 to 1:
    // 0.75 * 2 - 1 = 0.5. Skew, harmonic levels and sharpen follow the same rule, while the phase
    // below keeps its position unscaled.
    EXPECT_EQ(effect.generator.steps.values[6], 0.5);
    set("Osc - Shape - Step sequencer - Shape 2", 0.5);
    EXPECT_EQ(effect.generator.steps.types[1], 19);
    set("Osc - Shape - Transformations - Full skew", 0.25);
    EXPECT_EQ(effect.generator.operations.fullSkew, -0.5);
    set("Osc - Shape - Shape harmonics - Level 3", 0.1);
    // The level is kept as a float, so the expected number has to be one as well; the double -0.8
    // would differ.
    EXPECT_EQ(effect.generator.operations.harmonicLevels[2], -0.8f);
    set("Osc - Shape - Post-processor - Sharpen", 0.25);
    EXPECT_EQ(effect.generator.harmonics.sharpen, -0.5);
    set("Osc - Shape - Harmonics - Phase 64", 0.25);
    EXPECT_EQ(effect.generator.harmonics.phases[63], 0.25);

    EXPECT_EQ(set("Envelope - Attack", 0.5), 0.5);
    // The stage end is 27562.5, so it is not rounded to a whole sample.
    EXPECT_EQ(effect.adsr.GetStageEnds().attack, 0.625 * 44100);
    // The point stops 1e-10 short of its right neighbour at 1, which keeps the points in order
    // with no two at the same x.
    EXPECT_NEAR(set("Curve - Point 2 X", 1), 1 - 1e-10, 1e-12);
    EXPECT_EQ(set("Curve - Point 2 Y", 1), 0.25);
    // The envelope has three points, yet the host's list also has entries for a fourth. These read
    // as 0 with an empty text and ignore writes.
    EXPECT_EQ(set("Curve - Point 4 X", 1), 0);
    EXPECT_EQ(rig.plugin.GetParameterValueName(rig.IndexOf("Curve - Point 4 X")), "");
    // Any number other than -1 will do here; it proves that the -1 found below comes from the next
    // write.
    effect.lastChanged = 0;
    EXPECT_EQ(set("Curve - Point 2 Y", 0.5), 0.25);
    EXPECT_EQ(effect.lastChanged, -1) << "a locked value still tells the effect";
    EXPECT_EQ(set("Curve - Point 1 curvature", 0.75), 0.75);
    EXPECT_EQ(effect.envelope.points[0].c, 0.5);
    const int curvature = rig.IndexOf("Curve - Point 1 curvature");
    // The text is a percentage of a curvature between -1 and 1: 50 means 0.5, which lies at
    // position (0.5 + 1) / 2 = 0.75.
    EXPECT_EQ(rig.plugin.ParseParameterValueName(curvature, "50"), 0.75);
    EXPECT_EQ(rig.plugin.GetParameterValueNameFrom01(curvature, 0.25), FormatPercents(-0.5));
    set("Curve - Point 3 smoothness", 0.4);
    // One parameter drives both smoothing values of the point.
    EXPECT_EQ(effect.envelope.points[2].smoothX1, 0.4);
    EXPECT_EQ(effect.envelope.points[2].smoothX2, 0.4);

    // The shape itself is sorted in among TestEffect's entries, but the step sequencer's values
    // start only behind Extra.
    EXPECT_LT(rig.IndexOf("Osc - Shape - Shape"), rig.IndexOf("MultiParameter 1 - Parameter 2 Value"));
    EXPECT_EQ(rig.IndexOf("Osc - Shape - Step sequencer - Value 1"), rig.IndexOf("Extra") + 1);
}

TEST(Parameters, RandomSettingsStayWithinTheAmountAndSpareWhatIsNotSound) {
    PluginRig rig(YEffectInterface<ShapedEffect>);
    const auto& effect = rig.GetEffect<ShapedEffect>();
    const auto& plugin = rig.plugin;
    // Taken before the first randomisation, for an exact comparison after all the rounds below.
    std::vector<double> defaults;
    for (int i = 0; i < plugin.GetParameterCount(); ++i)
        defaults.push_back(plugin.GetParameter(i));

    YRandom::GetGlobal().SetState(1);
    // An amount of 0.2 allows 0.2 to either side of the gain's 0.5, a window from 0.3 to 0.7. The
    // check needs the gain to get the first draw, so a change in the order of draws breaks it.
    rig.plugin.GenerateRandomSettings(0.2);
    // The generator's first draw from state 1 is 41.
    EXPECT_NEAR(plugin.GetParameter(kGain), 0.3 + 0.4 * 41 / 32767, 1e-12);
    EXPECT_NEAR(plugin.GetParameter(kGlide), 0.5, 0.2);
    EXPECT_EQ(plugin.GetParameter(kTone), 1);

    std::set<double> modes, switches;
    // The state set above makes these rounds repeatable: whether all four modes turn up in 30
    // rounds does not depend on luck or on tests run earlier.
    for (int round = 0; round < 30; ++round) {
        rig.plugin.GenerateRandomSettings(1);
        modes.insert(effect.Value(TestEffect::kMode));
        switches.insert(effect.Value(TestEffect::kInvert));
    }
    EXPECT_EQ(modes, (std::set<double>{0, 1, 2, 3}));
    EXPECT_EQ(switches, (std::set<double>{0, 1}));
    for (int i = 0; i < plugin.GetParameterCount(); ++i) {
        // These are prefixes of identifiers. A whole group such as Curve is spared, but of Tone
        // and Envelope only the entries beginning with Delay.
        for (const char* spared : {"MIDI", "MultiParameter", "Preset", "Tone - Delay", "Envelope - Delay", "Curve"}) {
            if (plugin.GetParameterID(i).StartsWith(spared)) {
                EXPECT_EQ(plugin.GetParameter(i), defaults[i]) << plugin.GetParameterID(i).ToUTF8();
            }
        }
    }
}

// Odds of 1 and 0 make the outcome certain whatever the generator's state, so no seed is needed.
// The stub source only counts how often it is asked to mix.
TEST(Parameters, AFullRandomisationDrawsEachGeneratorsPresetsByItsOdds) {
    struct Presets : YPresetSource {
        bool LoadRelativePreset(int) override { return false; }
        int RandomizeWithPresets() override { return ++mixed; }
        int GetCurrentPresetIndex() const override { return -1; }
        void SetCurrentPresetIndex(int) override {}
        int mixed = 0;
    };
    struct OddsEffect : TestEffect {
        OddsEffect() {
            AddSpecialParameter({.name = "Always", .object = &first, .presets = &always, .randomPresetOdds = 1});
            AddSpecialParameter({.name = "Never", .object = &second, .presets = &never, .randomPresetOdds = 0});
        }
        YSignalGenerator first, second;
        Presets always, never;
    };
    PluginRig rig(YEffectInterface<OddsEffect>);
    auto& effect = rig.GetEffect<OddsEffect>();
    const uint32_t state = YRandom::GetGlobal().GetState();
    effect.RandomizeSpecialPresets();
    EXPECT_EQ(effect.always.mixed, 1);
    EXPECT_EQ(effect.never.mixed, 0);
    // The expression is two steps of the generator, wrapping at 32 bits. Both entries use up a
    // draw even though their odds leave nothing to chance, so changing the odds does not shift
    // later random numbers. From state 1 a single step gives 2745024, whose upper 16 bits are 41,
    // the first draw used in the test above.
    EXPECT_EQ(YRandom::GetGlobal().GetState(), (state * 214013u + 2531011u) * 214013u + 2531011u) << "one draw each";
}

TEST(Parameters, StoredIdentifiersAreFoundUnderOlderSpellings) {
    const YString ids[] = {"Volume",         "Band 1 Gain",   "Dry - Shape - Shape", "LFO - Band 2 - Rate",
                           "Band 2 - Depth", "Late gate time"};
    // Even the exact search finds Band 1 Gain under plain Gain, but it does not supply the part
    // missing from Dry Shape; that is left to FindSimilar.
    EXPECT_EQ(YParameterLookup::FindExact(ids, "Gain"), 1);
    EXPECT_EQ(YParameterLookup::FindExact(ids, "Dry Shape"), -1);
    const YString twice[] = {"B", "A", "C", "A"};
    EXPECT_EQ(YParameterLookup::FindExact(twice, "A"), 1) << "the first of equal identifiers";
    // The cases cover a left-out middle part, a band in brackets before or after the name, and a
    // changed word. The last has unbalanced brackets and resembles no entry; the search must still
    // come to an end, with index 0.
    const std::pair<const char*, int> cases[] = {{"Dry Shape", 2},      {"LFO Rate (Band 2)", 3}, {"Depth (Band 2)", 4},
                                                 {"(Band 2) Depth", 4}, {"Early gate time", 5},   {"(((x)))()(", 0}};
    for (const auto& [id, index] : cases)
        EXPECT_EQ(YParameterLookup::FindSimilar(ids, id), index) << id;
}

TEST(Parameters, AViewHearsOfEachChangeOnceAndOnlyWhenItAsks) {
    TestRig rig;
    LoggingView view;
    // The log must be empty at the start, which proves that the view is called from ProcessUpdate
    // alone and not from the writes themselves. The exchange empties it again for the next step.
    const auto update = [&] {
        EXPECT_EQ(view.log, "");
        rig.plugin.ProcessUpdate();
        return std::exchange(view.log, "");
    };
    rig.Process(Sines(2, 500));
    // Without a view the meters stay at 0, although audio has passed.
    EXPECT_EQ(rig.plugin.GetMeters()->input.GetMaximum(), 0);

    rig.plugin.SetView(&view);
    EXPECT_EQ(update(), "init;");
    // Two hundred writes to two parameters leave one refresh for each, in the order of their first
    // change: the mode at i = 0, then the glide at i = 1.
    for (int i = 0; i < 200; ++i)
        rig.plugin.SetParameter(i % 2 ? kGlide : kMode, i / 200.0);
    // A write without notification must leave no refresh of index 5 in the log.
    rig.plugin.SetParameter(kInvert, 0, true);
    rig.SendMIDI(0x92, 60, 100);
    EXPECT_EQ(update(), "refresh 4;refresh 1;midi 3 131;note 3 60;");
    // Enabling or disabling refreshes everything, shown by index -1. Repeating it changes nothing
    // and so stays silent.
    rig.effect.EnableParameter(TestEffect::kMode, false);
    EXPECT_EQ(update(), "refresh -1;");
    rig.effect.EnableParameter(TestEffect::kMode, false);
    EXPECT_EQ(update(), "");
    // 6.0206 dB doubles the level, which the output meter confirms below with 0.5 for an input of
    // 0.25.
    rig.Load("<settings parametergain='6.0206'/>");
    EXPECT_EQ(update(), "loaded;init;refresh -1;");

    rig.Process(Sines(2, 500));
    EXPECT_NEAR(rig.plugin.GetMeters()->input.GetMaximum(), 0.25, 1e-3);
    EXPECT_NEAR(rig.plugin.GetMeters()->output.GetMaximum(), 0.5, 1e-3);

    // Set alone tells nobody; OnParameterEdited passes the value on to the host as a position, (12
    // + 24) / 48 = 0.75.
    rig.effect.Parameter(TestEffect::kGain).Set(12);
    rig.plugin.OnParameterEdited(TestEffect::kGain);
    // Sends 1e-10 before the 0, so that the host sees a movement even if it already holds 0. The
    // list below also shows that none of the earlier SetParameter calls was echoed.
    rig.effect.Parameter(TestEffect::kInvert).parameter->SendAutomationValueWithChange(0, 0);
    EXPECT_EQ(rig.automation, (std::vector<std::pair<int, double>>{{kGain, 0.75}, {kInvert, 1e-10}, {kInvert, 0}}));
}

// A dynamic record can be found and set by index, but does not count in the host's list. The
// effect owns the record and has to announce the changed set itself after adding to it.
TEST(Parameters, DynamicRecordsComeAndGoBehindTheHostsList) {
    struct DynamicEffect : TestEffect {
        DynamicEffect() : TestEffect({.hasDynamicParameters = true}) {}
        YParameterInfo added{{.name = "Added", .range = YParameters::Integer(0, 4, 0)}};
    };
    PluginRig rig(YEffectInterface<DynamicEffect>);
    auto& effect = rig.GetEffect<DynamicEffect>();
    const int count = rig.plugin.GetParameterCount();
    EXPECT_EQ(rig.plugin.FindParameterIndexExact("Added"), -1);
    effect.Description().dynamicRecords.push_back(&effect.added);
    effect.CallHost(YHostMessage::ParameterSetChanged);
    EXPECT_EQ(rig.plugin.GetParameterCount(), count);
    rig.plugin.SetParameter(rig.IndexOf("Added"), 0.5);
    EXPECT_EQ(effect.added.Value(), 2);
    // The effect knows the added record by the number 8, and not by its index in the plugin.
    EXPECT_EQ(effect.lastChanged, 8);

    effect.CallHost(YHostMessage::DropTemporaryParameters);
    EXPECT_EQ(rig.plugin.FindParameterIndexExact("Added"), -1);
    // The record outlives the plugin's parameter for it, so its pointer has to be cleared when the
    // parameter is dropped.
    EXPECT_EQ(effect.added.parameter, nullptr);
}

TEST(EffectInterface, DrivesAnEffectByCommandsAlone) {
    using enum YEffectCommand;
    using Result = YPluginSystem::Result;
    std::unique_ptr<YAudioEffectPluginHost> host;
    EXPECT_EQ(YPluginSystem::CreatePlugin(nullptr, host), Result::NoFunction);
    // An exception from the effect's constructor must become a result code and not leave
    // CreatePlugin.
    struct Failing : TestEffect {
        Failing() { throw std::bad_alloc(); }
    };
    EXPECT_EQ(YPluginSystem::CreatePlugin(YEffectInterface<Failing>, host), Result::NotOpened);
    // Asserted, since the next line dereferences the host. The cast there is valid because this
    // interface creates a TestEffect.
    ASSERT_EQ(YPluginSystem::CreatePlugin(YEffectInterface<TestEffect>, host), Result::Created);
    auto& effect = static_cast<TestEffect&>(host->GetPluginObject());

    YXMLItem settings = ParseXML("<s parametergain='20' parameterdelay1='1'/>");
    const double rate = 48000;
    host->Send(LoadSettings, YPluginCallData::Of(&settings));
    host->Send(InitProcessing, YPluginCallData::Of(1, &rate));
    EXPECT_EQ(host->Send(GetLatency), 1);
    EXPECT_EQ(host->Send(GetTailSize), 300);
    // A gain of 20 dB is a factor of 10 and the delay is one sample, so the first input, 0.5,
    // appears as 5 in the second output.
    float in[] = {0.5, 0}, out[2];
    float *inputs = in, *outputs = out;
    host->Send(Process, YPluginCallData::Of(0, &inputs, &outputs, 2));
    EXPECT_FLOAT_EQ(out[1], 5);

    effect.updates = 0;
    for (int index : {int(TestEffect::kGain), int(TestEffect::kMode), -1, 8})
        host->Send(ParameterChanged, YPluginCallData::Of(index));
    // The gain needs no update; the mode, the -1 of special parameters and the 8 of a first
    // dynamic record bring one each.
    EXPECT_EQ(effect.updates, 3);
    for (int code : {-1, 8, 14, 20, 99, 108})
        EXPECT_EQ(host->Send(YEffectCommand(code)), -1);
    // Without the item, amount or rate that they need, commands are refused and change nothing.
    const double noRate = 0;
    for (auto [command, data] : {std::pair{StoreSettings, YPluginCallData::Of(0)},
                                 {LoadSettings, {}},
                                 {Randomize, {}},
                                 {InitProcessing, YPluginCallData::Of(2, 0)},
                                 {InitProcessing, YPluginCallData::Of(2, &noRate)}})
        EXPECT_EQ(host->Send(command, data), -1) << int(command);
    // Still the one channel of the first InitProcessing: the refused calls asked for two.
    EXPECT_EQ(effect.ChannelCount(), 1);
    EXPECT_EQ(effect.CallHost(YHostMessage::SettingsChanged), 0);
    EXPECT_EQ(effect.CallHost(YHostMessage(8)), -1);
}
