/*
 * Sweeps chains of all-pass stages with an LFO and mixes the result with the input. For each chunk
 * of a block, every channel gets its own LFO curve, which FrequencySweep turns in place into stage
 * frequencies; the chains then filter the channels in pairs, and the wet signal is saturated and
 * crossfaded with the dry one. Update prepares the feedback and the stage count that Process
 * relies on. The chains keep their state between blocks, until InitProcessing or ProcessSilence
 * clears them.
 */
#include "plugins/YPhaser/YPhaserAudioEffectPlugin.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LogarithmKernels.h"
#include "modulation-effects/ModulationKernels.h"
#include "modulation-effects/YModulationParameters.h"

namespace {

using namespace YParameters;

// The values are positions in kShapeModes, so both lists must keep the same order.
enum class ShapeMode { Linear, Squared, Logarithmic };
constexpr const char* kShapeModes[] = {"Linear", "Squared", "Logarithmic"};

// The rows stand in the order of the enum in the header, which is used to index them; kSync is the
// first of the four synchronisation rows. Dry/wet and the two frequencies are marked NoUpdate:
// Process reads them itself, and the Update below has no use for them.
constexpr YParameterSpec kParameters[] = {
    {.id = "Depth",
     .name = "Dry/wet",
     .range = Continuous(0, 1, 0.4),
     .readout = PercentTextCallback,
     .flags = NoUpdate | Bold,
     .columns = {0, 3, 3},
     .help = "<name>Dry/wet</name> defines how powerful the effect is, thus this is the ratio between dry and wet "
             "signals."},
    {.id = "MinFreq",
     .name = "Min frequency",
     .range = AudibleFrequency(400),
     .readout = LogFrequencyTextCallback,
     .flags = NoUpdate,
     .help = "<name>Min frequency</name> defines minimal phaser oscillator frequency."},
    {.id = "MaxFreq",
     .name = "Max frequency",
     .range = AudibleFrequency(2000),
     .readout = LogFrequencyTextCallback,
     .flags = NoUpdate,
     .help = "<name>Max frequency</name> defines maximal phaser oscillator frequency."},
    LFORate(2),
    {.id = "feedback",
     .name = "Feedback",
     .range = Continuous(0, 1, 0.7),
     .readout = SquareRootGainTextCallback,
     .help = "<name>Feedback</name> defines phase signal feedback."},
    {.id = "delays",
     .name = "Mode",
     .range = Integer(1, YAllPassChain::kMaxStages, 10),
     .help = "<name>Mode</name> defines number of phaser delays which changes the sound character."},
    PhaseDifference(0.5),
    {.id = "Saturation",
     .name = "Saturation",
     .range = Continuous(0, 1, 0),
     .readout = PercentTextCallback,
     .sourceKey = 57,
     .help = "<name>Saturation</name> controls amount of saturation applied on the phasing signal."},
    {.id = "ShapeMode",
     .name = "Shape mode",
     .range = Enumeration(kShapeModes, 0),
     .sourceKey = 509,
     .help = "<name>Shape mode</name> controls the sweep shape, thus how the phasing frequency changes. It is driven "
             "by the LFO shape."},
    {.id = "InvertFeedback",
     .name = "Invert feedback polarity",
     .range = Switch(false),
     .sourceKey = 57,
     .help = "<name>Invert feedback polarity</name> inverts the phase of the feedback signal."},
    YAudioPluginHostSync::kGroup,
    YAudioPluginHostSync::kLength,
    YAudioPluginHostSync::kType,
    YAudioPluginHostSync::kPhase,
};

/// Turns the LFO into the frequency of the stages, as a share of half the sample rate.
class FrequencySweep {
public:
    /// The ends are common logarithms of hertz.
    FrequencySweep(ShapeMode mode, double from, double to, double sampleRate)
        : mode_(mode), floor_(float(2 / sampleRate)) {
        // Adding the logarithm of 2 / sample rate divides by half the sample rate: at 48000 Hz,
        // 400 Hz becomes 400 / 24000, about 0.0167. The logarithmic mode keeps the logarithm, so
        // that the blend in ToFrequencies runs evenly in pitch.
        const auto onScale = [&](double logHertz) {
            const double logarithm = logHertz * std::numbers::ln10 + std::log(2 / sampleRate);
            return float(mode == ShapeMode::Logarithmic ? logarithm : std::exp(logarithm));
        };
        from_ = onScale(from);
        to_ = onScale(to);
    }

    // Overwrites the LFO, whose -1 stands for the first end and 1 for the second. Between 400 and
    // 2000 Hz, an LFO at 0 gives 1200 Hz when linear, 800 Hz when squared (a share of 0.25) and
    // about 894 Hz when logarithmic. The first end may be the higher one; the sweep then runs the
    // other way.
    void ToFrequencies(float* lfo, int count) const {
        const bool squared = mode_ == ShapeMode::Squared;
        for (int i = 0; i < count; ++i) {
            const float position = (lfo[i] + 1) / 2, share = squared ? position * position : position;
            lfo[i] = (1 - share) * from_ + share * to_;
        }
        // The exponential has to come before the clamp, whose limits are plain shares: 1 Hz at the
        // bottom and half the sample rate, squared over 2 hertz, at the top.
        if (mode_ == ShapeMode::Logarithmic)
            ExpFloats(lfo, count);
        // The LFO overshoots while a jump of its shape is being smoothed, and below 0 Hz a stage is unstable.
        ClampFloats(lfo, count, floor_, 1 / floor_);
    }

private:
    ShapeMode mode_;
    float floor_, from_, to_;
};

} // namespace

YPhaserAudioEffectPlugin::YPhaserAudioEffectPlugin() : YModulationPluginBase(kParameters, kRate, kSync) {}

void YPhaserAudioEffectPlugin::InitProcessing() {
    YModulationPluginBase::InitProcessing();
    std::ranges::for_each(chains_, &YAllPassChain::Clear);
}

void YPhaserAudioEffectPlugin::Update() {
    YModulationPluginBase::Update();
    // The square keeps the feedback within the -1..1 that the chain asks for: 0.7 becomes 0.49, or
    // -0.49 when inverted.
    feedback_ = Value(kFeedback) * Value(kFeedback) * (Parameter(kInvertFeedback).IsOn() ? -1 : 1);
    for (YAllPassChain& chain : chains_)
        chain.SetStageCount(Parameter(kStages).Index());
}

void YPhaserAudioEffectPlugin::Process(const YTransport& transport, const float* const* inputs, float* const* outputs,
                                       int count) {
    // The ramp spans the whole block, and each chunk takes its own slice of it below.
    const YRamp dryWet = Parameter(kDryWet).StartRamp(count);
    const FrequencySweep sweep(Parameter(kShapeMode).As<ShapeMode>(), Value(kMinFrequency), Value(kMaxFrequency),
                               SampleRate());

    RunLFO(transport, count, [&](YChunk chunk) {
        // The channels point into these buffers, so they are good only within this chunk.
        std::array<YChunk::Buffer, kMaxChannels> frequencies;
        std::array<YAllPassChain::Channel, kMaxChannels> channels;
        for (int c = 0; c < ChannelCount(); ++c) {
            // Channel 0 has no offset, and each further channel adds one more phase difference.
            GenerateLFOBlock(frequencies[c].data(), chunk, c, c * Value(kPhaseDifference));
            sweep.ToFrequencies(frequencies[c].data(), chunk.length);
            channels[c] = {inputs[c] + chunk.start, frequencies[c].data(), outputs[c] + chunk.start};
        }
        // Three channels run as (0, 1) and (2, 2): the last one without a partner fills both
        // places and is simply computed twice.
        for (int c = 0; c < ChannelCount(); c += 2)
            chains_[c / 2].Process(channels[c], channels[std::min(c + 1, ChannelCount() - 1)], feedback_, chunk.length);
        // Only the wet signal is saturated. The dry one is read from the input after the chain has
        // written the output, so the two must not share a buffer.
        for (const auto& channel : std::span(channels).first(ChannelCount())) {
            Saturate(channel.output, float(Value(kSaturation)), chunk.length);
            Crossfade(channel.output, channel.input, channel.output, chunk.Slice(dryWet), chunk.length);
        }
    });
}

// Without the clearing, feedback from before the gap would ring on after it.
void YPhaserAudioEffectPlugin::ProcessSilence(int count) {
    YModulationPluginBase::ProcessSilence(count);
    std::ranges::for_each(chains_, &YAllPassChain::Clear);
}
