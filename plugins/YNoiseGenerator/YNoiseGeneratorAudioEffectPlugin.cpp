/*
 * Fills each output channel with the chosen kind of noise, applies the wet gain, and then mixes in
 * the input by the dry gain. The channels draw one after another from a single source, so its
 * state is shared, while the pink filters and the held stair levels are kept per channel. Both
 * carry over from block to block, which keeps the sound continuous, until InitProcessing clears
 * them and takes a new source.
 */
#include "plugins/YNoiseGenerator/YNoiseGeneratorAudioEffectPlugin.h"

#include "dsp/kernels/Denormals.h"
#include "plugin/parameters/YGeneratorMixSpecs.h"

namespace {

using namespace YParameters;

/// -17 dB, which makes up for the gain of the pink filter.
constexpr double kPinkGain = 0.14125375446227542;

// In the order of the Mode enum, since the parameter's value is read back as a Mode.
constexpr const char* kModeNames[] = {"White noise", "Pink noise", "Clicks & pops", "Stairs"};

// The order must match the kDry, kWet, kMode, kProbability enum, whose values are used as
// parameter indices.
constexpr YParameterSpec kParameters[] = {
    kGeneratorDry,
    kGeneratorWet,
    {.id = "Mode",
     .name = "Mode",
     .range = Enumeration(kModeNames, 0),
     .help = "<name>Mode</name> defines the type of output randomized signal. <value>White noise</value> generates "
             "standard white noise defined, which has equal energy in each frequency. <value>Pink noise</value> "
             "provides an accurate approximation of pink noise, where energy is decreasing by 3dB per octave. "
             "<value>Clicks & pops</value> define generate random peaks with specified probability. "
             "<value>Stairs</value> is similar to clicks & pops, but after each peak the generated value is following "
             "instead of generating zeros. Hence the resulting waveform looks like random stairs."},
    {.id = "Probability",
     .name = "Probability",
     .range = Continuous(0, 1, 0.1),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .help = "<name>Probability</name> defines a probability coefficient used in some of the modes somehow. For "
             "example for clicks & pops mode it affects how often the clicks happen."},
};

} // namespace

YNoiseGeneratorAudioEffectPlugin::YNoiseGeneratorAudioEffectPlugin() : YAudioEffectPlugin(kParameters) {}

void YNoiseGeneratorAudioEffectPlugin::InitProcessing() {
    source_ = YNoiseSource::FromClock();
    pinkFilters_ = {};
    stairs_ = {};
}

// Probability matters only to Clicks and Stairs. The comparison relies on these two standing last
// in the enum.
void YNoiseGeneratorAudioEffectPlugin::Update() {
    if (SampleRate() > 0)
        EnableParameter(kProbability, Parameter(kMode).As<Mode>() >= Mode::Clicks);
}

void YNoiseGeneratorAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                               int count) {
    const auto mode = Parameter(kMode).As<Mode>();
    for (int c = 0; c < ChannelCount(); ++c)
        Generate(mode, c, std::span(outputs[c], count));
    // Applied before the dry signal is added, so the pink correction and the wet gain touch the
    // noise alone.
    ApplyGain(Parameter(kWet), outputs, count, mode == Mode::Pink ? kPinkGain : 1);
    MixWithParameterGain(Parameter(kDry), inputs, outputs, count, 1, true);
}

void YNoiseGeneratorAudioEffectPlugin::Generate(Mode mode, int channel, std::span<float> samples) {
    const double probability = Value(kProbability);
    switch (mode) {
    case Mode::White: source_.Fill(samples); break;
    case Mode::Pink:
        source_.Fill(samples);
        pinkFilters_[channel].Process(samples);
        break;
    case Mode::Clicks:
        // Each sample is a draw of its own: at a probability of 0.1 about one in ten is a click.
        // The others get the denormal guard.
        for (float& sample : samples)
            sample = source_.Occurs(probability) ? source_.NextSample() : kDenormalGuard;
        break;
    case Mode::Stairs: {
        // Held across blocks, and kept by an empty one.
        float held = stairs_[channel];
        // A hit picks a new level and a miss repeats the last, so at 0.1 a step lasts ten samples
        // on average.
        for (float& sample : samples)
            sample = held = source_.Occurs(probability) ? source_.NextSample() : held;
        stairs_[channel] = held;
        break;
    }
    }
}

// Runs six one-pole filters side by side on the white input and sums them with the input itself
// and a scaled copy of the previous sample.
void YNoiseGeneratorAudioEffectPlugin::PinkFilter::Process(std::span<float> samples) {
    constexpr double kKeeps[] = {0.99886, 0.99332, 0.969, 0.8665, 0.55, -0.7616};
    constexpr double kGains[] = {0.0555179, 0.0750759, 0.153852, 0.3104856, 0.5329522, -0.016898};
    constexpr double kDirectGain = 0.5362, kDelayedGain = 0.115926;
    // Works on a local copy, which is stored back once after the loop.
    PinkFilter state = *this;
    for (float& sample : samples) {
        const double white = sample;
        // The delayed part still belongs to the previous sample here; it is replaced only after
        // the sum is complete.
        double sum = state.delayed + white * kDirectGain;
        // The inner assignment updates the pole first, and its new value is what joins the sum.
        for (size_t i = 0; i < state.poles.size(); ++i)
            sum += state.poles[i] = kKeeps[i] * state.poles[i] + white * kGains[i];
        state.delayed = white * kDelayedGain;
        sample = float(sum);
    }
    *this = state;
}
