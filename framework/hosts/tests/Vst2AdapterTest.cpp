/*
 * Drives the VST 2 adapter through the function pointers of its `Effect`, as a host would, with a
 * callback that records the requests coming back. The fixture also reaches the plug-in behind the
 * adapter, so a test can act on one side and check the other. Calls nest: an edit sent by the
 * plug-in makes the callback set parameters before the edit has returned.
 */
#include "base/module/YModule.h"
#include "hosts/tests/DuckerProduct.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"

#include <gtest/gtest.h>

using namespace YTest;

namespace Vst2 {
namespace {

class Vst2Adapter : public testing::Test {
protected:
    Vst2Adapter() { effect->hostData = this; }
    ~Vst2Adapter() override { Call(Request::Close); }

    static intptr_t Host(Effect* effect, HostRequest request, int32_t index, intptr_t, void* pointer, float) {
        // Has to come before `hostData` is read, which is not set while `Create` runs.
        if (request == HostRequest::GetVersion)
            return kInterfaceVersion;
        auto& test = *static_cast<Vst2Adapter*>(effect->hostData);
        test.requests.push_back(request);
        // Answers an edit at once with another value for the same parameter, and with a change to
        // a second one that is no echo.
        if (request == HostRequest::Automate) {
            effect->setParameter(effect, index, 0.125f);
            effect->setParameter(effect, Ducker::kLongName, 1);
        }
        if (request == HostRequest::ProcessEvents)
            for (const MIDIEvent* event : std::span(EventsOf(pointer), *static_cast<int32_t*>(pointer)))
                test.notes.push_back(event->bytes[1]);
        return 0;
    }
    intptr_t Call(Request request, int index = 0, intptr_t value = 0, const void* pointer = nullptr) {
        return effect->dispatch(effect, request, index, value, const_cast<void*>(pointer), 0);
    }

    Effect* effect = YAudioPluginVSTAdapter::Create(kDucker, Host);
    YAudioPlugin& plugin = static_cast<YAudioPluginVSTAdapter*>(effect->object)->GetPlugin();
    std::vector<HostRequest> requests;
    std::vector<int> notes;
};

TEST_F(Vst2Adapter, RoutesPinsToBussesAndSendsMIDIAfterTheBlock) {
    ASSERT_EQ(effect->inputCount, 4);
    float samples[] = {0.5f, 0.25f, 0.125f, 0.5f, 1, 1};
    float *inputs[] = {samples, samples + 1, samples + 2, samples + 3}, *outputs[] = {samples + 4, samples + 5};
    for (int note = 0; note < 100; ++note)
        plugin.SendNote(0, 0, note, 1, true);
    // The result is added to the 1 already in each output, and pins 2 and 3 are the side chain: 1
    // + 0.5 - 0.125 = 1.375 and 1 + 0.25 - 0.5 = 0.75. All 100 queued notes go out with this one
    // block, in order.
    effect->processAdding(effect, inputs, outputs, 1);
    EXPECT_FLOAT_EQ(samples[4], 1.375f);
    EXPECT_FLOAT_EQ(samples[5], 0.75f);
    EXPECT_EQ(notes.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(notes));

    // Six channels are refused, as `kDucker` is described without surround.
    const Speakers six{kEightChannels, 6};
    EXPECT_FALSE(Call(Request::SetSpeakers, 0, intptr_t(&six), &six));
}

TEST_F(Vst2Adapter, IgnoresOnlyTheEchoOfItsOwnEdit) {
    plugin.SetParameter(Ducker::kLevel, 0.5);
    // While this runs, the host sets the level to 0.125, which must be ignored, and the switch to
    // 1, which must be taken. The index after the last parameter sends no request.
    plugin.SendAutomationToHost(Ducker::kLevel, 0.5);
    plugin.SendAutomationToHost(effect->parameterCount, 0.5);
    EXPECT_EQ(requests, (std::vector{HostRequest::BeginEdit, HostRequest::Automate, HostRequest::EndEdit}));
    EXPECT_EQ(plugin.GetParameter(Ducker::kLevel), 0.5);
    EXPECT_EQ(plugin.GetParameter(Ducker::kLongName), 1);
}

// Gestures nest, so only the outermost begin and end reach the host, and the edits between them
// bring no pairs of their own. The third end has no begin to match and is dropped, as is a begin
// with an index out of range.
TEST_F(Vst2Adapter, WrapsEachGestureInOneBeginAndEnd) {
    plugin.BeginParameterGesture(Ducker::kLevel);
    plugin.BeginParameterGesture(Ducker::kLevel);
    for (const double value : {0.25, 0.5})
        plugin.SendAutomationToHost(Ducker::kLevel, value);
    plugin.EndParameterGesture(Ducker::kLevel);
    plugin.EndParameterGesture(Ducker::kLevel);
    plugin.EndParameterGesture(Ducker::kLevel);
    plugin.BeginParameterGesture(effect->parameterCount);
    EXPECT_EQ(requests, (std::vector{HostRequest::BeginEdit, HostRequest::Automate, HostRequest::Automate,
                                     HostRequest::EndEdit}));
}

TEST_F(Vst2Adapter, BoundsTextsAndIndices) {
    // The question marks show how far the adapter writes: 24 characters and the terminating null
    // at index 24, so the first one left is at 25.
    std::string text(64, '?');
    EXPECT_TRUE(Call(Request::GetParameterName, Ducker::kLongName, 0, text.data()));
    EXPECT_STREQ(text.c_str(), "A switch with a name of ");
    EXPECT_EQ(text.find('?'), 25u);

    Pin pin{};
    EXPECT_TRUE(Call(Request::GetInputPin, 3, 0, &pin));
    EXPECT_STREQ(pin.label, "Sidechain R");
    // The parameter count also serves as a pin index out of range, which works only while it is at
    // least 4, the number of input pins.
    for (const int index : {-1, effect->parameterCount}) {
        EXPECT_FALSE(Call(Request::GetParameterText, index, 0, text.data()));
        EXPECT_FALSE(Call(Request::GetInputPin, index, 0, &pin));
        effect->setParameter(effect, index, 1);
    }
    // In VST 2, -1 is a definite no and 0 means not known.
    EXPECT_EQ(Call(Request::CanDo, 0, 0, "bypass"), -1);
    EXPECT_EQ(Call(Request::CanDo, 0, 0, "offline"), 0);
}

TEST_F(Vst2Adapter, ReportsTheOutcomeOfALoadAndItsLatency) {
    const std::string_view state = R"(<settings upsampling="4"/>)";
    // The first 12 bytes end within the attribute's name, so this load fails. The single latency
    // request counted below covers both loads.
    EXPECT_FALSE(Call(Request::SetChunk, 0, 12, state.data()));
    EXPECT_TRUE(Call(Request::SetChunk, 0, intptr_t(state.size()), state.data()));
    EXPECT_EQ(std::ranges::count(requests, HostRequest::LatencyChanged), 1);
    EXPECT_GT(effect->latency, 0);
}

// The first host answers 0 even when asked for its version. The second answers 2200, and there it
// is the product that cannot be created. Neither attempt may leave a module behind.
TEST(Vst2Entry, GivesNothingThatCannotWork) {
    const HostCallback mute = [](Effect*, HostRequest, int32_t, intptr_t, void*, float) { return intptr_t(0); };
    const HostCallback old = [](Effect*, HostRequest, int32_t, intptr_t, void*, float) { return intptr_t(2200); };
    EXPECT_FALSE(YAudioPluginVSTAdapter::Create(kDucker, mute));
    EXPECT_FALSE(YAudioPluginVSTAdapter::Create(kBrokenProduct, old));
    EXPECT_FALSE(FindModule());
}

} // namespace
} // namespace Vst2
