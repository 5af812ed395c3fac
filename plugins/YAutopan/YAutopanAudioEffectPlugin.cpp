/*
 * Pans a stereo signal with an LFO. For each block, Process takes a ramp of the depth and one edge
 * gain from the pan law, then RunLFO hands out chunks for which the oscillator's values are
 * generated and given to Pan. The modulation base supplies the oscillator and host
 * synchronisation, and finds their parameters by the indices passed to the constructor. Loading
 * also accepts the pan law in its former scale.
 */
#include "plugins/YAutopan/YAutopanAudioEffectPlugin.h"

#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LevelScales.h"
#include "modulation-effects/YModulationParameters.h"

namespace {

using namespace YParameters;

/// The law, in decibels, of adding one channel to the other with no compensation.
constexpr double kPlainSum = 6;

// The order must match the enumeration in the class: depth, rate, pan law, then the
// synchronisation group at kSync with its three parameters behind it.
constexpr YParameterSpec kParameters[] = {
    {.id = "depth",
     .name = "Depth",
     .range = Continuous(0, 1, 0.4),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .columns = {0, 3, 3},
     .help = "<name>Depth</name> determines how powerful the effect is, thus this is the ratio between dry and wet "
             "signals."},
    LFORate(4),
    {.id = "panlaw2",
     .name = "Pan law",
     .range = Continuous(-12, 12, kPlainSum),
     .format = kDecibelFormat,
     .flags = NoUpdate | Interpolated,
     .help = "<name>Pan law</name> defines how the panner compensates loss of gain when the signal is panned. 0dB "
             "means no compensation. 6dB means 0dB in center and 6dB in extreme left or extreme right."},
    YAudioPluginHostSync::kGroup,
    YAudioPluginHostSync::kLength,
    YAudioPluginHostSync::kType,
    YAudioPluginHostSync::kPhase,
};

/// The position, depth * lfo, runs from -1 (left) to 1. The gain runs from 1 in the centre to `edgeGain`.
void Pan(float* __restrict outLeft, float* __restrict outRight, const float* left, const float* right, const float* lfo,
         YChunkRamp depth, float edgeGain, int count) {
    // With position 0.4, the right output gains 0.4 of the left sample and the left keeps 0.6 of
    // it. With -0.4, movedRight is -0.4 of the right sample, so the subtraction adds it to the
    // left and the right keeps 0.6.
    for (int i = 0; i < count; ++i) {
        const float position = depth[i] * lfo[i], gain = 1 + (edgeGain - 1) * std::abs(position);
        const float leftSample = left[i], rightSample = right[i];
        const float movedRight = position * (position < 0 ? rightSample : leftSample);
        outLeft[i] = gain * (leftSample - movedRight);
        outRight[i] = gain * (rightSample + movedRight);
    }
}

} // namespace

YAutopanAudioEffectPlugin::YAutopanAudioEffectPlugin() : YModulationPluginBase(kParameters, kRate, kSync) {}

// IsLoading is tested first, so the old key is read but never written. An old law of 0 becomes 6,
// which gives an edge gain of 1.
void YAutopanAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    YModulationPluginBase::StoreCustom(context);
    // Older versions counted the law from the plain sum.
    if (double law = 0; context.IsLoading() && context.Store("parameterpanlaw", law))
        Parameter(kPanLaw).Set(law + kPlainSum);
}

void YAutopanAudioEffectPlugin::Process(const YTransport& transport, const float* const* inputs, float* const* outputs,
                                        int count) {
    // One channel has no partner to move into, so the oscillator is not run and the input is
    // copied.
    if (ChannelCount() < 2) {
        BeginBlock(transport);
        return CopyInputToOutput(inputs, outputs, count);
    }

    const YRamp depth = Parameter(kDepth).StartRamp(count);
    // A law of 6 gives a gain of 1 at the edges, 0 gives about 0.5 and 12 about 2. The value is
    // fixed for the block, while the depth may ramp.
    const auto edgeGain = float(DecibelsToGain(Value(kPanLaw) - kPlainSum));
    RunLFO(transport, count, [&](YChunk chunk) {
        YChunk::Buffer lfo;
        GenerateLFOBlock(lfo.data(), chunk, 0, 0);
        Pan(outputs[0] + chunk.start, outputs[1] + chunk.start, inputs[0] + chunk.start, inputs[1] + chunk.start,
            lfo.data(), chunk.Slice(depth), edgeGain, chunk.length);
    });
    for (int c = 2; c < ChannelCount(); ++c)
        CopyFloats(outputs[c], inputs[c], count);
}
