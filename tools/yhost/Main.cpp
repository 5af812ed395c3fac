/*
 * Loads a plug-in library named on the command line and puts it to work. ParseOptions turns the
 * arguments into Options, and Run carries them out in a fixed order: load the sound and the
 * plug-in, restore a state, apply settings, print the list, show the editor, render to a file,
 * save the state. Each step thus sees what the earlier ones did to the plug-in. Failures are
 * thrown up to main, which prints the message and returns 1.
 */
#include "base/files/YFile.h"
#include "dsp/audiofiles/YAudioData.h"
#include "tools/yhost/YHostWindow.h"
#include "tools/yhost/YHostedPlugin.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

constexpr char kUsage[] = R"(Usage: yhost PLUGIN [OPTION...]
Loads a plug-in library as a workstation would: through VST 3 when its name ends in .vst3, otherwise through VST 2.

  --list               print the parameters: index, name, position and read-out
  --state FILE         load a saved state
  --set NAME=POSITION  then move a parameter, given by name or index, to a position from 0 to 1; may be repeated
  --editor             show the editor until its window is closed; the plug-in hears the sound meanwhile, you do not
  --screenshot FILE    save a picture of the editor as PNG, after a second or, with --editor, as it closes
  --output FILE.wav    render a sound, less the plug-in's latency, to a file of 32-bit floats
  --input FILE         the sound: WAV, AIFF, FLAC or MP3; by default a five-second sweep at 48 kHz
  --block FRAMES       the block length, 512 by default
  --save-state FILE    save the state at the end
  --vst2, --vst3       choose the interface
  --help               print this
)";

struct Options {
    std::string plugin, state, input, output, savedState, screenshot;
    std::vector<std::string> settings;
    std::optional<YHostInterface> kind;
    int blockSize = 512;
    bool list = false, editor = false, help = false;
};

// Takes the whole text or nothing: "12x" and " 12" are refused, as is a number outside the range.
// "nan" can be read as a floating number but fails both comparisons.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number lowest, Number highest) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end() && number >= lowest && number <= highest)
        return number;
    return std::nullopt;
}

Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // Moves i on to the value, so the loop does not see it as an option of its own; it may
        // therefore begin with a dash.
        const auto value = [&] {
            if (++i == arguments.size())
                throw std::runtime_error(argument + " needs a value");
            return std::string(arguments[i]);
        };
        if (argument == "--help")
            options.help = true;
        else if (argument == "--list")
            options.list = true;
        else if (argument == "--editor")
            options.editor = true;
        else if (argument == "--screenshot")
            options.screenshot = value();
        else if (argument == "--state")
            options.state = value();
        else if (argument == "--set")
            options.settings.push_back(value());
        else if (argument == "--input")
            options.input = value();
        else if (argument == "--output")
            options.output = value();
        else if (argument == "--save-state")
            options.savedState = value();
        else if (argument == "--block")
            options.blockSize = ParseNumber(value(), 1, 1 << 20).value_or(0);
        else if (argument == "--vst2" || argument == "--vst3")
            options.kind = argument == "--vst2" ? YHostInterface::VST2 : YHostInterface::VST3;
        else if (argument.starts_with("-") || !options.plugin.empty())
            throw std::runtime_error("unexpected argument " + argument + "; see --help");
        else
            options.plugin = argument;
    }
    if (options.plugin.empty() && !options.help)
        throw std::runtime_error("no plug-in given; see --help");
    // 0 stands for whatever ParseNumber refused: no number, below 1 or above 1048576.
    if (options.blockSize == 0)
        throw std::runtime_error("--block needs a positive number of frames");
    return options;
}

// One row of samples for each channel. Others take the length from the first row, so there must be
// one, and all must be equally long.
struct Sound {
    double sampleRate = 48000;
    YChannels channels;
};

/// From 20 Hz to 20 kHz, at equal time for each octave.
Sound MakeSweep() {
    Sound sound;
    std::vector<float> samples(size_t(5 * sound.sampleRate));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = float(0.25 * std::sin(phase));
        // Adding up the phase keeps the wave free of jumps while the frequency rises: 20 Hz at the
        // start, 20 * sqrt(1000), about 632 Hz, halfway, and close to 20 kHz at the end.
        phase += 2 * std::numbers::pi * 20 * std::pow(1000.0, double(i) / double(samples.size())) / sound.sampleRate;
    }
    sound.channels.assign(2, samples);
    return sound;
}

Sound ReadSound(const std::string& path) {
    YAudioData data;
    data.LoadFile(path);
    Sound sound{data.sampleRate};
    for (int channel = 0; channel < data.GetChannelCount(); ++channel)
        sound.channels.emplace_back(data.GetChannel(channel).begin(), data.GetChannel(channel).end());
    return sound;
}

void WriteSound(const std::string& path, const Sound& sound) {
    const auto channels = uint32_t(sound.channels.size()), frames = uint32_t(sound.channels[0].size());
    const uint32_t frameSize = 4 * channels, rate = uint32_t(sound.sampleRate);
    std::vector<uint8_t> bytes;
    // Appends each field's bytes as they lie in memory, so the argument's type sets the width: a
    // char one byte, a uint16_t two, an int, uint32_t or float four. WAV is little-endian, so the
    // machine must be too.
    const auto put = [&]<class... Fields>(Fields... fields) {
        (bytes.insert(bytes.end(), reinterpret_cast<uint8_t*>(&fields), reinterpret_cast<uint8_t*>(&fields + 1)), ...);
    };
    constexpr uint16_t kFloatFormat = 3;
    // The size counts what follows it: 4 bytes for WAVE, 8 + 18 for the format chunk and 8 for the
    // data header make 38, then come the samples.
    put('R', 'I', 'F', 'F', 38 + frames * frameSize, 'W', 'A', 'V', 'E');
    put('f', 'm', 't', ' ', 18, kFloatFormat, uint16_t(channels), rate, rate * frameSize, uint16_t(frameSize),
        uint16_t(32), uint16_t(0));
    put('d', 'a', 't', 'a', frames * frameSize);
    for (uint32_t frame = 0; frame < frames; ++frame)
        for (const auto& channel : sound.channels)
            put(channel[frame]);
    YFile::Save(path, bytes);
}

void ApplySetting(YHostedPlugin& plugin, const std::string& setting) {
    // The last equals sign divides, so a name may contain others: "A=B=0.5" sets "A=B". With none,
    // npos + 1 wraps to 0 and the whole text is parsed before the check below refuses it.
    const size_t equals = setting.rfind('=');
    const auto position = ParseNumber(std::string_view(setting).substr(equals + 1), 0.0, 1.0);
    if (equals == std::string::npos || !position)
        throw std::runtime_error("--set " + setting + ": expected NAME=POSITION, with a position from 0 to 1");
    const std::string name = setting.substr(0, equals);
    // A whole number in range is an index even if a parameter has that name; anything else is
    // looked up as a name.
    const auto index = ParseNumber(name, 0, plugin.GetParameterCount() - 1);
    plugin.SetParameter(index ? *index : plugin.FindParameter(name), *position);
}

void Render(YHostedPlugin& plugin, Sound& sound) {
    // Starting again takes the settings at once, where a running plug-in would glide to them.
    plugin.Prepare(plugin.GetSetup());
    // The last frames come out late by the latency, so the sound is lengthened by that much and as
    // much is cut off the front afterwards: 1000 frames with a latency of 64 render as 1064 and
    // end as 1000 again.
    const int latency = plugin.GetLatency();
    for (auto& channel : sound.channels)
        channel.resize(channel.size() + latency);
    sound.channels = plugin.Render(sound.channels);
    for (auto& channel : sound.channels)
        channel.erase(channel.begin(), channel.begin() + latency);
}

/// Plays the sound through the plug-in in a loop, at its true speed, so that the editor has something to show.
void ShowEditor(YHostedPlugin& plugin, const Sound& sound, const Options& options) {
    using namespace std::chrono;
    constexpr milliseconds kPeriod(16);
    const size_t length = sound.channels[0].size();
    // One period of sound and a frame more, 769 frames at 48 kHz, so that played moves on even at
    // a tiny rate.
    YChannels piece(sound.channels.size(), std::vector<float>(size_t(sound.sampleRate * 0.001 * kPeriod.count()) + 1));

    const YHostWindow& window = plugin.OpenEditor(options.editor);
    const auto start = steady_clock::now();
    // Without --editor this lasts for one second of sound. The inner loop advances played and
    // wraps round the sound by the remainder; an empty sound leaves the piece silent.
    for (size_t played = 0; options.editor ? !window.closeRequested : played < sound.sampleRate;) {
        for (size_t frame = 0; frame < piece[0].size(); ++frame, ++played)
            for (size_t channel = 0; channel < piece.size() && length > 0; ++channel)
                piece[channel][frame] = sound.channels[channel][played % length];
        plugin.Render(piece);
        plugin.IdleEditor();
        // Timed from the start and not from the last pass, so delays do not add up.
        std::this_thread::sleep_until(start + duration<double>(double(played) / sound.sampleRate));
    }
    // Must come before CloseEditor, which destroys the window referred to here.
    if (!options.screenshot.empty()) {
        window.Screenshot().SavePNG(options.screenshot);
        std::printf("Wrote %s\n", options.screenshot.c_str());
    }
    plugin.CloseEditor();
    // Process moves the position on while playing, so this lets a later render start afresh.
    plugin.transport = {};
}

void Run(const Options& options) {
    Sound sound = options.input.empty() ? MakeSweep() : ReadSound(options.input);
    const bool isBundle = options.plugin.ends_with(".vst3") || options.plugin.ends_with(".vst3/");
    const auto plugin = YHostedPlugin::Load(
        options.plugin, options.kind.value_or(isBundle ? YHostInterface::VST3 : YHostInterface::VST2),
        {sound.sampleRate, options.blockSize, int(sound.channels.size())});

    if (!options.state.empty() && !plugin->LoadState(YFile::Load(options.state)))
        throw std::runtime_error(options.state + ": not a state that " + plugin->GetName() + " can load");
    // After the state, which could otherwise overwrite them.
    for (const std::string& setting : options.settings)
        ApplySetting(*plugin, setting);
    std::printf("%s: %d parameters\n", plugin->GetName().c_str(), plugin->GetParameterCount());
    for (int index = 0; options.list && index < plugin->GetParameterCount(); ++index)
        std::printf("%4d  %-44s %.4f  %s\n", index, plugin->GetParameterName(index).c_str(),
                    plugin->GetParameter(index), plugin->GetParameterText(index).c_str());
    if (options.editor || !options.screenshot.empty())
        ShowEditor(*plugin, sound, options);
    if (!options.output.empty()) {
        Render(*plugin, sound);
        WriteSound(options.output, sound);
        std::printf("Wrote %s\n", options.output.c_str());
    }
    if (!options.savedState.empty())
        YFile::Save(options.savedState, plugin->SaveState());
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = ParseOptions({argv + 1, argv + argc});
        if (options.help)
            std::fputs(kUsage, stdout);
        else
            Run(options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "yhost: %s\n", error.what());
        return 1;
    }
}
