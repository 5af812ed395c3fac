/*
 * Plays the host for a plug-in behind the VST 2 adapter. Calls go in through the effect's
 * dispatch, setParameter and processReplacing entries, and the plug-in's questions come back
 * through the static Host callback, which finds its rig in hostData. The constructor brings the
 * effect to the active state and the destructor takes it down in reverse, closing the editor
 * first. Screen, timers and pictures go through the desktop member, whose time moves only when it
 * is advanced.
 */
#include "editors/modulation/tests/support/PluginEditorRig.h"

#include "base/module/YModule.h"
#include "editors/shell/YEditorModule.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "platform/YClock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <thread>

namespace YTest {

namespace {

// Runs while the desktop member is initialized, which comes before effect_, so the module is fresh
// and the editor support is set by the time the effect is created.
std::shared_ptr<YStyle> MakeStyle(const YProductDescriptor& product, double size) {
    YDeleteModuleInstance();
    YEditorSupport::Set(&YEditorModule::kSupport);
    return BuiltInStyle(product.style.name, size, product.style.mainColors);
}

} // namespace

PluginEditorRig::PluginEditorRig(const YProductDescriptor& product, double size, double sampleRate, int blockLength)
    : desktop(MakeStyle(product, size)), effect_(Vst2::YAudioPluginVSTAdapter::Create(product, Host)), size_(size),
      sampleRate_(sampleRate), blockLength_(blockLength) {
    // Requests that arrive during Create find no rig, because hostData is set only here; Host
    // copes with that.
    effect_->hostData = this;
    // Each request has its own slot for its argument: the sample rate travels in the last,
    // floating-point one, block size and activity in the integer value. Rate and block size are
    // set before the effect is switched on.
    effect_->dispatch(effect_, Vst2::Request::SetSampleRate, 0, 0, nullptr, float(sampleRate));
    effect_->dispatch(effect_, Vst2::Request::SetBlockSize, 0, blockLength, nullptr, 0);
    effect_->dispatch(effect_, Vst2::Request::SetActive, 0, 1, nullptr, 0);
}

PluginEditorRig::~PluginEditorRig() {
    Close();
    effect_->dispatch(effect_, Vst2::Request::SetActive, 0, 0, nullptr, 0);
    effect_->dispatch(effect_, Vst2::Request::Close, 0, 0, nullptr, 0);
    YEditorSupport::Set(nullptr);
}

YTavolinAudioEffectPlugin& PluginEditorRig::Plugin() const {
    return static_cast<Vst2::YAudioPluginVSTAdapter*>(effect_->object)->GetPlugin();
}

YEditorWindow& PluginEditorRig::Open() {
    // The pointer argument is where a host passes its parent window; the rig's own address stands
    // in for it, as the screen is imaginary.
    if (!effect_->dispatch(effect_, Vst2::Request::OpenEditor, 0, 0, this, 0))
        throw std::runtime_error("the editor did not open");
    // The adapter returns no window, so it is looked up among the open ones; with several editor
    // windows the last in the list wins.
    for (YControl* window : YControl::GetWindows())
        if (auto* editor = dynamic_cast<YEditorWindow*>(window))
            window_ = editor;
    desktop.Advance(60);
    return *window_;
}

void PluginEditorRig::Close() {
    // Clearing the pointer first makes a second call harmless, such as the one from the destructor
    // after a test closed the editor itself.
    if (std::exchange(window_, nullptr))
        effect_->dispatch(effect_, Vst2::Request::CloseEditor, 0, 0, nullptr, 0);
}

std::vector<float> PluginEditorRig::Process(const std::vector<float>& input) {
    // Each channel gets its own copy of the input and its own output. The whole input goes in as
    // one block, whatever its length, so callers keep to the rig's block length.
    std::vector<float> left = input, right = input, outLeft(input.size()), outRight(input.size());
    float* inputs[] = {left.data(), right.data()};
    float* outputs[] = {outLeft.data(), outRight.data()};
    effect_->processReplacing(effect_, inputs, outputs, int32_t(input.size()));
    return outLeft;
}

std::vector<float> PluginEditorRig::ProcessSine(double frequency, double amplitude, double seconds) {
    std::vector<float> block(static_cast<size_t>(blockLength_)), output;
    // Whole blocks are played, so the time is rounded up: at 48000 Hz and 512 samples a block
    // lasts about 10.7 ms, and 0.1 seconds take 10 blocks.
    for (double time = 0; time < seconds; time += blockLength_ / sampleRate_) {
        for (float& sample : block) {
            sample = float(amplitude * std::sin(2 * std::numbers::pi * phase_));
            // The phase counts in turns, is wrapped below 1 and outlives the call, so the next
            // call carries on the wave without a jump.
            phase_ = std::fmod(phase_ + frequency / sampleRate_, 1.0);
        }
        output = Process(block);
    }
    return output;
}

void PluginEditorRig::SendNote(int note, bool on, int velocity) {
    Vst2::MIDIEvent event;
    // The status bytes are note-on and note-off for the first MIDI channel.
    event.bytes[0] = uint8_t(on ? 0x90 : 0x80);
    event.bytes[1] = uint8_t(note);
    event.bytes[2] = uint8_t(velocity);
    Vst2::EventList<1> list{.count = 1, .events = {&event}};
    effect_->dispatch(effect_, Vst2::Request::ProcessEvents, 0, 0, &list, 0);
    // Notes reach the effect with the next block.
    Process(std::vector<float>(size_t(blockLength_)));
}

std::vector<uint8_t> PluginEditorRig::SaveState() {
    void* data = nullptr;
    const intptr_t size = effect_->dispatch(effect_, Vst2::Request::GetChunk, 0, 0, &data, 0);
    // The chunk's memory is the plug-in's, so the bytes are copied out at once. A failed or empty
    // answer gives an empty vector.
    const auto* bytes = static_cast<const uint8_t*>(data);
    return size > 0 && bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>();
}

void PluginEditorRig::LoadState(const std::vector<uint8_t>& state) {
    // The request takes a pointer to mutable data, so it gets a copy.
    std::vector<uint8_t> copy = state;
    effect_->dispatch(effect_, Vst2::Request::SetChunk, 0, intptr_t(copy.size()), copy.data(), 0);
}

void PluginEditorRig::PlayAndAutomateWhileOpening(int rounds) {
    const std::vector<uint8_t> state = SaveState();
    std::atomic<bool> done = false;
    std::thread host([&] {
        for (int block = 0; !done; ++block) {
            // This duration is exactly one block, so parameters move between blocks.
            ProcessSine(440, 0.7, double(blockLength_) / sampleRate_);
            // Walks through the parameters in turn, with positions from 0 to 1 in steps of 0.1.
            // Block 13, for instance, sends 0.2.
            SetParameter(block % effect_->parameterCount, double(block % 11) / 10);
            if (block % 25 == 0)
                LoadState(state);
        }
    });
    for (int round = 0; round < rounds; ++round) {
        Open();
        Advance(200);
        Close();
    }
    done = true;
    host.join();
}

void PluginEditorRig::SetParameter(int index, double position) {
    effect_->setParameter(effect_, index, float(position));
}

void PluginEditorRig::Play(double tempo) {
    transport = {.sampleRate = sampleRate_,
                 .tempo = tempo,
                 .numerator = 4,
                 .denominator = 4,
                 .flags = Vst2::kPlaying | Vst2::kPositionValid | Vst2::kTempoValid | Vst2::kBarValid};
}

int PluginEditorRig::FindParameter(const char* name) const {
    for (int index = 0; index < effect_->parameterCount; ++index) {
        char text[256] = {};
        // The buffer starts zeroed, so a parameter that writes no name compares as empty. Names
        // must match in full, and the first match wins.
        effect_->dispatch(effect_, Vst2::Request::GetParameterName, index, 0, text, 0);
        if (std::string_view(text) == name)
            return index;
    }
    throw std::runtime_error(std::string("no parameter ") + name);
}

void PluginEditorRig::SavePicture(const YString& path) {
    desktop.Advance(60);
    desktop.Screenshot(*window_).SavePNG(path);
}

void PluginEditorRig::OfferPicture(const std::string& name) {
    // A size of 1.5 gives a name ending in "-150.png". Without the variable nothing is drawn or
    // saved.
    if (const char* folder = std::getenv("TAVOLIN_EDITOR_PICTURES"))
        SavePicture(YString(folder) + "/" + name + "-" + YString::FromInteger(int(std::lround(size_ * 100))) + ".png");
}

double PluginEditorRig::MeasureEditorLoad(double seconds, const std::function<void()>& play) {
    constexpr int kStepMilliseconds = 10;
    double busy = 0;
    for (int elapsed = 0; elapsed < seconds * 1000; elapsed += kStepMilliseconds) {
        play();
        // The clock is read after play, so the audio's work is not counted. Over 2 seconds, 200
        // steps that take 40 ms together give 0.02.
        const double start = YClock::GetWorkMicroseconds() * 1e-6;
        desktop.Advance(kStepMilliseconds);
        busy += YClock::GetWorkMicroseconds() * 1e-6 - start;
    }
    return busy / seconds;
}

intptr_t PluginEditorRig::Host(Vst2::Effect* effect, Vst2::HostRequest request, int32_t index, intptr_t, void*, float) {
    // The version is answered before the rig is looked up, so it works without an effect or
    // hostData. This request and the one for the transport return early and do not reach
    // onHostRequest.
    if (request == Vst2::HostRequest::GetVersion)
        return Vst2::kInterfaceVersion;
    if (auto* rig = effect ? static_cast<PluginEditorRig*>(effect->hostData) : nullptr) {
        if (request == Vst2::HostRequest::GetTransport)
            return rig->transport.tempo > 0 ? reinterpret_cast<intptr_t>(&rig->transport) : 0;
        rig->automations += request == Vst2::HostRequest::Automate;
        if (rig->onHostRequest)
            rig->onHostRequest(request, index);
    }
    return request == Vst2::HostRequest::ResizeEditor ? 1 : 0;
}

} // namespace YTest
