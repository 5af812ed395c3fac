/*
 * Drives one VST 2 effect through its dispatcher and function pointers. Requests go out through
 * `Call`; what the effect asks in return arrives at the static `Callback`, which finds the
 * instance in `hostData` and passes the question to `Answer`. `Restart` applies `setup_` while the
 * effect is inactive, and `ProcessBlock` then hands over the MIDI before it renders the block.
 */
#include "tools/yhost/YHostedVst2Plugin.h"

#include "base/text/YString.h"
#include "tools/yhost/YHostWindow.h"

#include <algorithm>
#include <stdexcept>

using namespace Vst2;

std::unique_ptr<YHostedPlugin> LoadVst2Plugin(const std::string& path) {
    return std::make_unique<YHostedVst2Plugin>(path);
}

// The effect may call back from within its entry function, when `hostData` is not set yet;
// `Callback` can then answer only the version. `hostData` is set before `Open`, so that questions
// asked while opening reach `Answer`.
YHostedVst2Plugin::YHostedVst2Plugin(const std::string& path) : library_(path) {
    if (const auto entry = library_.Find<Effect*(HostCallback)>("VSTPluginMain"))
        effect_ = entry(Callback);
    if (!effect_ || effect_->magic != kMagic)
        throw std::runtime_error(path + ": not a VST 2 plug-in");
    effect_->hostData = this;
    Call(Request::Open);
}

// The editor closes here and not in the base class, because `DetachEditor` needs both this class
// and the effect. The library is unloaded after this body, once the effect has closed.
YHostedVst2Plugin::~YHostedVst2Plugin() {
    CloseEditor();
    Call(Request::SetActive, 0, false);
    Call(Request::Close);
}

intptr_t YHostedVst2Plugin::Call(Request request, int index, intptr_t value, void* pointer, float option) {
    return effect_->dispatch(effect_, request, index, value, pointer, option);
}

// The buffer starts zeroed, so a plug-in that ignores the request leaves no stray characters.
std::string YHostedVst2Plugin::GetText(Request request, int index) {
    char text[256] = {};
    Call(request, index, 0, text);
    return YString::FromNarrowBuffer({text, sizeof text}).ToUTF8();
}

intptr_t YHostedVst2Plugin::Callback(Effect* effect, HostRequest request, int32_t index, intptr_t value, void* pointer,
                                     float option) {
    if (request == HostRequest::GetVersion)
        return kInterfaceVersion;
    // Without an effect or its `hostData` there is no instance to ask, and the answer is 0.
    auto* host = effect ? static_cast<YHostedVst2Plugin*>(effect->hostData) : nullptr;
    return host ? host->Answer(request, index, value, pointer, option) : 0;
}

intptr_t YHostedVst2Plugin::Answer(HostRequest request, int index, intptr_t value, void* pointer, float option) {
    switch (request) {
    case HostRequest::GetSampleRate: return intptr_t(setup_.sampleRate);
    case HostRequest::GetBlockSize: return setup_.blockSize;
    case HostRequest::GetProcessLevel: return setup_.realtime ? kRealtimeProcessLevel : kOfflineProcessLevel;
    case HostRequest::GetTransport:
        // The plug-in gets a pointer that it reads after this returns, so the data is in a member.
        // The next such request overwrites it.
        timeInfo_ = {.sampleRate = setup_.sampleRate,
                     .position = transport.position,
                     .tempo = transport.tempo,
                     .barStart = transport.GetBarStart(),
                     .cycleStart = transport.cycleStart,
                     .cycleEnd = transport.cycleEnd,
                     .numerator = transport.numerator,
                     .denominator = transport.denominator,
                     .flags = kPositionValid | kTempoValid | kBarValid | kCycleValid | kSignatureValid |
                              (transport.playing ? kPlaying : 0)};
        return reinterpret_cast<intptr_t>(&timeInfo_);
    case HostRequest::Automate:
        if (onAutomation)
            onAutomation(index, option);
        return 1;
    case HostRequest::BeginEdit:
    case HostRequest::EndEdit:
        if (onGesture)
            onGesture(index, request == HostRequest::BeginEdit);
        return 1;
    case HostRequest::ProcessEvents:
        // The block at `pointer` starts with the number of events. The bytes are copied out, so
        // listeners keep nothing of the plug-in's.
        for (const MIDIEvent* event : std::span(EventsOf(pointer), *static_cast<const int32_t*>(pointer)))
            if (onMIDIOutput)
                onMIDIOutput({{event->bytes[0], event->bytes[1], event->bytes[2]}, event->offset});
        return 1;
    case HostRequest::LatencyChanged:
        if (onLatencyChange)
            onLatencyChange();
        return 1;
    case HostRequest::ResizeEditor:
        // The width comes in `index` and the height in `value`. With the editor closed the answer
        // is 0.
        if (GetEditorWindow())
            GetEditorWindow()->SetSize({index, int(value)});
        return GetEditorWindow() != nullptr;
    default: return 0;
    }
}

void YHostedVst2Plugin::AttachEditor() {
    // The plug-in points `answer` at a rectangle of its own. If it gives none, the window is asked
    // for at 0 by 0 and `OpenEditor` decides whether there is an editor.
    Rect* answer = nullptr;
    if (effect_->flags & kHasEditor)
        Call(Request::GetEditorRect, 0, 0, &answer);
    const Rect rect = answer ? *answer : Rect();
    const YHostWindow& window = CreateEditorWindow(rect.right - rect.left, rect.bottom - rect.top);
    if (!Call(Request::OpenEditor, 0, 0, window.GetHandle()))
        throw std::runtime_error(GetName() + " could not open its editor");
}

// Rate, block size and speakers change only between the two `SetActive` calls. The result compares
// pins: 2 channels on 2 outputs are taken, 8 channels on 2 outputs are not.
bool YHostedVst2Plugin::Restart() {
    Call(Request::SetActive, 0, false);
    Call(Request::SetSampleRate, 0, 0, nullptr, float(setup_.sampleRate));
    Call(Request::SetBlockSize, 0, setup_.blockSize);
    struct {
        Speakers header;
        char descriptions[kMostChannels][112];
    } speakers{{setup_.channels == 1 ? kMono : setup_.channels == 2 ? kStereo : kEightChannels, setup_.channels}};
    // Not every plug-in cares to answer, so what counts is whether it has the pins.
    Call(Request::SetSpeakers, 0, reinterpret_cast<intptr_t>(&speakers), &speakers);
    Call(Request::SetActive, 0, true);
    return setup_.channels <= effect_->outputCount;
}

std::vector<uint8_t> YHostedVst2Plugin::SaveState() {
    uint8_t* bytes = nullptr;
    const intptr_t size = Call(Request::GetChunk, 0, 0, &bytes);
    if (size <= 0 || !bytes)
        throw std::runtime_error(GetName() + " could not save its state");
    // The chunk is the plug-in's memory, so it is copied and not freed.
    return {bytes, bytes + size};
}

bool YHostedVst2Plugin::LoadState(std::span<const uint8_t> state) {
    return Call(Request::SetChunk, 0, intptr_t(state.size()), const_cast<uint8_t*>(state.data())) != 0;
}

// Each message goes in a list of one, built on the stack, which avoids allocating on the audio
// thread. The order of the messages is kept.
void YHostedVst2Plugin::DeliverMIDI(std::span<const YHostMIDIEvent> midi) {
    for (const YHostMIDIEvent& message : midi) {
        MIDIEvent event{.offset = message.offset, .bytes = {message.bytes[0], message.bytes[1], message.bytes[2]}};
        EventList<1> list{.count = 1, .events = {&event}};
        Call(Request::ProcessEvents, 0, 0, &list);
    }
}

void YHostedVst2Plugin::ProcessBlock(float** inputs, float** sideChain, float** outputs, int frames,
                                     std::span<const YHostMIDIEvent> midi) {
    DeliverMIDI(midi);
    // Pins beyond the set-up's channels read silence or write to a shared scratch buffer that
    // nobody listens to, so the effect finds no stray pointers there.
    std::array<float*, 4 * kMostChannels> inputPins, outputPins;
    inputPins.fill(GetSilence());
    outputPins.fill(GetScratch());
    std::copy_n(inputs, setup_.channels, inputPins.begin());
    std::copy_n(outputs, setup_.channels, outputPins.begin());
    // The side chain starts after as many input pins as there are outputs. With 4 inputs and 2
    // outputs it takes pins 2 and 3, even in a mono set-up, where pin 1 stays silent.
    if (HasSideChain())
        std::copy_n(sideChain, setup_.channels, inputPins.begin() + std::min(effect_->outputCount, kMostChannels));
    effect_->processReplacing(effect_, inputPins.data(), outputPins.data(), frames);
}
