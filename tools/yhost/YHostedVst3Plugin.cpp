/*
 * Runs a VST 3 component that is its own controller. Parameter changes from the host and from the
 * editor gather in `pending_`; `ProcessBlock` takes them along with the next block, while `Flush`
 * sends them in an empty one before the plug-in is asked for its state, latency or values.
 * `processMutex_` keeps those two calls of `process` apart, and `pendingMutex_` guards only the
 * queue. `Restart` and `Stop` take the component through its active and processing states in
 * matching order.
 */
#include "tools/yhost/YHostedVst3Plugin.h"

#include "base/text/YString.h"
#include "tools/yhost/YHostWindow.h"

#include <cmath>
#include <stdexcept>
#include <utility>

using namespace Vst3;

std::unique_ptr<YHostedPlugin> LoadVst3Plugin(const std::string& path) {
    return std::make_unique<YHostedVst3Plugin>(path);
}

// A library exports the entry of its own platform, so both names are tried and a missing one is
// skipped. `ModuleEntry` also wants the library's handle.
YHostedVst3Plugin::Module::Module(const std::string& path) : YPluginLibrary(path) {
    if (const auto enter = Find<bool(void*)>("ModuleEntry"))
        enter(GetHandle());
    if (const auto enter = Find<bool()>("InitDll"))
        enter();
}

// Runs before the base class unloads the library, while the exit function can still be called.
YHostedVst3Plugin::Module::~Module() {
    for (const char* name : {"ModuleExit", "ExitDll"})
        if (const auto leave = Find<bool()>(name))
            leave();
}

// What the plug-in sees of its host: the application it runs in and the listener for edits made in
// its editor.
class YHostedVst3Plugin::Handler final : public Object<IHostApplication, IComponentHandler> {
public:
    explicit Handler(YHostedVst3Plugin& host) : host_(host) {}

    Result VST3_CALL getName(String128 name) override {
        // The literal's closing zero is copied too, which ends the name.
        std::ranges::copy(u"yhost", name);
        return Result::OK;
    }
    Result VST3_CALL createInstance(char*, char*, void**) override { return Result::NotImplemented; }

    Result VST3_CALL beginEdit(ParameterId id) override { return Gesture(id, true); }
    Result VST3_CALL endEdit(ParameterId id) override { return Gesture(id, false); }
    Result VST3_CALL performEdit(ParameterId id, double value) override {
        // A host passes what the controller reports on to the processor.
        host_.SetParameterById(id, value);
        if (host_.onAutomation)
            host_.onAutomation(int(id), value);
        return Result::OK;
    }
    Result VST3_CALL restartComponent(int32_t flags) override {
        // Other reasons for a restart are accepted without any action.
        if ((flags & kLatencyChanged) && host_.onLatencyChange)
            host_.onLatencyChange();
        return Result::OK;
    }

private:
    Result Gesture(ParameterId id, bool begin) {
        if (host_.onGesture)
            host_.onGesture(int(id), begin);
        return Result::OK;
    }

    YHostedVst3Plugin& host_;
};

// Takes class 0 of the factory and asks that one object for all the interfaces. Only the MIDI
// mapping may be absent; `AddMIDI` checks for it. On a throw the destructor does not run, but the
// members are released, the module last.
YHostedVst3Plugin::YHostedVst3Plugin(const std::string& path) : module_(path), handler_(new Handler(*this)) {
    if (const auto entry = module_.Find<IPluginFactory * VST3_CALL()>("GetPluginFactory"))
        factory_.reset(entry());
    ClassInfo info{};
    void* instance = nullptr;
    if (factory_ && factory_->getClassInfo(0, &info) == Result::OK)
        factory_->createInstance(info.id.bytes, IComponent::kId.bytes, &instance);
    component_.reset(static_cast<IComponent*>(instance));
    processor_ = Query<IAudioProcessor>(component_.get());
    controller_ = Query<IEditController>(component_.get());
    midiMapping_ = Query<IMidiMapping>(component_.get());
    if (!processor_ || !controller_ ||
        component_->initialize(static_cast<IHostApplication*>(handler_.get())) != Result::OK)
        throw std::runtime_error(path + ": not a VST 3 plug-in");

    name_ = info.name;
    controller_->setComponentHandler(handler_.get());
    ParameterInfo parameter{};
    // Keeps parameters that can be automated and are not the bypass. One with both flags fails the
    // comparison, as does one with neither. From here on, an index means a place in `parameters_`
    // and not the controller's own index.
    for (int index = 0; index < controller_->getParameterCount(); ++index)
        if (controller_->getParameterInfo(index, parameter) == Result::OK &&
            (parameter.flags & (kCanAutomate | kIsBypass)) == kCanAutomate)
            parameters_.push_back(parameter);
}

// The plug-in is stopped, loses its handler and is terminated before the references are released.
YHostedVst3Plugin::~YHostedVst3Plugin() {
    CloseEditor();
    Stop();
    controller_->setComponentHandler(nullptr);
    component_->terminate();
}

void YHostedVst3Plugin::AttachEditor() {
    view_.reset(controller_->createView("editor"));
    ViewRect size{};
    if (view_ && view_->isPlatformTypeSupported(kParentWindowType) == Result::OK)
        view_->getSize(&size);
    YHostWindow& window = CreateEditorWindow(size.right - size.left, size.bottom - size.top);
    // The frame is set before the view is attached, since a view may ask for timers or another
    // size while it attaches.
    frame_.reset(new YVst3HostFrame(window));
    view_->setFrame(frame_.get());
    if (view_->attached(window.GetHandle(), kParentWindowType) != Result::OK)
        throw std::runtime_error(name_ + " could not open its editor");

    // The plug-in may alter the wanted size. If 500 by 300 is wanted and it allows 480 by 300, the
    // window is set to 480 by 300 and the view is told the same. This uses `view_`, so it must not
    // run after `DetachEditor`.
    window.onResize = [this, &window](YSize wanted) {
        ViewRect rect{.right = wanted.width, .bottom = wanted.height};
        view_->checkSizeConstraint(&rect);
        if (const YSize allowed{rect.right, rect.bottom}; allowed != wanted)
            window.SetSize(allowed);
        view_->onSize(&rect);
    };
}

void YHostedVst3Plugin::DetachEditor() {
    // Without a frame the attempt to open ended before the view got one, so there is nothing to
    // remove. The view is released before the frame that it may still point to.
    if (frame_) {
        view_->removed();
        view_->setFrame(nullptr);
    }
    view_.reset();
    frame_.reset();
}

void YHostedVst3Plugin::Stop() {
    // Does nothing unless running, so both `Restart` and the destructor may call it at any point.
    if (!std::exchange(running_, false))
        return;
    processor_->setProcessing(false);
    component_->setActive(false);
}

// Changes still waiting go to the plug-in before it stops. The steps after that do not hold
// `processMutex_`, so no block may be processed meanwhile.
bool YHostedVst3Plugin::Restart() {
    Flush();
    Stop();
    // One bit for each speaker: 2 channels give (1 << 2) - 1 = 3, and 8 give 255. Mono has a
    // constant of its own.
    const Arrangement wanted = setup_.channels == 1 ? kMono : (Arrangement(1) << setup_.channels) - 1;
    Arrangement arrangements[] = {wanted, wanted};
    // At most the main input and one side chain, as the arrays here and in `ProcessBlock` hold two
    // entries.
    inputBusCount_ = std::min(component_->getBusCount(Media::Audio, Direction::Input), 2);
    const bool accepted = processor_->setBusArrangements(arrangements, inputBusCount_, arrangements, 1) == Result::OK;
    // Busses are switched on while the component is inactive, event busses included, as notes
    // travel over those.
    for (const Media media : {Media::Audio, Media::Event})
        for (const Direction direction : {Direction::Input, Direction::Output})
            for (int bus = 0; bus < component_->getBusCount(media, direction); ++bus)
                component_->activateBus(media, direction, bus, true);

    ProcessSetup setup{.mode = setup_.realtime ? kRealtimeProcessing : kOfflineProcessing,
                       .longestBlock = setup_.blockSize,
                       .sampleRate = setup_.sampleRate};
    processor_->setupProcessing(setup);
    component_->setActive(true);
    processor_->setProcessing(true);
    running_ = true;
    // A refused arrangement is only reported; the plug-in runs all the same.
    return accepted;
}

bool YHostedVst3Plugin::HasSideChain() {
    return inputBusCount_ > 1;
}

int YHostedVst3Plugin::GetLatency() {
    Flush();
    return int(processor_->getLatencySamples());
}

std::string YHostedVst3Plugin::GetParameterName(int index) {
    return YString(parameters_.at(index).title).ToUTF8();
}

std::string YHostedVst3Plugin::GetParameterText(int index) {
    String128 text = {};
    controller_->getParamStringByValue(parameters_.at(index).id, GetParameter(index), text);
    return YString(text).ToUTF8();
}

double YHostedVst3Plugin::GetParameter(int index) {
    Flush();
    return controller_->getParamNormalized(parameters_.at(index).id);
}

// Holds the lock just long enough to append, so the caller does not wait for a block being
// processed.
void YHostedVst3Plugin::SetParameterById(ParameterId id, double value) {
    const std::scoped_lock lock(pendingMutex_);
    pending_.emplace_back(id, value);
}

std::vector<uint8_t> YHostedVst3Plugin::SaveState() {
    Flush();
    MemoryStream stream;
    if (component_->getState(&stream) != Result::OK)
        throw std::runtime_error(name_ + " could not save its state");
    // A member of a local is not moved by itself on return, hence the explicit move.
    return std::move(stream.bytes);
}

bool YHostedVst3Plugin::LoadState(std::span<const uint8_t> state) {
    // Older changes go first; left in the queue, they would be applied on top of the loaded state.
    Flush();
    MemoryStream stream;
    stream.bytes.assign(state.begin(), state.end());
    if (component_->setState(&stream) != Result::OK)
        return false;
    // `setState` has read the stream, so it is rewound for the controller, which takes its values
    // from the same bytes.
    stream.seek(0, 0, nullptr);
    controller_->setComponentState(&stream);
    return true;
}

// The caller must hold `processMutex_`, which guards `changes_`. Changes keep the order in which
// they were set.
void YHostedVst3Plugin::TakePendingChanges() {
    const std::scoped_lock lock(pendingMutex_);
    changes_.Clear();
    for (const auto& [id, value] : pending_)
        changes_.Add(id, value);
    pending_.clear();
}

void YHostedVst3Plugin::Flush() {
    // This lock ends with the `if`. Keeping it while waiting for `processMutex_` would reverse the
    // order used in `ProcessBlock` and could deadlock.
    if (const std::scoped_lock lock(pendingMutex_); pending_.empty())
        return;
    const std::scoped_lock lock(processMutex_);
    TakePendingChanges();
    // No frames and no busses: the block carries parameter changes only.
    ProcessData data{.inputChanges = &changes_};
    processor_->process(data);
}

void YHostedVst3Plugin::AddMIDI(const YHostMIDIEvent& message) {
    const auto [status, first, second] = message.bytes;
    const int16_t channel = status & 15;
    // VST 3 has no controller events, so a controller becomes a change of the parameter that the
    // plug-in maps it to. Without a mapping it is dropped.
    const auto addController = [&](int controller, double value) {
        ParameterId id = 0;
        if (midiMapping_ &&
            midiMapping_->getMidiControllerAssignment(0, channel, int16_t(controller), id) == Result::OK)
            changes_.Add(id, value, message.offset);
    };
    Event event{.offset = message.offset};
    switch (status & 0xF0) {
    case 0xB0: return addController(first, second / 127.0);
    case 0xD0: return addController(kAftertouch, first / 127.0);
    // The first byte holds the low seven bits: 0 and 64 give 8192 / 16384 = 0.5, the wheel at
    // rest.
    case 0xE0: return addController(kPitchBend, std::min((first + 128 * second) / 16384.0, 1.0));
    case 0x90:
        // By MIDI convention a note-on with velocity 0 is a note-off.
        if (second > 0) {
            event.type = Event::Type::NoteOn;
            event.noteOn = {.channel = channel, .pitch = first, .velocity = second / 127.f, .noteId = -1};
            break;
        }
        [[fallthrough]];
    case 0x80:
        event.type = Event::Type::NoteOff;
        event.noteOff = {.channel = channel, .pitch = first, .velocity = second / 127.f, .noteId = -1};
        break;
    // The event points into `message`, which must therefore last until `process` returns.
    default: event.type = Event::Type::Data, event.data = {.size = 3, .bytes = message.bytes.data()};
    }
    inputEvents_.addEvent(event);
}

// Only notes are passed on. The velocity is rounded, so 0.5 becomes 64. Listeners run under
// `processMutex_` and must not call anything that flushes. The list is emptied even if nobody
// listens, or old events would be reported again.
void YHostedVst3Plugin::ReportMIDIOutput() {
    for (const Event& event : outputEvents_.events) {
        const auto report = [&](int status, const auto& note) {
            onMIDIOutput(
                {{uint8_t(status | note.channel), uint8_t(note.pitch), uint8_t(std::lround(note.velocity * 127))},
                 event.offset});
        };
        if (onMIDIOutput && event.type == Event::Type::NoteOn)
            report(0x90, event.noteOn);
        else if (onMIDIOutput && event.type == Event::Type::NoteOff)
            report(0x80, event.noteOff);
    }
    outputEvents_.events.clear();
}

void YHostedVst3Plugin::ProcessBlock(float** inputs, float** sideChain, float** outputs, int frames,
                                     std::span<const YHostMIDIEvent> midi) {
    const std::scoped_lock lock(processMutex_);
    // Clears `changes_` first, so it must come before `AddMIDI`, which adds controllers to them.
    TakePendingChanges();
    inputEvents_.events.clear();
    for (const YHostMIDIEvent& message : midi)
        AddMIDI(message);

    ProcessContext context{.state = kPositionValid | kTempoValid | kBarValid | kCycleValid | kSignatureValid |
                                    (transport.playing ? kPlaying : 0u) |
                                    (transport.cycleEnd > transport.cycleStart ? kCycleActive : 0u),
                           .sampleRate = setup_.sampleRate,
                           .position = transport.position,
                           .barStart = transport.GetBarStart(),
                           .cycleStart = transport.cycleStart,
                           .cycleEnd = transport.cycleEnd,
                           .tempo = transport.tempo,
                           .numerator = transport.numerator,
                           .denominator = transport.denominator};
    // Both entries are always filled, but `inputCount` tells the plug-in how many to read. The 0
    // marks no channel as silent.
    BusBuffers inputBusses[] = {{setup_.channels, 0, inputs}, {setup_.channels, 0, sideChain}};
    BusBuffers outputBus{setup_.channels, 0, outputs};
    ProcessData data{.frames = frames,
                     .inputCount = inputBusCount_,
                     .outputCount = 1,
                     .inputs = inputBusses,
                     .outputs = &outputBus,
                     .inputChanges = &changes_,
                     .inputEvents = &inputEvents_,
                     .outputEvents = &outputEvents_,
                     .context = &context};
    processor_->process(data);
    ReportMIDIOutput();
}
