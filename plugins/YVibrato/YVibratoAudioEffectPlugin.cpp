/*
 * Turns an LFO into a moving delay per channel, which bends the pitch. Update sets the sweep's
 * depth; Process then works in chunks, where the wave becomes delays, the delay line reads the
 * input at them, and a tremolo may scale the result. The channels share one sweep but have their
 * own line and phase offset.
 */
#include "plugins/YVibrato/YVibratoAudioEffectPlugin.h"

#include "base/YRandom.h"
#include "dsp/kernels/FloatKernels.h"
#include "modulation-effects/ModulationKernels.h"
#include "modulation-effects/YModulationParameters.h"

#include <numeric>
#include <utility>

using YAudioFilters::Vibrato;

namespace {

using namespace YParameters;

// Rows follow the enum in the class; kSync is the first of the four host sync rows.
constexpr YParameterSpec kParameters[] = {
    {.id = "depth",
     .name = "Depth",
     .range = Continuous(0, 1, 0.4),
     .readout = PercentTextCallback,
     .columns = {0, 3, 3},
     .help = "<name>Depth</name> defines how powerful the effect is."},
    LFORate(4),
    PhaseDifference(0),
    {.id = "tremolodepth",
     .name = "Tremolo",
     .range = Continuous(0, 1, 0),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .help = "<name>Tremolo</name> defines how powerful additional tremolo effect is."},
    {.id = "TremoloPhase",
     .name = "Tremolo phase",
     .range = Continuous(0, 1, 0),
     .readout = DegreesTextCallback,
     .flags = NoUpdate,
     .help = "<name>Tremolo phase</name> defines phase offset of the tremolo generator to the flange shape generator."},
    {.id = "tremoloinvert",
     .name = "Invert tremolo phase",
     .range = Switch(false),
     .flags = NoUpdate,
     .columns = {2, 3, 3},
     .help = "<name>Invert tremolo phase</name> inverts the resulting tremolo shape."},
    {.id = "ClassicMode",
     .name = "Simulate realistic shapes",
     .range = Switch(false),
     .help = "<name>Simulate realistic shapes</name> enables advanced processing which tries approximate response of "
             "real vibrato. This is unfortunately not possible with digital signals, only synthesizers can do that "
             "when generating the sound."},
    YAudioPluginHostSync::kGroup,
    YAudioPluginHostSync::kLength,
    YAudioPluginHostSync::kType,
    YAudioPluginHostSync::kPhase,
};

/// With either interpolation, so that the choice does not move the latency.
constexpr int kShortestDelay = Vibrato::GetShortestDelay(Vibrato::Interpolation::Sinc);

/// The running sum of a wave, stretched to -1..1 and closed into a cycle.
void Integrate(const YWaveTable& wave, YWaveTable& integral) {
    // The halves are paired from the outside in: at i = 0 the last sample becomes the first one's
    // copy, and towards the middle samples keep more of their own value.
    constexpr int kSize = YWaveTable::Size, kHalf = kSize / 2;
    YWaveTable::Cycle sum;
    // The 0.0 makes the running total a double, so rounding does not pile up over the cycle.
    std::inclusive_scan(wave.GetSamples().begin(), wave.GetSamples().end(), sum.begin(), std::plus(), 0.0);

    const auto [low, high] = GetMinMaxFloat(sum.data(), kSize);
    AddScalarInPlace(sum.data(), kSize, -low);
    // A sum from -3 to 5 is now 0 to 8; times 2/8 and minus 1 it spans -1 to 1. A flat one stays
    // near 0, as its range cannot be divided by.
    if (high - low > 1e-6f) {
        ScaleFloatsInPlace(sum.data(), kSize, 2 / (high - low));
        AddScalarInPlace(sum.data(), kSize, -1);
    }

    // The sum of a wave with an offset does not come back to its start: its second half fades to the first, mirrored.
    if (std::abs(sum.back() - sum.front()) > 0.001f)
        for (int i = 0; i < kHalf; ++i)
            sum[kSize - 1 - i] = std::lerp(sum[i], sum[kSize - 1 - i], float(i) / kHalf);
    integral.SetSamples(sum);
}

} // namespace

YVibratoAudioEffectPlugin::YVibratoAudioEffectPlugin() : YModulationPluginBase(kParameters, kRate, kSync) {}

// 200 samples at 44100 Hz, about 4.5 ms, and the same time at other rates.
double YVibratoAudioEffectPlugin::GetFullDepth() const {
    return SampleRate() * 200 / 44100;
}

void YVibratoAudioEffectPlugin::InitProcessing() {
    YModulationPluginBase::InitProcessing();
    using enum Vibrato::Interpolation;
    // The lines are sized by GetTailSize, so the sample rate must be known by now.
    for (Vibrato& line : std::span(lines_).first(ChannelCount()))
        line.Prepare(GetTailSize(), BlockState().sincInterpolation ? Sinc : Cubic);
    sweep_.Reset();
}

void YVibratoAudioEffectPlugin::Update() {
    if (SampleRate() <= 0)
        return;
    YModulationPluginBase::Update();
    sweep_.SetDepth(GetFullDepth() * Value(kDepth), std::floor(GetFullDepth()));
}

void YVibratoAudioEffectPlugin::Process(const YTransport& transport, const float* const* inputs, float* const* outputs,
                                        int count) {
    // Started once for the whole block; the chunks take slices, so a change glides across all of
    // it.
    const YRamp tremolo = Parameter(kTremolo).StartRamp(count),
                tremoloPhase = Parameter(kTremoloPhase).StartRamp(count);
    const bool inverted = Parameter(kInvertTremolo).IsOn();

    RunLFO(transport, count, [&](YChunk chunk) {
        const YChunkRamp tremoloDepth = inverted ? -chunk.Slice(tremolo) : chunk.Slice(tremolo);
        YChunk::Buffer lfo;
        for (int c = 0; c < ChannelCount(); ++c) {
            const double offset = GetStaggeredOffset(c, Value(kPhaseDifference));
            float* output = outputs[c] + chunk.start;
            GenerateLFOBlock(lfo.data(), chunk, c, offset);
            // Overwrites the wave with delays in place. The buffer is free for the tremolo only
            // after the line has read them.
            sweep_.ToDelays(lfo.data(), chunk.length, kShortestDelay);
            lines_[c].Process(inputs[c] + chunk.start, lfo.data(), output, chunk.length);
            if (!tremoloDepth.IsZero()) {
                GenerateCompanionBlock(lfo.data(), chunk, GetTremoloWave(), offset, tremoloPhase);
                ApplyTremolo(output, output, lfo.data(), tremoloDepth, chunk.length);
            }
        }
        // Advances after the channel loop, so all channels of a chunk get the same depth.
        sweep_.Advance(chunk.length);
    });
}

const YWaveTable& YVibratoAudioEffectPlugin::GetTremoloWave() {
    if (!Parameter(kRealisticShapes).IsOn())
        return Generator().GetWaveTable();
    // Integrates at most once per shape change, and only when the tremolo needs it.
    if (std::exchange(integralIsStale_, false))
        Integrate(Generator().GetWaveTable(), integral_);
    return integral_;
}

void YVibratoAudioEffectPlugin::RandomizeSpecialPresets() {
    YModulationPluginBase::RandomizeSpecialPresets();
    // Most presets are too wild for a pitch, so three times in four one of the smooth shapes takes their place.
    YRandom& random = YRandom::GetGlobal();
    if (random.Next() % 4 != 0) {
        Generator().shape = random.NextBool() ? 0 : random.NextUnit() * 8;
        Generator().Reset();
    }
    // Needed in either case, since the base class may have changed the shape too.
    OnShapeChanged();
}

bool YVibratoAudioEffectPlugin::IsSilent() const {
    return std::ranges::all_of(std::span(lines_).first(ChannelCount()), &Vibrato::IsSilent);
}

// The delay at the LFO's centre: a depth of 80 samples gives 80 + 20 = 100.
int YVibratoAudioEffectPlugin::GetLatency() const {
    return int(sweep_.GetDepth()) + kShortestDelay;
}

// At LFO -1 the delay is twice the depth plus the shortest: at 44100 Hz, 400 + 20, and 19 more
// make 439.
int YVibratoAudioEffectPlugin::GetTailSize() const {
    // The longest delay, and the reach of the sinc beyond it.
    return SampleRate() > 0 ? 2 * int(GetFullDepth()) + 2 * kShortestDelay - 1 : 0;
}
