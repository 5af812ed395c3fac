/*
 * Connects a VST 2 host to a plugin. The host holds a pointer to the effect_ inside a
 * heap-allocated adapter; its calls arrive in static functions that find the adapter again from
 * that pointer, and whatever is not audio or a parameter value goes through one dispatcher. For a
 * block of audio, the transport is brought up to date first, then the audio is processed, then
 * MIDI output is sent. In the other direction, edits, gestures and latency changes reach the host
 * through its callback. The adapter lives until the host sends Close.
 */
#include "hosts/vst2/YAudioPluginVSTAdapter.h"

#include "base/YException.h"
#include "base/threads/YRealtimeScope.h"

#include <algorithm>

namespace Vst2 {

namespace {

/// Hosts do not say how large their buffers are. These lengths, terminator not counted, are safe in all that we know.
constexpr size_t kParameterTextLength = 24, kUnitLength = 7, kNameLength = 31;

// Versions count in thousands, as in 2400 for interface 2.4. Hosts below this one get stereo
// busses only.
constexpr int kFirstVersionWithSurround = 2300;

// Length leaves out the terminator, so the host's buffer must hold one character more. Without a
// buffer nothing is written and the answer is false.
bool AnswerText(const YString& text, void* buffer, size_t length) {
    if (buffer)
        CopyToHost(text, std::span(static_cast<char*>(buffer), length + 1));
    return buffer != nullptr;
}

} // namespace

// No effect exists yet, so the version question goes out with a null one. A missing host or a
// version of 0 gives nullptr. Otherwise nobody here keeps the adapter: it deletes itself on Close.
Effect* YAudioPluginVSTAdapter::Create(const YProductDescriptor& product, HostCallback host) {
    return GuardEntry("VST Plugin main", [&]() -> Effect* {
        const auto version = int(host ? host(nullptr, HostRequest::GetVersion, 0, 0, nullptr, 0) : 0);
        return version == 0 ? nullptr : &(new YAudioPluginVSTAdapter(product, host, version))->effect_;
    });
}

YAudioPluginVSTAdapter::YAudioPluginVSTAdapter(const YProductDescriptor& product, HostCallback host, int hostVersion)
    : YAudioPluginAdapter(product, u"VST"_y), host_(host) {
    auto& plugin = GetPlugin();
    // Has to come before effect_ is filled, because the pin counts below are taken from the
    // channel layout.
    if (hostVersion < kFirstVersionWithSurround)
        plugin.LimitToStereoBusses();
    // Members not named here become zero, so the effect offers no programs and no function for
    // doubles. parameterCount is also the bound against which Answer checks an index.
    effect_ = {.magic = kMagic,
               .dispatch = dispatch,
               .processAdding = process,
               .setParameter = setParameter,
               .getParameter = getParameter,
               .parameterCount = plugin.GetParameterCount(),
               .inputCount = int32_t(plugin.GetChannelLayout().inputNames.size()),
               .outputCount = int32_t(plugin.GetChannelLayout().outputNames.size()),
               .flags = kCanReplace | kStateIsChunk | (HasEditor() ? kHasEditor : 0),
               .latency = plugin.GetLatencySamples(),
               .ioRatio = 1,
               .object = this,
               .tag = int32_t(TagToNumber(product.tag)),
               .version = 1,
               .processReplacing = processReplacing};
    // Comes last, because the reports hand effect_ to the host and ReportLatency writes to it.
    plugin.SetAutomationSink(this);
}

// This cannot wait for the base class destructor: host_ and effect_, which the reports use, are
// gone by then.
YAudioPluginVSTAdapter::~YAudioPluginVSTAdapter() {
    // A step under way reports to us.
    GetPlugin().StopPresetSteps();
}

intptr_t YAudioPluginVSTAdapter::AskHost(HostRequest request, int index, intptr_t value, void* pointer, float option) {
    return host_(&effect_, request, index, value, pointer, option);
}

void YAudioPluginVSTAdapter::ReportEdit(int index, double value) {
    AskHost(HostRequest::Automate, index, 0, nullptr, float(value));
}

void YAudioPluginVSTAdapter::ReportGesture(int index, bool begin) {
    AskHost(begin ? HostRequest::BeginEdit : HostRequest::EndEdit, index);
}

// Inside a block the request is dropped, not postponed, so that audio processing does not set off
// a display update in the host.
void YAudioPluginVSTAdapter::ReportValuesChanged() {
    if (!InBlock())
        AskHost(HostRequest::UpdateDisplay);
}

void YAudioPluginVSTAdapter::ReportLatency() {
    // The host reads the latency from the struct, so the new value has to be in place before the
    // host is told.
    effect_.latency = GetPlugin().GetLatencySamples();
    AskHost(HostRequest::LatencyChanged);
}

void YAudioPluginVSTAdapter::setParameter(Effect* effect, int32_t index, float position) {
    if (From(effect).AcceptsFromHost(index))
        From(effect).GetPlugin().SetParameter(index, position);
}

float YAudioPluginVSTAdapter::getParameter(Effect* effect, int32_t index) {
    return float(From(effect).GetPlugin().GetParameter(index));
}

intptr_t YAudioPluginVSTAdapter::dispatch(Effect* effect, Request request, int32_t index, intptr_t value, void* pointer,
                                          float option) {
    return GuardEntry("YAudioPluginVSTAdapter::dispatch",
                      [&] { return From(effect).Answer(request, index, value, pointer, option); });
}

intptr_t YAudioPluginVSTAdapter::Answer(Request request, int index, intptr_t value, void* pointer, float option) {
    auto& plugin = GetPlugin();
    const bool isParameter = index >= 0 && index < effect_.parameterCount;
    // The text is written before the index decides the answer. For an index out of range the host
    // thus gets an empty string in its buffer, not stale bytes, along with a 0.
    const auto parameterText = [&](YString (YAudioPlugin::*get)(int) const, size_t length) {
        return AnswerText(isParameter ? (plugin.*get)(index) : YString(), pointer, length) && isParameter;
    };

    switch (request) {
    // effect_ goes with the adapter, so the host's pointer is dead from here on. Nothing may touch
    // a member after the delete, hence the immediate return.
    case Request::Close: delete this; return 1;
    case Request::SetSampleRate: setSampleRate(option); return 0;
    case Request::SetBlockSize: plugin.SetMaximumBlockLength(int(value)); return 0;
    case Request::SetActive:
        // Only switching on does anything; a value of 0 changes nothing in the plugin.
        if (value)
            resume();
        return 0;
    case Request::SetSpeakers:
        // The two lists travel in different arguments: the inputs as an address inside value, the
        // outputs in pointer.
        return setSpeakerArrangement(reinterpret_cast<Speakers*>(value), static_cast<Speakers*>(pointer));
    case Request::GetInputPin:
        return getPinProperties(plugin.GetChannelLayout().inputNames, index, static_cast<Pin*>(pointer));
    case Request::GetOutputPin:
        return getPinProperties(plugin.GetChannelLayout().outputNames, index, static_cast<Pin*>(pointer));
    case Request::ProcessEvents: processEvents(pointer); return 1;

    case Request::GetParameterName: return parameterText(&YAudioPlugin::GetParameterTitle, kParameterTextLength);
    case Request::GetParameterText: return parameterText(&YAudioPlugin::GetParameterValueName, kParameterTextLength);
    case Request::GetParameterUnit: return parameterText(&YAudioPlugin::GetParameterUnitsName, kUnitLength);
    case Request::CanBeAutomated: return isParameter;
    case Request::GetChunk: return getChunk(static_cast<void**>(pointer));
    case Request::SetChunk: return setChunk(static_cast<uint8_t*>(pointer), value);

    case Request::GetEditorRect: return getEditorRect(static_cast<Rect**>(pointer));
    case Request::OpenEditor: return openEditor(pointer);
    case Request::CloseEditor: CloseEditor(); return 0;
    case Request::IdleEditor: idleEditor(); return 0;
    case Request::KeyDown:
    // The key code comes in value and the character in index.
    case Request::KeyUp: return PassKey(request == Request::KeyDown, int(value), char16_t(index));

    case Request::GetEffectName:
    case Request::GetProductName: return AnswerText(plugin.productName, pointer, kNameLength);
    case Request::GetVendorName: return AnswerText(plugin.vendorName, pointer, kNameLength);
    case Request::GetVendorVersion: return 1;
    case Request::GetInterfaceVersion: return kInterfaceVersion;
    case Request::GetCategory: return kCategoryEffect;
    case Request::CanDo: return canDo(static_cast<char*>(pointer));
    default: return 0;
    }
}

void YAudioPluginVSTAdapter::resume() {
    AskHost(HostRequest::WantMIDI, 0, 1);
    GetPlugin().InitProcessing();
}

void YAudioPluginVSTAdapter::setSampleRate(float rate) {
    // A rate such as 0 is ignored and the previous one stays in force. An accepted rate is set
    // before InitProcessing, so that the setup works with the new one.
    if (rate > 100) {
        GetPlugin().SetSampleRate(rate);
        GetPlugin().InitProcessing();
    }
}

// Refuses more channels than effect_ has pins, then limits the counts to the width of one bus.
// With four input pins on two stereo busses, a wish for four inputs is accepted and clamped to 2.
// An output list never yields fewer than one channel, while inputs may go down to 0.
bool YAudioPluginVSTAdapter::setSpeakerArrangement(const Speakers* inputs, const Speakers* outputs) {
    if ((inputs && inputs->channelCount > effect_.inputCount) ||
        (outputs && outputs->channelCount > effect_.outputCount))
        return false;
    const int width = GetPlugin().GetChannelLayout().channelsPerBus;
    GetPlugin().SetChannelCounts(inputs ? std::clamp(inputs->channelCount, 0, width) : -1,
                                 outputs ? std::clamp(outputs->channelCount, 1, width) : 1);
    return true;
}

// Each pin describes the whole bus it belongs to: a layout two channels wide is marked as stereo,
// any other as an eight-channel speaker arrangement. An index outside the names, or a null pin, is
// answered with false and nothing is written.
bool YAudioPluginVSTAdapter::getPinProperties(std::span<const YString> names, int index, Pin* pin) const {
    if (!pin || index < 0 || size_t(index) >= names.size())
        return false;
    const bool stereo = GetPlugin().GetChannelLayout().channelsPerBus == 2;
    CopyToHost(names[index], pin->label);
    CopyToHost(names[index], pin->shortLabel);
    pin->flags = kPinActive | (stereo ? kPinStereo : kPinUsesSpeakers);
    pin->arrangement = stereo ? kStereo : kEightChannels;
    return true;
}

// 1 means yes, -1 means no, and 0 leaves the question open, which is also the answer to an unknown
// or null query. Names must match exactly, including case. The null test has to come first, as
// comparing a string_view with a null pointer is undefined.
intptr_t YAudioPluginVSTAdapter::canDo(const char* query) const {
    static constexpr std::pair<std::string_view, int> kAnswers[] = {{"receiveVstEvents", 1},
                                                                    {"receiveVstEvent", 1},
                                                                    {"receiveVstMidiEvents", 1},
                                                                    {"receiveVstMidiEvent", 1},
                                                                    {"sendVstEvents", -1},
                                                                    {"sendVstEvent", -1},
                                                                    {"sendVstMidiEvents", -1},
                                                                    {"sendVstMidiEvent", -1},
                                                                    {"plugAsChannelInsert", 1},
                                                                    {"canMono", 1},
                                                                    {"plugAsSend", 1},
                                                                    {"receiveVstTimeInfo", 1},
                                                                    {"bypass", -1}};
    for (const auto& [name, answer] : kAnswers)
        if (query && name == query)
            return answer;
    return 0;
}

intptr_t YAudioPluginVSTAdapter::getChunk(void** bytes) {
    if (!bytes)
        return 0;
    // Without this wait, the state could be saved while a preset step is still changing it.
    GetPlugin().WaitForPresetStep();
    // The host receives a pointer and not a copy, so the bytes must outlive this call. They stay
    // valid until the next GetChunk replaces them or the adapter is closed.
    chunk_ = GetPlugin().SaveState();
    *bytes = chunk_.data();
    return intptr_t(chunk_.size());
}

bool YAudioPluginVSTAdapter::setChunk(const uint8_t* bytes, intptr_t size) {
    // A negative size would turn into a huge one in the cast to size_t below.
    if (!bytes || size <= 0)
        return false;
    GetPlugin().LoadState({bytes, size_t(size)});
    return true;
}

void YAudioPluginVSTAdapter::processReplacing(Effect* effect, float** inputs, float** outputs, int32_t frames) {
    GuardEntry("YAudioPluginVSTAdapter::processReplacing",
               [&] { From(effect).PerformProcessing(inputs, outputs, frames, true); });
}

// Differs from processReplacing only in the last argument: this is the entry for processAdding,
// where the result is mixed into what the outputs already hold.
void YAudioPluginVSTAdapter::process(Effect* effect, float** inputs, float** outputs, int32_t frames) {
    GuardEntry("YAudioPluginVSTAdapter::process",
               [&] { From(effect).PerformProcessing(inputs, outputs, frames, false); });
}

// Null inputs are accepted, since Regroup turns them into empty busses, but without outputs or
// frames there is nothing to do. The block scope is opened first, so that it also covers the
// questions to the host and the MIDI output at the end.
void YAudioPluginVSTAdapter::PerformProcessing(float** inputs, float** outputs, int frames, bool replacing) {
    if (frames <= 0 || !outputs)
        return;
    const BlockScope block(*this);
    // A host that does not know the question answers 0, and may have a deadline.
    const YRealtimeScope deadline(AskHost(HostRequest::GetProcessLevel) != kOfflineProcessLevel);
    auto& plugin = GetPlugin();
    constexpr int32_t kWanted = kTransportChanged | kPlaying | kCycleActive | kAutomationWriting | kAutomationReading |
                                kPositionValid | kTempoValid | kBarValid | kCycleValid | kSignatureValid;
    // A plugin that runs by its own transport never asks the host for the time. If the host is
    // asked and has no answer, the transport keeps its last values.
    if (!plugin.FollowsHostTransport())
        plugin.transport.transportSeen = true;
    else if (const auto time = AskHostTime(kWanted))
        transportFollower_.Update(*time, plugin.transport);

    const YChannelLayout& layout = plugin.GetChannelLayout();
    // The regrouped arrays are temporaries that live until the end of this statement. The pointers
    // therefore hold for the whole of ProcessAudio, but must not be kept beyond it.
    plugin.ProcessAudio(Regroup(inputs, layout.GetInputBusCount()).data(),
                        Regroup(outputs, layout.GetOutputBusCount()).data(), frames, replacing);
    SendMIDIOutput();
}

void YAudioPluginVSTAdapter::processEvents(const void* list) {
    const int32_t count = list ? *static_cast<const int32_t*>(list) : 0;
    if (count <= 0)
        return;
    const BlockScope block(*this);
    // The position is refreshed before the events are handled, so that they meet a current
    // transport. This asks for less than an audio block does: neither the cycle nor the transport
    // state is wanted here.
    if (const auto time = AskHostTime(kPositionValid | kTempoValid | kBarValid | kSignatureValid))
        YTransportFollower::UpdatePosition(*time, GetPlugin().transport);
    // The list may contain null entries and events of other kinds. The type has to be checked
    // before the bytes are read, because only the first four members are common to all.
    for (const MIDIEvent* event : std::span(EventsOf(list), count))
        if (event && event->type == kMIDIEventType)
            GetPlugin().ProcessMIDIEvent(event->offset, event->bytes);
}

// The host returns the address of its own struct as a number, or 0 if it has no time to offer. The
// values are copied out at once, so no pointer into the host's memory is kept.
std::optional<YHostTime> YAudioPluginVSTAdapter::AskHostTime(int32_t wanted) {
    const auto* time = reinterpret_cast<const Transport*>(AskHost(HostRequest::GetTransport, 0, wanted));
    if (!time)
        return std::nullopt;
    return YHostTime{.position = time->position,
                     .tempo = time->tempo,
                     .barStart = time->barStart,
                     .signature = {{time->numerator, time->denominator}},
                     .cycleStart = time->cycleStart,
                     .cycleEnd = time->cycleEnd,
                     .playing = (time->flags & kPlaying) != 0};
}

// The host packs its pins tightly, width by width, whereas the plugin expects kMaxChannels slots
// for each bus. With a width of 2, bus 1 is read from pins 2 and 3 and lands in the slots
// kMaxChannels and kMaxChannels + 1. A bus whose first pin is null stays entirely null, and so
// does everything if pins itself is null.
YAudioPluginAdapter::ChannelPointers YAudioPluginVSTAdapter::Regroup(float** pins, int busCount) const {
    const int width = GetPlugin().GetChannelLayout().channelsPerBus;
    ChannelPointers channels{};
    for (int bus = 0; pins && bus < std::min(busCount, int(channels.size()) / kMaxChannels); ++bus)
        if (pins[bus * width])
            std::copy_n(pins + bus * width, width, channels.begin() + bus * kMaxChannels);
    return channels;
}

// Sends the queue in portions of up to 64, so 150 events go out as 64, 64 and 22. The loop only
// runs while events are left, so each round sends at least one and the queue shrinks to its end.
// Events and list live on the stack of one round, which means the host has to read them during the
// call.
void YAudioPluginVSTAdapter::SendMIDIOutput() {
    constexpr size_t kBatch = 64;
    for (auto queue = TakeMIDIOutput(); !queue.empty();) {
        std::array<MIDIEvent, kBatch> events;
        EventList<kBatch> list{.count = int32_t(std::min(queue.size(), kBatch))};
        for (int i = 0; i < list.count; ++i) {
            events[i].offset = queue[i].offset;
            std::ranges::copy(queue[i].bytes, events[i].bytes);
            list.events[i] = &events[i];
        }
        AskHost(HostRequest::ProcessEvents, 0, 0, &list);
        queue = queue.subspan(list.count);
    }
}

} // namespace Vst2
