/*
 * Holds what hosted plug-ins share whether loaded through VST 2 or VST 3: the life of the editor
 * window, the search for parameters and the feeding of sound. Render cuts a sound into blocks, and
 * Process passes each to ProcessBlock with a side chain and the waiting MIDI, then advances the
 * transport. Prepare must succeed before either runs, since both depend on the setup it stores.
 */
#include "tools/yhost/YHostedPlugin.h"

#include "tools/yhost/YHostWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

double YHostTransport::GetBarStart() const {
    // In quarter notes: a bar of 6/8 lasts 3, so position 7.5 lies in the bar that starts at 6.
    const double bar = 4.0 * numerator / denominator;
    return std::floor(position / bar) * bar;
}

std::unique_ptr<YHostedPlugin> YHostedPlugin::Load(const std::string& path, YHostInterface kind, YHostSetup setup) {
    auto plugin = kind == YHostInterface::VST2 ? LoadVst2Plugin(path) : LoadVst3Plugin(path);
    if (!plugin->Prepare(setup))
        throw std::runtime_error(path + ": cannot process " + std::to_string(setup.channels) + " channels");
    return plugin;
}

YHostedPlugin::YHostedPlugin() = default;

YHostedPlugin::~YHostedPlugin() = default;

YHostWindow& YHostedPlugin::OpenEditor(bool framed) {
    editorFramed_ = framed;
    try {
        if (!editorWindow_)
            AttachEditor();
    } catch (...) {
        // AttachEditor may fail after the window was made, so the editor is detached before the
        // window is destroyed.
        DetachEditor();
        editorWindow_.reset();
        throw;
    }
    return *editorWindow_;
}

YHostWindow& YHostedPlugin::CreateEditorWindow(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error(GetName() + " has no editor to show; is there a display?");
    return *(editorWindow_ = YHostWindow::Create(GetName(), {width, height}, editorFramed_));
}

void YHostedPlugin::IdleEditor() {
    if (editorWindow_)
        editorWindow_->ProcessMessages();
    // Asked again, since a message may have closed the editor.
    if (editorWindow_)
        PumpEditor();
}

void YHostedPlugin::CloseEditor() {
    if (editorWindow_)
        DetachEditor();
    editorWindow_.reset();
}

bool YHostedPlugin::Prepare(YHostSetup setup) {
    if (setup.channels < 1 || setup.channels > kMostChannels)
        return false;
    setup_ = setup;
    return Restart();
}

int YHostedPlugin::FindParameter(const std::string& name) {
    // The full name is tried on all parameters before its first 24 characters, so an exact match
    // wins.
    for (const std::string& wanted : {name, name.substr(0, 24)})
        for (int index = 0; index < GetParameterCount(); ++index)
            if (GetParameterName(index) == wanted)
                return index;
    throw std::runtime_error(GetName() + " has no parameter \"" + name + "\"");
}

void YHostedPlugin::Process(float** inputs, float** outputs, int frames, float** sideChain) {
    // Grown before GetSilence is called, as resizing may move the storage.
    if (const size_t length = std::max(frames, setup_.blockSize); silence_.size() < length) {
        silence_.resize(length);
        scratch_.resize(length);
    }
    std::array<float*, kMostChannels> silentChannels;
    silentChannels.fill(GetSilence());
    ProcessBlock(inputs, sideChain ? sideChain : silentChannels.data(), outputs, frames, midiInput_);
    midiInput_.clear();
    // 24000 frames at 48 kHz and tempo 120 make one quarter note.
    if (transport.playing)
        transport.position += frames * transport.tempo / (60 * setup_.sampleRate);
}

YChannels YHostedPlugin::Render(const YChannels& sound) {
    const int rows = int(sound.size()), length = int(sound.at(0).size()), channels = setup_.channels;
    YChannels source(2 * channels), result(channels, std::vector<float>(length));
    // Missing rows repeat the last: a mono sound fills both channels of a stereo plug-in, and
    // three rows become 0, 1, 2, 2, the latter two as side chain.
    for (int row = 0; row < (rows > channels ? 2 * channels : channels); ++row)
        source[row] = sound[std::min(row, rows - 1)];

    for (int start = 0; start < length; start += setup_.blockSize) {
        std::array<float*, kMostChannels> inputs{}, sideChain{}, outputs{};
        for (int channel = 0; channel < channels; ++channel) {
            inputs[channel] = &source[channel][start];
            outputs[channel] = &result[channel][start];
            if (rows > channels)
                sideChain[channel] = &source[channels + channel][start];
        }
        Process(inputs.data(), outputs.data(), std::min(setup_.blockSize, length - start),
                rows > channels ? sideChain.data() : nullptr);
    }
    return result;
}
