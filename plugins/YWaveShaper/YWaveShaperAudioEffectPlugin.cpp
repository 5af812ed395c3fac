/*
 * Shapes each sample by reading a drawn curve and blending the result with the dry signal. Process
 * picks an axis type for the mode, and ProcessShaping uses it to turn an amplitude into a place on
 * the curve and the curve's value back into an amplitude. The optional DC blocker and gain control
 * then work on the outputs. Process reads computer_, not shape_, so an edited curve is heard once
 * Update has computed it. InitProcessing has to run before Process, as it sets up the filter and
 * the gain control.
 */
#include "plugins/YWaveShaper/YWaveShaperAudioEffectPlugin.h"

#include "base/xml/YStoreContext.h"
#include "dsp/filters/OverflowGuard.h"

namespace {

using namespace YParameters;

// Keeps the order of kModeNames, because the Mode parameter's value is converted straight to this
// type.
enum class ShapingMode { Linear, Squared, Cubic, Logarithmic };
constexpr const char* kModeNames[] = {"Linear", "Squared", "Cubic", "Logarithmic"};

// The entries follow the order of the enum in the class, whose values pick the parameters.
// Inserting one here means inserting it there too.
constexpr YParameterSpec kParameters[] = {
    {.id = "Depth",
     .name = "Dry/wet",
     .range = Continuous(0, 1, 0.5),
     .readout = PercentTextCallback,
     .columns = {0, 3, 3},
     .help = "<name>Dry/wet</name> defines how powerful the effect is, thus this is the ratio between dry and wet "
             "signals."},
    {.id = "gain",
     .name = "Input gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .help = "<name>Input gain</name> defines power modification applied on the incoming signal."},
    {.id = "outputgain",
     .name = "Output gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .help = "<name>Output gain</name> defines power modification applied on the output signal."},
    {.id = "shapingmode",
     .name = "Mode",
     .range = Enumeration(kModeNames, 0),
     .sourceKey = 1,
     .columns = {0, 4, 4},
     .help = "<name>Mode</name> defines the way the waveshaping graph is understood. There is no comparison in sound, "
             "however first modes have lower CPU consumption than the latter. Also the units on the waveshaping graph "
             "are correct for squared mode only."},
    {.id = "AGC",
     .name = "Automatic gain control",
     .range = Switch(false),
     .sourceKey = 62,
     .columns = {3, 3, 3},
     .help =
         "<name>Automatic gain control</name> (AGC) enables automatic adjustment of the output volume so that it "
         "matches the input volume. Note that since this is a nonlinear operation, it may cause some distortion on its "
         "own. Also note that it takes some time for the AGC to adjust the volume when settings has been changed."},
    {.id = "Asymmetric",
     .name = "Asymmetric",
     .range = Switch(false),
     .sourceKey = 76,
     .help = "<name>Asymmetric</name> lets you edit the whole curve - above and below 0. From a technical point of "
             "view, symetric waveshaping can only generate odd harmonics, while asymmetric version can also generate "
             "even harmonics, hence it is useful to simulate behaviour of analog devices."},
    {.id = "DCBlocker",
     .name = "DC blocker",
     .range = Switch(false),
     .sourceKey = 76,
     .help = "<name>DC blocker</name> activates the integrated DC blocker that should remove any signal offset, which "
             "can especially be caused by asymmetric waveshaping."},
};

// Each mode is a scale of the graph's axes: from an amplitude to its place and back, both odd functions.

struct LinearAxis {
    static double ToPlace(double amplitude) { return amplitude; }
    static double ToAmplitude(double place) { return place; }
};

struct SquaredAxis {
    // The root spreads quiet samples over more of the graph: 0.25 sits at 0.5, and copysign puts
    // -0.25 at -0.5.
    static double ToPlace(double amplitude) { return std::copysign(std::sqrt(std::abs(amplitude)), amplitude); }
    // A plain square would lose the sign; this takes -0.5 back to -0.25.
    static double ToAmplitude(double place) { return place * std::abs(place); }
};

struct CubicAxis {
    // The cube root is defined for negative numbers, so no sign handling is needed: -0.125 sits at
    // -0.5.
    static double ToPlace(double amplitude) { return std::cbrt(amplitude); }
    static double ToAmplitude(double place) { return place * place * place; }
};

struct LogarithmicAxis {
    // Subtracting 1 keeps 0 at 0 and 1 at 1; between them 0.5 sits at about 0.414.
    static double ToPlace(double amplitude) { return std::copysign(std::exp2(std::abs(amplitude)) - 1, amplitude); }
    // Adding 1 keeps the logarithm's argument at 1 or above, so place 0 gives 0 rather than minus
    // infinity.
    static double ToAmplitude(double place) { return std::copysign(std::log2(std::abs(place) + 1), place); }
};

} // namespace

YWaveShaperAudioEffectPlugin::YWaveShaperAudioEffectPlugin() : YAudioEffectPlugin(kParameters, {.panelFills = true}) {
    ResetShape();
    AddSpecialParameter({.name = "Shape", .object = &shape_, .sourceKey = 61});
}

// Empties the curve first, so that no old or partly loaded point stays between the new end points.
void YWaveShaperAudioEffectPlugin::ResetShape() {
    shape_.points.clear();
    shape_.AddEndPoints(0, 1);
}

void YWaveShaperAudioEffectPlugin::InitProcessing() {
    constexpr double kCutoff = 20;
    gainControl_.SetUp(SampleRate(), ChannelCount());
    dcBlocker_.SetupHighPass(kCutoff, SampleRate(), 2);
    // Drops the filter's history, so that the end of an earlier run does not ring into the next.
    dcStates_ = {};
}

void YWaveShaperAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                           int count) {
    switch (Parameter(kMode).As<ShapingMode>()) {
    case ShapingMode::Linear: ProcessShaping<LinearAxis>(inputs, outputs, count); break;
    case ShapingMode::Squared: ProcessShaping<SquaredAxis>(inputs, outputs, count); break;
    case ShapingMode::Cubic: ProcessShaping<CubicAxis>(inputs, outputs, count); break;
    case ShapingMode::Logarithmic: ProcessShaping<LogarithmicAxis>(inputs, outputs, count); break;
    }
    // The offset is removed before the gain control measures the output, so it does not count as
    // level.
    if (Parameter(kDCBlocker).IsOn())
        BlockDC(outputs, count);
    if (Parameter(kAGC).IsOn()) {
        gainControl_.MeasureInput(inputs, count, ChannelCount());
        gainControl_.MeasureOutputAndApply(outputs, count, ChannelCount());
    }
}

// Example for the squared axis, symmetric, at depth 0.5: a dry 0.25 is read at place 0.5; if the
// curve gives 0.6 there, the shaped amplitude is 0.36 and the blend 0.305, before the output gain.
template <class Axis>
void YWaveShaperAudioEffectPlugin::ProcessShaping(const float* const* inputs, float* const* outputs, int count) {
    // The ramps are taken once, ahead of the channel loop, so that each channel follows the same
    // ones.
    const YRamp depth = Parameter(kDepth).StartRamp(count);
    const YRamp inputGain = Parameter(kGain).ComputeRampedGain(count);
    const YRamp outputGain = Parameter(kOutputGain).ComputeRampedGain(count);
    const bool asymmetric = Parameter(kAsymmetric).IsOn();
    for (int c = 0; c < ChannelCount(); ++c) {
        for (int i = 0; i < count; ++i) {
            // The dry signal already includes the input gain, which therefore still acts at depth
            // 0.
            const double dry = inputs[c][i] * inputGain.At(i), place = Axis::ToPlace(dry);
            // Asymmetric, -1..1 is squeezed into the curve's 0..1 and stretched back: place -0.5
            // reads the curve at 0.25. Symmetric, the magnitude is looked up and the sign put
            // back, so both halves mirror each other.
            const double shaped = asymmetric ? 2 * computer_.ValueAt((1 + place) / 2) - 1
                                             : std::copysign(1.0, dry) * computer_.ValueAt(std::abs(place));
            outputs[c][i] = float((dry + (Axis::ToAmplitude(shaped) - dry) * depth.At(i)) * outputGain.At(i));
        }
    }
}

// Filters in place, with one state for each channel in use.
void YWaveShaperAudioEffectPlugin::BlockDC(float* const* buffers, int count) {
    dcBlocker_.Process(std::span(dcStates_).first(ChannelCount()), buffers, buffers, count);
    // A channel that overflowed also loses its filter state; otherwise the bad values would feed
    // into its next block.
    for (int c = 0; c < ChannelCount(); ++c)
        if (SilenceOverflow(buffers[c], count))
            dcStates_[c].Reset();
}

// Serves both loading and saving; the context tells which.
void YWaveShaperAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    YStoreContext graph = context.ChildOrEmpty("graph");
    shape_.Serialize(graph);
    // Fewer than two points make no curve, so such a state falls back to the default one. Saving
    // leaves the curve as it is.
    if (context.IsLoading() && shape_.GetCount() < 2)
        ResetShape();
}
