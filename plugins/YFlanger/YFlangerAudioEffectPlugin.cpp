/*
 * Flanges in two stages. ShapeInput delays, filters and saturates a whole block into the outputs,
 * which from then on hold the wet signal. Process then goes through the block in chunks, sends
 * each channel through its swept line, applies the jet tremolo and mixes in the dry signal.
 * InitProcessing picks the interpolation and reserves memory, and Update relies on both when it
 * sets lengths, so it has to come later. The filter designs and the sweep are shared by the
 * channels, while delay lines and filter histories are kept per channel.
 */
#include "plugins/YFlanger/YFlangerAudioEffectPlugin.h"

#include "base/xml/YStoreContext.h"
#include "dsp/filters/BiquadChain.h"
#include "dsp/filters/OverflowGuard.h"
#include "modulation-effects/ModulationKernels.h"
#include "modulation-effects/YModulationParameters.h"
#include "values/YWetDryMix.h"

using YAudioFilters::FilterType;
using YAudioFilters::Vibrato;
using enum Vibrato::Interpolation;

namespace {

using namespace YParameters;

/// Seconds.
constexpr double kWidestRange = 0.01, kLongestPreDelay = 0.02;
constexpr double kFilterQ = 0.7;
/// As a share of the sample rate. Any closer to half of it, a filter rings loudly when it is moved.
constexpr double kHighestCutOff = 0.475;

// Modes are looked up by place here and in kDryDelayShares, so a new mode needs an entry in both,
// in the same order.
constexpr const char* kModes[] = {"Default", "Tape", "Tape 2"};
/// By mode, how far the dry signal is delayed, as a share of the range.
constexpr double kDryDelayShares[] = {0, 0.5, 1};

// The order must follow the plugin's enum, because parameters are fetched by place: the host group
// starts at kSync, which is 12. Depth, feedback and the two jet parameters carry NoUpdate, since
// Update does not read them and Process takes them as ramps.
constexpr YParameterSpec kParameters[] = {
    {.id = "Mode",
     .name = "Mode",
     .range = Enumeration(kModes, 0),
     .flags = Bold,
     .columns = {0, 2, 2},
     .help = "<name>Mode</name> determines the way flange effect is performed. Default mode works by mixing slightly "
             "variably delayed signal with the original. Tape modes, also known as through-null, delay the input "
             "signal appropriately as well. They simulate the original way flanging was performed using 2 tapes, "
             "tampering one with fingers."},
    {.id = "Depth",
     .name = "Depth",
     .range = Continuous(-2, 2, 1),
     .readout = YWetDryMix::TextCallback,
     .flags = NoUpdate | Bold,
     .help =
         "<name>Depth</name> defines how powerful the effect is. Note that it also affects the amount of dry signal."},
    {.id = "Range2",
     .name = "Range",
     .range = Continuous(0, kWidestRange, 0.0008, Square),
     .readout = MillisecondsTextCallback,
     .flags = Bold,
     .help = "<name>Range</name> defines flanging frequency delay line size."},
    LFORate(0.2),
    {.id = "Feedback",
     .name = "Feedback",
     .range = Continuous(-1, 1, 0),
     .readout = PercentTextCallback,
     .flags = NoUpdate | Bold,
     .help = "<name>Feedback</name> determines how much of the signal is returned to the input after the delay time."},
    PhaseDifference(0),
    {.id = "Delay",
     .name = "Delay",
     .range = Continuous(0, kLongestPreDelay, 0),
     .readout = MillisecondsTextCallback,
     .flags = Interpolated,
     .columns = {0, 3, 3},
     .help = "<name>Delay</name> defines delay applied on the flanging signal."},
    {.id = "MinFreq",
     .name = "Min frequency",
     .range = AudibleFrequency(40),
     .readout = LogFrequencyTextCallback,
     .flags = Interpolated | NotRandomized,
     .help = "<name>Min frequency</name> defines minimal flanging signal frequency."},
    {.id = "MaxFreq",
     .name = "Max frequency",
     .range = AudibleFrequency(20000),
     .readout = LogFrequencyTextCallback,
     .flags = Interpolated | NotRandomized,
     .help = "<name>Max frequency</name> defines maximal flanging signal frequency."},
    {.id = "TremoloDepth",
     .name = "Jet",
     .range = Continuous(-1, 1, 0),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .help = "<name>Jet</name> defines how powerful additional tremolo effect is. It affects which part of the flaging "
             "signal is passed."},
    {.id = "TremoloPhase",
     .name = "Jet phase",
     .range = Continuous(0, 1, 0),
     .readout = DegreesTextCallback,
     .flags = NoUpdate,
     .help = "<name>Jet phase</name> defines phase offset of the tremolo generator to the flange shape generator."},
    {.id = "Saturation",
     .name = "Saturation",
     .range = Continuous(0, 1, 0),
     .readout = PercentTextCallback,
     .move = {0, -4, -4},
     .help = "<name>Saturation</name> defines amount of saturation applied on the flanging signal."},
    YAudioPluginHostSync::kGroup,
    YAudioPluginHostSync::kLength,
    YAudioPluginHostSync::kType,
    YAudioPluginHostSync::kPhase,
};

void MixInDry(float* wet, const float* dry, YChunkRamp depth, int count) {
    for (int i = 0; i < count; ++i)
        wet[i] = YWetDryMix::GetWetGain(depth[i]) * wet[i] + YWetDryMix::GetDryGain(depth[i]) * dry[i];
}

} // namespace

YFlangerAudioEffectPlugin::YFlangerAudioEffectPlugin() : YModulationPluginBase(kParameters, kRate, kSync) {}

void YFlangerAudioEffectPlugin::InitProcessing() {
    YModulationPluginBase::InitProcessing();
    // Stays fixed until the next InitProcessing, because the lengths reserved below depend on it.
    interpolation_ = BlockState().sincInterpolation ? Sinc : Cubic;
    const int widest = int(kWidestRange * SampleRate()) + 1, shortest = Vibrato::GetShortestDelay(interpolation_);
    channels_ = {};
    for (Channel& channel : Channels()) {
        channel.preDelay.Reserve(int(kLongestPreDelay * SampleRate()) + 1);
        // Has room for the longest tape offset, a full range: 480 samples at 48 kHz, where widest
        // is 481.
        channel.dryDelay.Reserve(shortest + widest);
        channel.line.Prepare(shortest + 2 * widest, interpolation_);
    }
    sweep_.Reset();
}

void YFlangerAudioEffectPlugin::Update() {
    const double rate = SampleRate();
    if (rate <= 0)
        return;
    YModulationPluginBase::Update();
    // The parameters hold the base-10 logarithm of the frequency. A setting of 20 kHz passes at a
    // rate of 44.1 kHz, where the limit is 20947.5 Hz, but comes down to 15200 Hz at 32 kHz.
    const auto cutOff = [&](int index) { return std::min(std::pow(10.0, Value(index)), kHighestCutOff * rate); };
    filters_[0].Setup(FilterType::LowPass, 0, cutOff(kMaxFrequency), rate, kFilterQ);
    filters_[1].Setup(FilterType::HighPass, 0, cutOff(kMinFrequency), rate, kFilterQ);
    sweep_.SetDepth(Value(kRange) * rate, kWidestRange * rate);
    for (Channel& channel : Channels())
        channel.preDelay.SetLength(int(Value(kDelay) * rate));
    // Has to follow SetDepth, since the tape offset is taken from the depth of the sweep.
    UpdateDryDelay();
}

void YFlangerAudioEffectPlugin::UpdateDryDelay() {
    // With a depth of 96 samples, which is 2 ms at 48 kHz, Tape delays the dry signal by a further
    // 48 samples and Tape 2 by 96. Default adds nothing.
    const int tapeOffset = int(kDryDelayShares[Parameter(kMode).Index()] * sweep_.GetDepth());
    // With cubic interpolation and no tape offset the input is mixed in directly. With sinc the
    // dry signal is delayed even in the Default mode.
    delaysDry_ = tapeOffset > 0 || interpolation_ == Sinc;
    // The dry signal waits as long for the interpolation as the wet one, less two samples.
    for (Channel& channel : Channels())
        channel.dryDelay.SetLength(tapeOffset + Vibrato::GetShortestDelay(interpolation_) - 2);
}

// The old value is read after the base class has run, so it wins where it is present: a stored
// 0.02 becomes 0.0008 s. IsLoading is tested first, so saving does not write the old name.
void YFlangerAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    YModulationPluginBase::StoreCustom(context);
    // Older versions counted the range in units of 40 ms.
    if (double range = 0; context.IsLoading() && context.Store("parameterRange", range))
        Parameter(kRange).Set(range * 0.04);
}

// The inputs must not share memory with the outputs, because the dry signal is read after
// ShapeInput has filled the outputs.
void YFlangerAudioEffectPlugin::Process(const YTransport& transport, const float* const* inputs, float* const* outputs,
                                        int count) {
    const YRamp depth = Parameter(kDepth).StartRamp(count), feedback = Parameter(kFeedback).StartRamp(count);
    const YRamp jet = Parameter(kJet).StartRamp(count), jetPhase = Parameter(kJetPhase).StartRamp(count);
    const bool wasGliding = sweep_.IsGliding();

    ShapeInput(inputs, outputs, count);
    RunLFO(transport, count, [&](YChunk chunk) {
        YChunk::Buffer lfo, delayedDry;
        for (int c = 0; c < ChannelCount(); ++c) {
            const double offset = GetStaggeredOffset(c, Value(kPhaseDifference));
            float* wet = outputs[c] + chunk.start;
            GenerateLFOBlock(lfo.data(), chunk, c, offset);
            // The buffer changes its meaning twice: LFO values become delays in place, and once
            // the line has used them the tremolo shape overwrites them.
            sweep_.ToDelays(lfo.data(), chunk.length, Vibrato::GetShortestDelay(interpolation_));
            channels_[c].line.Process(wet, lfo.data(), wet, chunk.length, chunk.Slice(feedback));

            if (!chunk.Slice(jet).IsZero()) {
                GenerateCompanionBlock(lfo.data(), chunk, Generator().GetWaveTable(), offset, jetPhase,
                                       Generator().GetSpeedRatio());
                ApplyTremolo(wet, wet, lfo.data(), chunk.Slice(jet), chunk.length);
            }

            // The line runs even while it is not heard, so that a tape mode starts from the present signal.
            const float* dry = inputs[c] + chunk.start;
            channels_[c].dryDelay.Process(dry, delayedDry.data(), chunk.length);
            MixInDry(wet, delaysDry_ ? delayedDry.data() : dry, chunk.Slice(depth), chunk.length);
        }
        // Stands after the channel loop, so that the channels share the same stretch of a glide.
        sweep_.Advance(chunk.length);
    });
    // A glide that ended within this block leaves a new depth behind, from which the tape offset
    // is taken again.
    if (wasGliding && !sweep_.IsGliding())
        UpdateDryDelay();
}

void YFlangerAudioEffectPlugin::ShapeInput(const float* const* inputs, float* const* outputs, int count) {
    std::array<YBiquadChannel, kMaxChannels> routes;
    for (int c = 0; c < ChannelCount(); ++c) {
        channels_[c].preDelay.Process(inputs[c], outputs[c], count);
        routes[c] = {channels_[c].filters.data(), outputs[c], outputs[c]};
    }
    ProcessBiquads(filters_, std::span(routes).first(ChannelCount()), count);
    for (int c = 0; c < ChannelCount(); ++c) {
        // An overflow would live on in the filter histories, so they are cleared. It is caught
        // here, before it can enter the feedback of the swept line.
        if (SilenceOverflow(outputs[c], count))
            channels_[c].filters = {};
        Saturate(outputs[c], float(Value(kSaturation)), count);
    }
}

// The swept lines hold the feedback, so they decide. Channels not in use are left out.
bool YFlangerAudioEffectPlugin::IsSilent() const {
    return std::ranges::all_of(std::span(channels_).first(ChannelCount()), &Vibrato::IsSilent, &Channel::line);
}
