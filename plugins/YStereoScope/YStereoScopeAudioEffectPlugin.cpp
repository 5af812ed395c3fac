/*
 * Passes the input on, or replaces its first two channels with one chosen signal, and feeds the
 * meters on the way to the output gain. The scope and the mid/side meter see the input, whereas
 * the peak and loudness meters see the chosen signal before the gain. The meters may be absent, so
 * both processing methods fetch the pointer once per call and test it before use.
 */
#include "plugins/YStereoScope/YStereoScopeAudioEffectPlugin.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/StereoKernels.h"

#include <algorithm>

namespace {

using namespace YParameters;
using PlaybackMode = YStereoScopeAudioEffectPlugin::Mode;

// In the order of the Mode enum, since the parameter's value is read back as a Mode.
constexpr const char* kModeNames[] = {"Default", "Left", "Right", "Mid", "Side"};

constexpr YParameterSpec kParameters[] = {
    {.id = "Mode",
     .range = Enumeration(kModeNames, 0),
     .flags = NoUpdate | NotRandomized | Selector,
     .help = "<name>Playback mode</name> controls the output signal type. By default the output is intact in "
             "<value>Default</value> mode, however you may want to listen to separate channels or mid/side "
             "representation.",
     .title = "Playback mode"},
    {.id = "GainOut",
     .name = "Output gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .flags = NoUpdate | NotRandomized | OutputLevel,
     .help = "<name>Output gain</name> defines input gain. Note that it is applied after the meters, so a change won't "
             "affect them."},
};

// Mid and side are half the sum and half the difference: left 0.8 and right 0.2 give 0.5 and 0.3.
// Default must be handled by the caller, as it would come out as side here.
void SelectSignal(PlaybackMode mode, const float* left, const float* right, float* output, int count) {
    if (mode == PlaybackMode::Left || mode == PlaybackMode::Right)
        CopyFloats(output, mode == PlaybackMode::Left ? left : right, count);
    else
        WeightedSumFloats(output, left, 0.5f, right, mode == PlaybackMode::Mid ? 0.5f : -0.5f, count);
}

} // namespace

void YStereoScopeAudioEffectPlugin::Meters::Prepare(double sampleRate, int channelCount) {
    midSide.SetRate(sampleRate);
    midSide.ResetBallistics();
    peaks.Prepare(sampleRate);
    loudness.Prepare(sampleRate, channelCount);
}

void YStereoScopeAudioEffectPlugin::Meters::MeasureInput(const float* left, const float* right, int count) {
    scope.Feed(std::array{left, right}.data(), count);

    // Fixed buffers on the stack spare the audio thread an allocation whatever the block size. A
    // block of 1200 frames goes through as 512, 512 and 176.
    constexpr int kChunkLength = 512;
    float mid[kChunkLength], side[kChunkLength];
    for (int done = 0; done < count; done += kChunkLength) {
        const int length = std::min(count - done, kChunkLength);
        EncodeMidSide(mid, side, left + done, right + done, length);
        midSide.AddBlock(0, mid, length);
        midSide.AddBlock(1, side, length);
    }
}

YStereoScopeAudioEffectPlugin::YStereoScopeAudioEffectPlugin() : YAudioEffectPlugin(kParameters) {}

void YStereoScopeAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                            int count) {
    // A single channel stands in for both sides, so the index becomes 0; mid then equals the input
    // and side is zero.
    const int second = std::min(1, ChannelCount() - 1);
    // Copies all channels first, so that those after the second pass through unchanged in every
    // mode.
    CopyInputToOutput(inputs, outputs, count);
    if (const auto mode = Parameter(kMode).As<Mode>(); mode != Mode::Default) {
        SelectSignal(mode, inputs[0], inputs[second], outputs[0], count);
        CopyFloats(outputs[second], outputs[0], count);
    }

    if (Meters* open = meters.Get(); open && BlockState().displaysActive) {
        open->MeasureInput(inputs[0], inputs[second], count);
        for (int c = 0; c < ChannelCount(); ++c) {
            open->peaks.ProcessBlock(c, outputs[c], count);
            open->loudness.ProcessBlock(c, outputs[c], count);
        }
    }
    ApplyGain(Parameter(kOutputGain), outputs, count);
}

void YStereoScopeAudioEffectPlugin::ProcessSilence(int count) {
    // Silence moves on only the meters of what is played. The scope and the mid/side meter get
    // nothing here, so the scope's picture does not fade meanwhile.
    if (Meters* open = meters.Get()) {
        for (int c = 0; c < ChannelCount(); ++c) {
            open->peaks.ProcessSilence(c, count);
            open->loudness.ProcessSilence(c, count);
        }
    }
}
