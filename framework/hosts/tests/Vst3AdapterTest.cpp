/*
 * Drives the VST3 adapter as a host would, through its interface calls, and checks the answers
 * against the plugin inside it. A fixture builds and initializes one adapter for each of its
 * tests, and parameter changes queued there reach the plugin when a test processes a block without
 * samples. In the other direction, a recording handler writes down what the plugin tells the host.
 * Streams and event lists live in memory, so tests can fill them, cut them short or read them
 * back.
 */
#include "base/module/YModule.h"
#include "hosts/tests/DuckerProduct.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "hosts/vst3/YPluginFactory.h"
#include "tools/yhost/YVst3HostObjects.h"

#include <gtest/gtest.h>

using namespace Vst3;
using namespace YTest;

namespace {

// Members are built in the order they stand, so adapter must come before plugin, which refers into
// it. emptyBlock points at changes: whatever a test adds there is delivered by the next
// process(emptyBlock).
class Vst3Adapter : public testing::Test {
protected:
    Vst3Adapter() { adapter->initialize(nullptr); }

    Reference<YAudioPluginVST3Adapter> adapter{new YAudioPluginVST3Adapter(kDucker)};
    YAudioPlugin& plugin = adapter->GetPlugin();
    ParameterChanges changes;
    ProcessData emptyBlock{.inputChanges = &changes};
};

// A second initialize must not list anything twice. The plugin's own parameters take the indexes 0
// to own - 1, the bypass follows at own, and 130 controllers fill own + 1 to own + 130, which
// makes own + 131 in all.
TEST_F(Vst3Adapter, ListsEachParameterOnce) {
    adapter->terminate();
    adapter->initialize(nullptr);
    const int own = plugin.GetParameterCount();
    ASSERT_EQ(adapter->getParameterCount(), own + 131);
    ParameterInfo info;
    for (const auto& [index, id, title] :
         {std::tuple{0, 0u, "Level"}, {own, 32767u, "Bypass"}, {own + 130, 10129u, "Controller 130"}}) {
        ASSERT_EQ(adapter->getParameterInfo(index, info), Result::OK);
        EXPECT_EQ(info.id, id);
        EXPECT_EQ(YString(info.title), title);
    }
    EXPECT_NE(adapter->getParameterInfo(own + 131, info), Result::OK);
    // An index is not an id: the bypass stands at index own but answers to id 32767, so asking for
    // id own has to fail.
    EXPECT_NE(adapter->getParamStringByValue(own, 0, info.title), Result::OK);
    // Controller numbers start at 0, while the titles count from 1. "Controller 130" is therefore
    // number 129, and 130 is one too many.
    EXPECT_NE(adapter->getMidiControllerAssignment(0, 0, 130, info.id), Result::OK);

    double value = 0;
    adapter->getParamStringByValue(0, 0.25, info.title);
    adapter->getParamValueByString(0, info.title, value);
    EXPECT_EQ(value, 0.25);
}

TEST_F(Vst3Adapter, AppliesTheLastPointOfEachChangeEvenWithoutSamples) {
    // Id 0 gets two points, and the later one must win. The bypass is a switch, so 0.51 reads back
    // as 1. Id 10129 drives the pitch bend, which is centred on 0: 0.75 * 2 - 1 = 0.5. The last
    // two ids lie outside the listed ones and must do no harm.
    for (const auto& [id, value] : {std::pair{0, 0.2}, {0, 0.9}, {32767, 0.51}, {10129, 0.75}, {9999, 1}, {20000, 1}})
        changes.Add(id, value);
    adapter->process(emptyBlock);
    EXPECT_EQ(adapter->getParamNormalized(0), 0.9);
    EXPECT_EQ(adapter->getParamNormalized(32767), 1);
    EXPECT_EQ(plugin.GetPitchBend(), 0.5);
}

TEST_F(Vst3Adapter, GivesAsPlainValueWhatTheParameterWillReadBack) {
    for (const ParameterId id : {Ducker::kLevel, Ducker::kLongName})
        changes.Add(id, 0.625);
    adapter->process(emptyBlock);
    // The level keeps 0.625, but the other parameter snaps to 1. The conversion has to predict
    // that instead of handing back its argument.
    for (const auto& [id, expected] : {std::pair{Ducker::kLevel, 0.625}, {Ducker::kLongName, 1}}) {
        EXPECT_EQ(adapter->normalizedParamToPlain(id, 0.625), expected);
        EXPECT_EQ(adapter->getParamNormalized(id), expected);
    }
}

// Plays the host's side of an edit and keeps a transcript. performEdit notes the value before it
// runs the hook, so the hook acts between the begin and the end of a gesture, and its result goes
// back to the adapter.
struct Handler final : Object<IComponentHandler> {
    Result VST3_CALL beginEdit(ParameterId id) override { return Note('(', id); }
    Result VST3_CALL endEdit(ParameterId id) override { return Note(')', id); }
    Result VST3_CALL restartComponent(int32_t flags) override {
        restarts.push_back(flags);
        return Result::OK;
    }
    Result VST3_CALL performEdit(ParameterId id, double) override {
        Note('.', id);
        return during ? during() : Result::OK;
    }
    Result Note(char kind, ParameterId id) {
        edits += kind + std::to_string(id);
        return Result::OK;
    }
    std::function<Result()> during;
    std::vector<int32_t> restarts;
    /// '(' for a begin, '.' for a value and ')' for an end, each followed by the id.
    std::string edits;
};

// A value sent outside a gesture gets a begin and an end of its own. Gestures on one parameter
// nest: the second begin and the first end stay silent, so the 0 sent between the two ends still
// belongs to the gesture, which gives (1.1.1)1.
TEST_F(Vst3Adapter, WrapsEachGestureInOneBeginAndEnd) {
    Handler handler;
    adapter->setComponentHandler(&handler);
    plugin.SendAutomationToHost(Ducker::kLevel, 0.5);
    plugin.BeginParameterGesture(Ducker::kLongName);
    plugin.BeginParameterGesture(Ducker::kLongName);
    plugin.SendAutomationToHost(Ducker::kLongName, 1);
    plugin.EndParameterGesture(Ducker::kLongName);
    plugin.SendAutomationToHost(Ducker::kLongName, 0);
    plugin.EndParameterGesture(Ducker::kLongName);
    plugin.SetBypassFromEditor(true);
    EXPECT_EQ(handler.edits, "(0.0)0(1.1.1)1(32767.32767)32767");

    // A preset that the editor loads: every value, and a reload of all of them.
    handler.edits.clear();
    plugin.BroadcastParameters();
    EXPECT_TRUE(handler.edits.starts_with("(0.0)0(1.1)1(2.2)2")) << handler.edits;
    EXPECT_EQ(std::ranges::count(handler.edits, '('), plugin.GetParameterCount());
    EXPECT_EQ(handler.restarts, std::vector<int32_t>{kValuesChanged});

    // The handler is local to this test and dies before the fixture's adapter, which has to let go
    // of it first.
    adapter->setComponentHandler(nullptr);
}

// The hook processes a block while the edit is still being reported. The 0 queued for the level
// then counts as an echo and is dropped, so the 1 stays, whereas the change to the other parameter
// in the same block is applied.
TEST_F(Vst3Adapter, IgnoresOnlyTheEchoOfItsOwnEdit) {
    Handler handler;
    handler.during = [&] { return adapter->process(emptyBlock); };
    adapter->setComponentHandler(&handler);
    changes.Add(Ducker::kLevel, 0);
    changes.Add(Ducker::kLongName, 1);
    plugin.SendAutomationToHost(Ducker::kLevel, 1);
    EXPECT_EQ(plugin.GetParameter(Ducker::kLevel), 1);
    EXPECT_EQ(plugin.GetParameter(Ducker::kLongName), 1);
}

TEST_F(Vst3Adapter, ReportsALatencyChangeOnlyWhenTheHostIsNotActivatingIt) {
    Handler handler;
    adapter->setComponentHandler(&handler);
    ProcessSetup setup{.sampleSize = kSinglePrecision, .longestBlock = 512, .sampleRate = 44099.6};
    EXPECT_EQ(adapter->setupProcessing(setup), Result::OK);
    EXPECT_EQ(plugin.GetSampleRate(), 44100);

    MemoryStream state;
    const std::string_view xml = R"(<settings upsampling="4" hqupsampling="0"/>)";
    state.bytes.assign(xml.begin(), xml.end());
    ASSERT_EQ(adapter->setState(&state), Result::OK);
    // The host reads every value anew after a load.
    ASSERT_FALSE(handler.restarts.empty());
    EXPECT_EQ(handler.restarts.back() & kValuesChanged, kValuesChanged);
    // The load has already caused restarts, so only those after this point count.
    const size_t before = handler.restarts.size();
    // The linear-phase filters add latency, which the host reads when it has activated us.
    plugin.options.highQualityUpsampling = true;
    adapter->setActive(true);
    EXPECT_GT(adapter->getLatencySamples(), 0u);
    EXPECT_EQ(handler.restarts.size(), before);

    // Now the change happens outside setActive, so the host must hear of it, and exactly once.
    plugin.options.highQualityUpsampling = false;
    plugin.InitProcessing();
    EXPECT_EQ(adapter->getLatencySamples(), 0u);
    EXPECT_EQ(std::vector(handler.restarts.begin() + std::ptrdiff_t(before), handler.restarts.end()),
              std::vector<int32_t>{kLatencyChanged});
    adapter->setComponentHandler(nullptr);
}

// The cases build on each other, because the adapter keeps its arrangement from one to the next. A
// refusal can still change what is in force: before the third case that is mono in and mono out,
// after it stereo in and mono out. Six channels, one bit each in 0x3F, fall back to stereo.
TEST_F(Vst3Adapter, AgreesOnlyToArrangementsThatItApplies) {
    constexpr Arrangement kSix = 0x3F;
    const struct {
        Arrangement inputs[2], output;
        bool agreed;
        Arrangement inputAfter, outputAfter;
    } cases[] = {{{kMono, kMono}, kStereo, true, kMono, kStereo},
                 {{kMono, 0}, kMono, true, kMono, kMono},
                 {{kStereo, kMono}, kMono, false, kStereo, kMono},
                 {{kSix, kSix}, kSix, false, kStereo, kStereo}};
    for (auto wish : cases) {
        EXPECT_EQ(adapter->setBusArrangements(wish.inputs, 2, &wish.output, 1), ToResult(wish.agreed));
        Arrangement input = 0, output = 0;
        adapter->getBusArrangement(Direction::Input, 0, input);
        adapter->getBusArrangement(Direction::Output, 0, output);
        EXPECT_EQ(std::pair(input, output), std::pair(wish.inputAfter, wish.outputAfter));
        EXPECT_EQ(plugin.outputSpeakers, output) << "the channels are named as they are in force";
        EXPECT_EQ(plugin.GetProcessedChannelCount(), input == kMono && output == kMono ? 1 : 2);
    }
}

TEST_F(Vst3Adapter, ProcessesWithoutASideChainAndPassesNotes) {
    float samples[] = {0.5f, 0.25f}, *channels[] = {samples, samples + 1};
    // Main input and output share their channel pointers, as when a host processes in place. The
    // side chain claims two channels but brings no pointers. The output starts with both silence
    // bits set (3), which must be cleared.
    BusBuffers inputs[] = {{2, 0, channels}, {2, 3, nullptr}}, output{2, 3, channels};
    EventList in, out;
    in.events = {{.type = Event::Type::NoteOn, .noteOn = {.channel = 99, .pitch = -300, .velocity = 1}},
                 {.type = Event::Type::Data, .data = {.size = 3}}};
    // 0x93 is a note-on for channel 3, counted from 0, and its velocity 127 becomes 1. The
    // controller message after it must not turn into an event, hence the single one expected
    // below.
    plugin.SendMIDIEvent(0, std::array<uint8_t, 4>{0x93, 64, 127});
    plugin.SendMIDIEvent(0, std::array<uint8_t, 4>{0xB0, 7, 100});
    ProcessData data{.frames = 1,
                     .inputCount = 2,
                     .outputCount = 1,
                     .inputs = inputs,
                     .outputs = &output,
                     .inputEvents = &in,
                     .outputEvents = &out};
    EXPECT_EQ(adapter->process(data), Result::OK);
    EXPECT_FLOAT_EQ(samples[1], 0.25f);
    EXPECT_EQ(output.silentChannels, 0u);
    ASSERT_EQ(out.events.size(), 1u);
    EXPECT_EQ(out.events[0].noteOn.channel, 3);
    EXPECT_EQ(out.events[0].noteOn.velocity, 1);

    MemoryStream empty;
    EXPECT_EQ(adapter->setState(&empty), Result::False);
}

TEST_F(Vst3Adapter, ReportsAStateThatDidNotTravelAndKeepsItsOwn) {
    // A full disk: the host takes half of what it is given.
    struct FullStream final : Object<IBStream> {
        Result VST3_CALL read(void*, int32_t, int32_t* done) override { return *done = 0, Result::False; }
        // Claims success although only half was taken, so the adapter has to compare the count
        // with what it sent.
        Result VST3_CALL write(void*, int32_t size, int32_t* done) override { return *done = size / 2, Result::OK; }
        Result VST3_CALL seek(int64_t, int32_t, int64_t*) override { return Result::False; }
        Result VST3_CALL tell(int64_t*) override { return Result::False; }
    } full;
    EXPECT_NE(adapter->getState(&full), Result::OK);
    EXPECT_NE(adapter->getState(nullptr), Result::OK);

    plugin.SetParameter(Ducker::kLevel, 0.25);
    MemoryStream saved;
    ASSERT_EQ(adapter->getState(&saved), Result::OK);
    ASSERT_GT(saved.bytes.size(), 2u);
    EXPECT_EQ(saved.bytes[0], 0x78);
    EXPECT_EQ(saved.bytes[1], 0xDA);

    plugin.SetParameter(Ducker::kLevel, 0.75);
    MemoryStream cut;
    // Half a state must be refused as a whole, leaving the 0.75 untouched.
    cut.bytes.assign(saved.bytes.begin(), saved.bytes.begin() + std::ssize(saved.bytes) / 2);
    EXPECT_NE(adapter->setState(&cut), Result::OK);
    EXPECT_EQ(plugin.GetParameter(Ducker::kLevel), 0.75);

    saved.seek(0, 0, nullptr);
    EXPECT_EQ(adapter->setState(&saved), Result::OK);
    EXPECT_EQ(plugin.GetParameter(Ducker::kLevel), 0.25);
}

// The callback answers 2400 to everything, which Create takes as the host's version. Close
// destroys the effect, yet the module stays while the VST3 adapter holds it. Once that is released
// too, plugin refers to nothing and must not be used.
TEST_F(Vst3Adapter, SharesTheModuleWithTheOtherInterface) {
    auto* effect = Vst2::YAudioPluginVSTAdapter::Create(
        kDucker, [](Vst2::Effect*, Vst2::HostRequest, int32_t, intptr_t, void*, float) { return intptr_t(2400); });
    effect->dispatch(effect, Vst2::Request::Close, 0, 0, nullptr, 0);
    EXPECT_TRUE(FindModule());
    adapter.reset();
    EXPECT_FALSE(FindModule());
}

TEST(Vst3Factory, GivesNothingThatCannotWork) {
    YPluginFactory factory(kBrokenProduct);
    ClassInfo info;
    ASSERT_EQ(factory.getClassInfo(0, &info), Result::OK);
    // Starts out non-null, so that the test can tell whether a failed creation clears it.
    void* object = &info;
    EXPECT_NE(factory.createInstance(info.id.bytes, IComponent::kId.bytes, &object), Result::OK);
    EXPECT_FALSE(object);
}

} // namespace
