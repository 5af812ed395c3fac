/*
 * Scales each channel by a gain that follows the LFO. Process takes one depth ramp for the block,
 * RunLFO splits the block into chunks, and for each chunk and channel the LFO's values are
 * generated into a buffer and applied to the input.
 */
#include "plugins/YTremolo/YTremoloAudioEffectPlugin.h"

#include "base/xml/YStoreContext.h"
#include "modulation-effects/ModulationKernels.h"
#include "modulation-effects/YModulationParameters.h"

namespace {

using namespace YParameters;

// The order must match the enum in the class: depth is 0 and invert 3, and kSync is 4, the first
// of the four host sync entries.
constexpr YParameterSpec kParameters[] = {
    {.id = "depth",
     .name = "Depth",
     .range = Continuous(0, 1, 0.4),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .columns = {0, 3, 3},
     .help =
         "<name>Depth</name> defines how powerful the effect is, thus this is the ratio between dry and wet signals."},
    LFORate(4),
    PhaseDifference(0),
    {.id = "invert",
     .name = "Invert tremolo phase",
     .range = Switch(false),
     .flags = NoUpdate,
     .help = "<name>Invert tremolo phase</name> inverts the resulting shape."},
    YAudioPluginHostSync::kGroup,
    YAudioPluginHostSync::kLength,
    YAudioPluginHostSync::kType,
    YAudioPluginHostSync::kPhase,
};

} // namespace

YTremoloAudioEffectPlugin::YTremoloAudioEffectPlugin() : YModulationPluginBase(kParameters, kRate, kSync) {}

// A state without the marker gets invert switched on; one that has it keeps its own setting.
void YTremoloAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    YModulationPluginBase::StoreCustom(context);
    // Versions without this marker were always inverted.
    if (bool marker = true; !context.Store("noinvert", marker))
        Parameter(kInvert).Set(true);
}

void YTremoloAudioEffectPlugin::Process(const YTransport& transport, const float* const* inputs, float* const* outputs,
                                        int count) {
    // Inversion negates start and step alike: a ramp from 0.4 rising by 0.001 a sample becomes one
    // from -0.401 falling by 0.001.
    YRamp depth = Parameter(kDepth).StartRamp(count);
    // Inverted, a change of depth starts one sample sooner.
    if (Parameter(kInvert).IsOn())
        depth = {-depth.At(1), -depth.step, depth.moving};

    RunLFO(transport, count, [&](YChunk chunk) {
        YChunk::Buffer lfo;
        for (int c = 0; c < ChannelCount(); ++c) {
            // Channel 0 has no offset, and each further channel is shifted by one more phase
            // difference.
            GenerateLFOBlock(lfo.data(), chunk, c, c * Value(kPhaseDifference));
            ApplyTremolo(outputs[c] + chunk.start, inputs[c] + chunk.start, lfo.data(), chunk.Slice(depth),
                         chunk.length);
        }
    });
}
