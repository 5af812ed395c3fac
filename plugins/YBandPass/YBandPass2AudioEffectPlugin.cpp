/*
 * Runs the signal through up to two filters in series, then a gain and a dry/wet mix. Update
 * designs the filters that are on from the settings, and Process passes them the ramps of
 * frequency and Q. A stage finds its parameters by adding an offset to its first index, so both
 * filters share one piece of code. The last output sample is kept so that IsSilent can tell
 * whether a filter still rings.
 */
#include "plugins/YBandPass/YBandPass2AudioEffectPlugin.h"

#include "dsp/filters/PassSlopes.h"

namespace {

using namespace YParameters;

// The value is the base-10 logarithm of the frequency, and the filter takes both the value and its
// ramp in that form.
constexpr YParameterSpec Frequency(const char* id, double defaultValue) {
    return {.id = id,
            .name = "Frequency",
            .range = Continuous(kLog20Hz, kLog20kHz, defaultValue),
            .readout = LogFrequencyTextCallback,
            .help = "<name>Frequency</name> defines filter cut-off frequency."};
}

constexpr YParameterSpec Resonance(const char* id) {
    return {.id = id,
            .name = "Q",
            .range = Continuous(0.05, 100, 0.7071067811865476),
            .help = "<name>Q</name> defines resonance of the filter. Note that it is used only for 12dB/oct filter."};
}

// The index of the chosen name goes to the filter as its order, so the names must start with the
// one-pole slope. The default, 1, is 12 dB per octave.
constexpr YParameterSpec Slope(const char* id, std::span<const char* const> names) {
    return {.id = id,
            .name = "Slope",
            .range = Enumeration(names, 1),
            .help = "<name>Slope</name> defines slope of the filter."};
}

// The order must match the enumerations in the class: two common parameters, then four for each
// filter in the order enable, frequency, Q, slope. This puts the high-pass at 2 and the low-pass
// at 6.
constexpr YParameterSpec kParameters[] = {
    {.id = "depth",
     .name = "Dry/wet",
     .range = Continuous(0, 1, 1),
     .readout = PercentTextCallback,
     .flags = NoUpdate | Bold,
     .columns = {0, 2, 2},
     .help = "<name>Dry/wet</name> defines ratio between dry and wet signals. 100% means fully processed, 0% means no "
             "processing at all. Note that values in between may causes some phase shifting effects."},
    {.id = "gain",
     .name = "Gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .flags = NoUpdate | NotRandomized | OutputLevel,
     .help = "<name>Gain</name> defines output gain."},
    {.id = "HPEnable",
     .name = "High-pass filter",
     .range = SwitchedGroup(false),
     .help = "<name>High-pass filter panel</name> contains high-pass filter parameters."},
    Frequency("HPF", kLog20Hz),
    Resonance("HPQ"),
    Slope("HPSlope", kHighPassSlopeNames),
    {.id = "LPEnable",
     .name = "Low-pass filter",
     .range = SwitchedGroup(false),
     .help = "<name>Low-pass filter panel</name> contains low-pass filter parameters."},
    Frequency("LPF", kLog20kHz),
    Resonance("LPQ"),
    Slope("LPSlope", kLowPassSlopeNames),
};

} // namespace

YBandPass2AudioEffectPlugin::YBandPass2AudioEffectPlugin() : YAudioEffectPlugin(kParameters, {.panelFills = true}) {}

void YBandPass2AudioEffectPlugin::InitProcessing() {
    for (Stage& stage : stages_)
        stage.filter.Reset();
    lastSample_ = 0;
}

void YBandPass2AudioEffectPlugin::Update() {
    // A filter cannot be designed without a sample rate; written this way, the test also rejects a
    // NaN.
    if (!(SampleRate() > 0))
        return;
    for (auto& [first, filter, on] : stages_) {
        on = Parameter(first + kEnable).IsOn();
        if (!on)
            continue;
        const int order = Parameter(first + kSlope).Index();
        filter.Setup(Value(first + kFrequency), Value(first + kQ), order, SampleRate());
        // One pole has no resonance, so the Q is greyed out for order 0.
        EnableParameter(first + kQ, order != 0);
    }
}

void YBandPass2AudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                          int count) {
    // A host may send an empty block, which has no last sample.
    if (count <= 0)
        return;
    // The first filter that is on reads the inputs and a second one works in place on the outputs.
    // With both off, the gain below reads the inputs directly.
    const float* const* source = inputs;
    for (auto& [first, filter, on] : stages_) {
        if (!on)
            continue;
        filter.Process(Parameter(first + kFrequency).StartRamp(count), Parameter(first + kQ).StartRamp(count), source,
                       outputs, ChannelCount(), count);
        source = outputs;
    }
    MixWithParameterGain(Parameter(kGain), source, outputs, count);

    // The mix follows the gain, so the dry part does not get the gain. With both filters off there
    // is no mix, and the gain applies in full whatever the depth.
    const bool filtered = stages_[0].on || stages_[1].on;
    if (filtered)
        MixDryWet(Parameter(kDepth), inputs, outputs, count);
    // Without a filter nothing can ring on, so 0 makes IsSilent true even while a signal passes.
    lastSample_ = filtered ? outputs[0][count - 1] : 0;
}
