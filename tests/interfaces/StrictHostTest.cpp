// What a strict host and its validator expect of every library, tried through both interfaces.

#include "tests/support/AllocationCounter.h"
#include "tests/support/Effect.h"
#include "tools/yhost/YHostedVst2Plugin.h"
#include "tools/yhost/YHostedVst3Plugin.h"

#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <thread>

using namespace YTest;

namespace {

class StrictHost : public testing::TestWithParam<std::string> {
protected:
    static YHostedVst3Plugin& Vst3Of(Effect& effect) { return static_cast<YHostedVst3Plugin&>(*effect); }
    static YHostedVst2Plugin& Vst2Of(Effect& effect) { return static_cast<YHostedVst2Plugin&>(*effect); }

    /// As a host's user interface sets a value, while no block runs: answers what the plug-in reads back at once.
    static double SetAtOnce(Effect& effect, YHostInterface kind, int index, double value) {
        if (kind == YHostInterface::VST2) {
            Vst2::Effect& vst2 = Vst2Of(effect).GetEffect();
            vst2.setParameter(&vst2, index, float(value));
            return vst2.getParameter(&vst2, index);
        }
        Vst3::IEditController& controller = Vst3Of(effect).GetController();
        EXPECT_EQ(controller.setParamNormalized(Vst3::ParameterId(index), value), Vst3::Result::OK);
        return controller.getParamNormalized(Vst3::ParameterId(index));
    }
    static std::vector<double> ReadAll(Effect& effect) {
        std::vector<double> values;
        for (int index = 0; index < effect->GetParameterCount(); ++index)
            values.push_back(effect->GetParameter(index));
        return values;
    }

    /// VST 2 knows only the first 24 characters.
    std::vector<std::string> names = [this] {
        std::vector<std::string> all;
        for (Effect named(GetParam(), {}, YHostInterface::VST3); int(all.size()) < named->GetParameterCount();)
            all.push_back(named->GetParameterName(int(all.size())));
        return all;
    }();
};

// A host that saves its project while its engine is stopped has processed no block since the user's last edits. What
// it saves must be what it would have saved after a block: a block only brings the same values again.
TEST_P(StrictHost, KeepsEveryValueThatTheHostSetInTheNextState) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> position(0, 1);
    for (const YHostInterface kind : {YHostInterface::VST2, YHostInterface::VST3}) {
        const char* interfaceName = kind == YHostInterface::VST2 ? "VST 2" : "VST 3";
        Effect stopped(GetParam(), {}, kind), playing(GetParam(), {}, kind);
        const int count = stopped->GetParameterCount();
        for (int round = 0; round < 8; ++round) {
            std::vector<double> readAtOnce;
            for (int index = 0; index < count; ++index) {
                // A raised trigger would replace all of them by a preset.
                const bool isTrigger = names[size_t(index)].starts_with("Preset trigger");
                const double value = isTrigger ? 0 : position(random);
                readAtOnce.push_back(SetAtOnce(stopped, kind, index, value));
                playing->SetParameter(index, value);
            }
            playing.Render(YChannels(2, std::vector<float>(64)));

            Effect fromStopped(GetParam(), {}, kind), fromPlaying(GetParam(), {}, kind);
            ASSERT_TRUE(fromStopped->LoadState(stopped->SaveState()));
            ASSERT_TRUE(fromPlaying->LoadState(playing->SaveState()));
            const std::vector<double> kept = ReadAll(fromStopped), keptAfterBlock = ReadAll(fromPlaying),
                                      ownAfterBlock = ReadAll(playing);
            int ownKept = 0;
            for (int index = 0; index < count; ++index) {
                const size_t i = size_t(index);
                EXPECT_NEAR(kept[i], keptAfterBlock[i], 1e-6)
                    << names[i] << " in round " << round << " through " << interfaceName;
                // What a state keeps at all: assignments that are off, for one, keep nothing.
                if (std::abs(keptAfterBlock[i] - ownAfterBlock[i]) < 1e-6) {
                    EXPECT_NEAR(kept[i], readAtOnce[i], 1e-6)
                        << names[i] << " in round " << round << " through " << interfaceName;
                    ++ownKept;
                }
            }
            EXPECT_GT(ownKept, 0);
        }
    }
}

// A strict validator sets every parameter, bypass and controllers included, and reads it back at once. A host draws a
// stepped parameter as a list or a row of steps, and shows its unit beside the number.
TEST_P(StrictHost, DescribesEveryParameterAsItBehaves) {
    Effect effect(GetParam(), {}, YHostInterface::VST3);
    Vst3::IEditController& controller = Vst3Of(effect).GetController();
    std::mt19937 random(99);
    std::uniform_real_distribution<double> position(0, 1);
    for (int index = 0; index < controller.getParameterCount(); ++index) {
        Vst3::ParameterInfo info{};
        ASSERT_EQ(controller.getParameterInfo(index, info), Vst3::Result::OK);
        const std::string title = YString(info.title).ToUTF8(), unit = YString(info.unit).ToUTF8();
        EXPECT_FALSE(title.empty()) << "parameter " << index;
        // A curve's points keep their order, and the points that it lacks take no value.
        const bool isCurvePoint = title.find(" - Point ") != std::string::npos;
        for (const double value : {1.0, 0.0, position(random), position(random)}) {
            const double snapped = controller.normalizedParamToPlain(info.id, value);
            ASSERT_EQ(controller.setParamNormalized(info.id, value), Vst3::Result::OK);
            if (!isCurvePoint) {
                EXPECT_NEAR(controller.getParamNormalized(info.id), snapped, 1e-6) << title << " set to " << value;
            }
            // A value between the steps that it reports would move when it is read back.
            if (info.stepCount > 0) {
                EXPECT_NEAR(snapped * info.stepCount, std::round(snapped * info.stepCount), 1e-6) << title;
            } else {
                EXPECT_NEAR(snapped, value, 1e-9) << title << " has no steps but snaps";
            }
        }
        if (info.stepCount > 0) {
            EXPECT_NEAR(info.defaultValue * info.stepCount, std::round(info.defaultValue * info.stepCount), 1e-6)
                << title << " defaults to a value between its steps";
        }
        if (index < effect->GetParameterCount() && !unit.empty()) {
            Vst3::String128 text{};
            controller.getParamStringByValue(info.id, 0.5, text);
            EXPECT_TRUE(YString(text).ToUTF8().ends_with(unit)) << title << " in " << unit;
        }
    }
}

TEST_P(StrictHost, GivesHostsTheStepsListsAndUnitsOfKnownParameters) {
    const struct {
        const char *plugin, *title;
        int steps;
        bool list;
        double defaultValue;
        const char* unit;
    } cases[] = {
        {"YFlanger", "Mode", 2, true, 0, ""},
        {"YRingModulator", "Modulate oscillators", 1, false, 0, ""},
        {"YStereoScope", "Playback mode", 4, true, 0, ""},
        {"YStereoScope", "Output gain", 0, false, 0.5, "dB"},
        {"YStereoScope", "Bypass", 1, false, 0, ""},
    };
    Effect effect(GetParam(), {}, YHostInterface::VST3);
    Vst3::IEditController& controller = Vst3Of(effect).GetController();
    for (const auto& known : cases) {
        if (GetParam() != known.plugin)
            continue;
        Vst3::ParameterInfo info{};
        for (int index = 0; index < controller.getParameterCount(); ++index)
            if (controller.getParameterInfo(index, info) == Vst3::Result::OK && YString(info.title) == known.title)
                break;
        ASSERT_EQ(YString(info.title), known.title);
        EXPECT_EQ(info.stepCount, known.steps) << known.title;
        EXPECT_EQ((info.flags & Vst3::kIsList) != 0, known.list) << known.title;
        EXPECT_EQ(info.defaultValue, known.defaultValue) << known.title;
        EXPECT_EQ(YString(info.unit), known.unit) << known.title;
    }
}

// Hosts show the scope's playback mode by a title of its own; stored assignments and links name it by its identifier,
// the empty one, as they always did.
TEST(StrictHostTitles, LeaveTheIdentifierThatOldStatesUse) {
    for (const YHostInterface kind : {YHostInterface::VST2, YHostInterface::VST3}) {
        Effect scope("YStereoScope", {}, kind);
        EXPECT_EQ(scope->GetParameterName(0), "Playback mode");
        YXMLItem old = scope.GetState(), assignments;
        old.SetAttribute("parameterModeEnum", "Mid");
        ASSERT_TRUE(assignments.LoadFromString(
            "<settings><Controllers><Controller0 Enabled='1' ParameterName='' Controller='7'/></Controllers>"
            "<MultiParameters><MultiParameter0 Enabled='1'><Parameter0 ParameterName=''/></MultiParameter0>"
            "</MultiParameters></settings>"));
        for (const char* name : {"Controllers", "MultiParameters"})
            old.AddSubItem(assignments.RemoveSubItem(*assignments.FindSubItem(name)));
        scope.SetState(old);
        EXPECT_EQ(scope.GetText("Playback mode"), "Mid");
        EXPECT_EQ(scope.GetState().GetAttribute("parameterModeEnum"), "Mid");
    }
}

/// A host's side of VST 3 that records what the plug-in tells it, and on which thread.
class RecordingHandler final : public Vst3::Object<Vst3::IComponentHandler> {
public:
    Vst3::Result VST3_CALL beginEdit(Vst3::ParameterId) override { return Note(); }
    Vst3::Result VST3_CALL performEdit(Vst3::ParameterId, double) override { return Note(); }
    Vst3::Result VST3_CALL endEdit(Vst3::ParameterId) override { return Note(); }
    Vst3::Result VST3_CALL restartComponent(int32_t flags) override {
        {
            const std::scoped_lock lock(mutex);
            restarts.push_back(flags);
        }
        return Note();
    }
    /// Calls from other threads than the host's GUI thread, which makes the handler.
    int CallsOffTheGUIThread() {
        const std::scoped_lock lock(mutex);
        return offThread;
    }

    std::mutex mutex;
    std::vector<int32_t> restarts;

private:
    Vst3::Result Note() {
        const std::scoped_lock lock(mutex);
        offThread += std::this_thread::get_id() != gui_;
        return Vst3::Result::OK;
    }

    const std::thread::id gui_ = std::this_thread::get_id();
    int offThread = 0;
};

/// Plays blocks of a steady tone straight through a VST 3 library's processor, on a thread of its own.
class AudioThread {
public:
    explicit AudioThread(YHostedVst3Plugin& plugin) : processor_(plugin.GetProcessor()) {
        for (int channel = 0; channel < 2; ++channel)
            std::ranges::generate(samples_[channel],
                                  [phase = 0.0]() mutable { return float(0.1 * std::sin(phase += 0.1)); });
        // Room for every queue and point that a block may send, so that the host side allocates nothing.
        for (int index = 0; index < plugin.GetController().getParameterCount(); ++index) {
            Vst3::ParameterInfo info{};
            plugin.GetController().getParameterInfo(index, info);
            output.Add(info.id, 0);
        }
        output.Clear();
        sent.reserve(1 << 20);
    }
    void Play(int blocks) {
        std::thread([&] {
            for (int block = 0; block < blocks; ++block)
                ProcessOne();
        }).join();
    }
    /// On the calling thread.
    void ProcessOne() {
        output.Clear();
        for (int channel = 0; channel < 2; ++channel) {
            std::ranges::copy(samples_[channel], inputs_[channel].begin());
            inputPointers_[channel] = inputs_[channel].data();
            outputPointers_[channel] = outputs_[channel].data();
        }
        Vst3::BusBuffers in{2, 0, inputPointers_}, out{2, 0, outputPointers_};
        Vst3::ProcessData data{.frames = kFrames,
                               .inputCount = 1,
                               .outputCount = 1,
                               .inputs = &in,
                               .outputs = &out,
                               .inputChanges = &input,
                               .outputChanges = &output};
        processor_.process(data);
        input.Clear();
        for (int32_t index = 0; index < output.getParameterCount(); ++index)
            sent.push_back(output.getParameterData(index)->getParameterId());
    }

    static constexpr int kFrames = 256;
    Vst3::ParameterChanges input, output;
    /// The ids of what the blocks sent to the host.
    std::vector<Vst3::ParameterId> sent;

private:
    Vst3::IAudioProcessor& processor_;
    std::array<std::array<float, kFrames>, 2> samples_, inputs_, outputs_;
    float* inputPointers_[2]{};
    float* outputPointers_[2]{};
};

// The component handler is the host's GUI thread's. A modulator that writes its value as automation, and a preset
// step taken while no editor is open, tell the host through the output parameter changes of the blocks instead.
/// The index of the parameter of that exact name.
int FindExactly(YHostedPlugin& plugin, const std::string& name) {
    for (int index = 0; index < plugin.GetParameterCount(); ++index)
        if (plugin.GetParameterName(index) == name)
            return index;
    return -1;
}

TEST(StrictHostThreads, AModulatorTellsTheHostItsValueThroughTheBlocks) {
    Effect effect("YBandPass", {.realtime = true}, YHostInterface::VST3);
    YHostedVst3Plugin& vst3 = static_cast<YHostedVst3Plugin&>(*effect);
    YXMLItem state;
    ASSERT_TRUE(state.LoadFromString(R"(<settings MaxLFOBlockSize="32"><LFOs><LFO1 Enabled="1" AutomationW="1" )"
                                     R"(Frequency="5"><Parameter ParameterName="Gain" Range="0.5"/></LFO1></LFOs>)"
                                     "</settings>"));
    effect.SetState(state);
    RecordingHandler handler;
    vst3.GetController().setComponentHandler(&handler);
    AudioThread audio(vst3);
    audio.Play(8);
    EXPECT_EQ(handler.CallsOffTheGUIThread(), 0);
    EXPECT_EQ(std::ranges::count(audio.sent, Vst3::ParameterId(FindExactly(*effect, "LFO 2 - Automated value"))), 8);
    vst3.GetController().setComponentHandler(nullptr);
}

// A step reads the presets file, which the audio thread must not, and without an editor there is no GUI thread.
TEST(StrictHostThreads, APresetStepWithoutAnEditorLeavesTheAudioThreadFree) {
    Effect effect("YBandPass", {.realtime = true}, YHostInterface::VST3);
    YHostedVst3Plugin& vst3 = static_cast<YHostedVst3Plugin&>(*effect);
    RecordingHandler handler;
    vst3.GetController().setComponentHandler(&handler);
    AudioThread audio(vst3);
    const auto next = Vst3::ParameterId(FindExactly(*effect, "Preset trigger - next"));
    const auto readAll = [&] {
        std::vector<double> values;
        for (int index = 0; index < effect->GetParameterCount(); ++index)
            values.push_back(vst3.GetController().getParamNormalized(Vst3::ParameterId(index)));
        return values;
    };
    const std::vector<double> before = readAll();
    long allocations = -1;
    // One thread throughout, as its first blocks set up what it keeps.
    std::thread([&] {
        for (int block = 0; block < 4; ++block)
            audio.ProcessOne();
        audio.sent.clear();
        audio.input.Add(next, 1);
        const AllocationCounter counter;
        audio.ProcessOne();
        allocations = counter.Count();
    }).join();
    EXPECT_EQ(allocations, 0);
    for (int wait = 0; wait < 2000 && readAll() == before; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        audio.Play(1);
    }
    ASSERT_NE(readAll(), before) << "the preset has been loaded";
    for (int wait = 0; wait < 2000 && audio.sent.size() <= size_t(effect->GetParameterCount() / 2); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        audio.Play(1);
    }
    EXPECT_GT(audio.sent.size(), size_t(effect->GetParameterCount() / 2)) << "its values go out with the blocks";
    EXPECT_EQ(handler.CallsOffTheGUIThread(), 0);

    // A state that the host loads is one that it reads anew.
    ASSERT_TRUE(effect->LoadState(effect->SaveState()));
    EXPECT_TRUE(std::ranges::any_of(handler.restarts, [](int32_t flags) { return flags & Vst3::kValuesChanged; }));
    vst3.GetController().setComponentHandler(nullptr);
}

// A standard XML library writes what it cannot encode as character references; our own writer keeps to UTF-8.
TEST(StrictHostStates, ReadCharacterReferencesThatOtherWritersUse) {
    for (const YHostInterface kind : {YHostInterface::VST2, YHostInterface::VST3}) {
        Effect notepad("YNotepad", {}, kind);
        const std::string written =
            R"(<?xml version='1.0' encoding='us-ascii'?><settings Text="P&#345;&#xED;li&#x161; )"
            R"(&#100;&#13;&#10;&#1234567;"/>)";
        ASSERT_TRUE(notepad->LoadState(std::vector<uint8_t>(written.begin(), written.end())));
        EXPECT_EQ(notepad.GetState().GetAttribute("Text"), "P\xC5\x99\xC3\xADli\xC5\xA1 d\r\n&#1234567;");
    }
}

// Hosts skip silent outputs by their flags, and give a synchronised effect the transport only when it asks for it.
TEST(StrictHostProcessing, MarksSilenceAndAsksForTheTransportThatItFollows) {
    for (const auto& [name, follows] : {std::pair{"YTremolo", true}, {"YLimiter", false}}) {
        Effect effect(name, {}, YHostInterface::VST3);
        YHostedVst3Plugin& vst3 = static_cast<YHostedVst3Plugin&>(*effect);
        const auto requirements = Vst3::Query<Vst3::IProcessContextRequirements>(&vst3.GetProcessor());
        ASSERT_TRUE(requirements) << name;
        constexpr uint32_t kTransport =
            Vst3::kNeedsMusicalPosition | Vst3::kNeedsTempo | Vst3::kNeedsTimeSignature | Vst3::kNeedsTransportState;
        EXPECT_EQ(requirements->getProcessContextRequirements() & kTransport, follows ? kTransport : 0u) << name;
    }
    int silentOnes = 0;
    for (const std::string& name : PluginNames()) {
        Effect effect(name, {}, YHostInterface::VST3);
        YHostedVst3Plugin& vst3 = static_cast<YHostedVst3Plugin&>(*effect);
        for (const float level : {0.0f, 0.5f}) {
            std::vector<float> left(256, level), right(256, level), outLeft(256, 1), outRight(256, 1);
            float* inputs[] = {left.data(), right.data()};
            float* outputs[] = {outLeft.data(), outRight.data()};
            Vst3::BusBuffers in{2, level == 0 ? 3u : 0u, inputs}, out{2, 0, outputs};
            Vst3::ProcessData data{.frames = 256, .inputCount = 1, .outputCount = 1, .inputs = &in, .outputs = &out};
            for (int block = 0; block < 64; ++block)
                ASSERT_EQ(vst3.GetProcessor().process(data), Vst3::Result::OK);
            // A generator sounds on silence; an effect comes to rest.
            for (int channel = 0; channel < 2; ++channel) {
                const bool zeros =
                    std::ranges::all_of(std::span(outputs[channel], 256), [](float s) { return s == 0; });
                EXPECT_EQ((out.silentChannels >> channel & 1) != 0, zeros) << name << ", input at " << level;
            }
            silentOnes += out.silentChannels == 3;
        }
    }
    EXPECT_GE(silentOnes, 18);
}

INSTANTIATE_TEST_SUITE_P(, StrictHost, testing::ValuesIn(PluginNames()), [](const auto& test) { return test.param; });

} // namespace
