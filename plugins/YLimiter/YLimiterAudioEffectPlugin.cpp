/*
 * Saturates the signal with a curve, adds harmonics to the result and applies the output gain, in
 * this order and block by block. Update turns the mode, threshold and input gain into a ready
 * curve and a factor, which Process then uses for whole blocks, while dry/wet and even harmonics
 * may move within a block. Process also keeps a smoothed input level for the editor, which gets
 * its own copy of the curve.
 */
#include "plugins/YLimiter/YLimiterAudioEffectPlugin.h"

#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LevelScales.h"
#include "dsp/kernels/PolynomialRamps.h"

namespace {

using namespace YParameters;

/// In the order of `YCurveShaper::Curve`.
constexpr const char* kModeNames[] = {"Soft 1", "Soft 2", "Soft 3", "Soft 4", "Clip 1", "Clip 2", "Clip 3", "Disabled"};

// The harmonics share a range around 0, which means none; a negative amount adds the harmonic with
// its sign turned.
constexpr YParameterSpec Harmonic(const char* id, const char* name, const char* help) {
    return {.id = id, .name = name, .range = Continuous(-1, 1, 0), .readout = PercentTextCallback, .help = help};
}

// The order must be that of the enumeration in the class, whose values serve as indices here; an
// entry added to one of them alone would shift those after it. The entries with NoUpdate are ones
// whose values Update does not read.
constexpr YParameterSpec kParameters[] = {
    {.id = "gain",
     .name = "Gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .flags = NotRandomized,
     .columns = {0, 2, 2},
     .help = "<name>Gain</name> defines input gain."},
    {.id = "OutputGain",
     .name = "Output gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .flags = NoUpdate | NotRandomized | OutputLevel,
     .help = "<name>Output gain</name> defines gain applied on the output."},
    {.id = "depth",
     .name = "Dry/wet",
     .range = Continuous(0, 1, 1),
     .readout = PercentTextCallback,
     .flags = NoUpdate | Bold,
     .help = "<name>Dry/wet</name> defines ratio between dry and wet signals. 100% means fully processed, 0% means no "
             "processing at all."},
    {.id = "threshold",
     .name = "Threshold",
     .range = Continuous(1e-40, 1, 0.8),
     .readout = SquareRootGainTextCallback,
     .flags = Bold | Interpolated,
     .help = "<name>Threshold</name> determines minimal signal level, when the effect starts to apply. By lowering the "
             "threshold you increase loudness and also distortion."},
    {.id = "evenharmonics",
     .name = "Even harmonics",
     .range = Continuous(0, 5, 0.5),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .help =
         "<name>Even harmonics</name> determines amount of even harmonics added to the signal in addition to the main "
         "saturation. Amount of the harmonics is dependent on the saturation signal, unlike the full harmonic control "
         "in <reference>harmonics</reference> panel, which is completely independent on actual saturation processing."},
    {.id = "mode",
     .name = "Mode",
     .range = Enumeration(kModeNames, 0),
     .help = "<name>Mode</name> defines limiting shape. In disabled mode the whole saturation unit is disabled leaving "
             "only the harmonics processor."},
    {.id = "Harmonics",
     .name = "Harmonics",
     .range = SwitchedGroup(false),
     .columns = {1, 3, 3},
     .help = "<name>Harmonics panel</name> provides generator of additional harmonics. This processing is applied "
             "after the saturation. It is well known phenomenon, that transistors and digital shaping devices generate "
             "only odd harmonics (3rd, 5th), while tubes, tapes and other nonlinear analog devices create also even "
             "harmonics (2nd, 4th)."},
    {.id = "HGain",
     .name = "Gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .flags = NotRandomized,
     .help = "<name>Gain</name> defines input gain when the harmonics control is enabled. It may come handy as the "
             "character of each harmonic depends on the input level and also the clipper being the last module in the "
             "plugin could cause hard digital distortion if overdriven by generated harmonics."},
    Harmonic("H2", "2nd", "<name>2nd</name> controls amount of 2nd harmonic typical for tubes."),
    Harmonic("H3", "3rd", "<name>3rd</name> controls amount of 3rd harmonic typical for transistors."),
    Harmonic("H4", "4th", "<name>4th</name> controls amount of 4th harmonic typical for tubes."),
    Harmonic("H5", "5th", "<name>5th</name> controls amount of 5th harmonic typical for transistors."),
};

} // namespace

YLimiterAudioEffectPlugin::YLimiterAudioEffectPlugin()
    : YAudioEffectPlugin(kParameters, {.panelFills = true, .panelHasRightSide = true, .rightSideIsFixed = true}) {}

bool YLimiterAudioEffectPlugin::IsShaping() const {
    return Parameter(kMode).As<YCurveShaper::Curve>() != YCurveShaper::Curve::Linear;
}

YCurveShaper YLimiterAudioEffectPlugin::GetShaper() const {
    // Held until the copy is made, so the caller can use the curve without the lock while the
    // parameters go on changing.
    YMutexLocker locker(Lock());
    return shaper_;
}

void YLimiterAudioEffectPlugin::Update() {
    // The parameter is the square root of the amplitude: the default of 0.8 puts the threshold at
    // 0.64. Its range starts just above 0, so the threshold never becomes 0.
    shaper_.SetShape(Parameter(kMode).As<YCurveShaper::Curve>(), Value(kThreshold) * Value(kThreshold));
    inputGain_ = DecibelsToGain(Value(kGain));
    EnableParameter(kThreshold, IsShaping());
    EnableParameter(kEvenHarmonics, IsShaping());
}

void YLimiterAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                        int count) {
    // Started once for the block and shared by both stages, also when the shaping is off and only
    // the harmonics need it.
    const YRamp wet = Parameter(kDepth).StartRamp(count);
    // The input gain is part of the shaping, so the mode "Disabled" passes the input on without
    // it.
    if (IsShaping())
        Shape(wet, inputs, outputs, count);
    else
        CopyInputToOutput(inputs, outputs, count);
    // Works in place on what the stage before has written. Its polynomial is made once a block,
    // hence the single depth.
    if (Parameter(kHarmonics).IsOn())
        AddHarmonics(wet.start, outputs, count);
    ApplyGain(Parameter(kOutputGain), outputs, count);

    if (BlockState().displaysActive) {
        float peak = 0;
        for (int c = 0; c < ChannelCount(); ++c)
            peak = std::max(peak, GetMaxAbsFloat(inputs[c], count));
        // An infinite peak would never leave the level again, as a fifth of the old value is
        // carried into each new one. For a steady peak of 1 at a gain of 1, the level goes 0.8,
        // 0.96, 0.992.
        if (std::isfinite(peak))
            inputLevel_ = 0.8 * peak * inputGain_ + 0.2 * inputLevel_;
    }
}

void YLimiterAudioEffectPlugin::Shape(const YRamp& wet, const float* const* inputs, float* const* outputs, int count) {
    YRamp even = Parameter(kEvenHarmonics).StartRamp(count);
    const bool hasEven = even.start > 0.00001, steady = !wet.moving && !even.moving;
    // Makes a tiny steady amount exactly 0, so that at full wet the output is the bare curve,
    // which is not clamped below. A moving ramp keeps its small values.
    if (steady && !hasEven)
        even.start = 0;

    const YCurveShaper shaper = shaper_;
    const double gain = inputGain_;
    for (int c = 0; c < ChannelCount(); ++c) {
        // Takes the two amounts as functions of the sample index, so that one loop serves both
        // constants and ramps.
        const auto render = [&, input = inputs[c], output = outputs[c]](auto wetAt, auto evenAt) {
            for (int i = 0; i < count; ++i) {
                // The square of what the curve takes away is an even function of the input.
                const double dry = input[i] * gain, change = shaper.Shape(dry) - dry;
                output[i] = float(dry + (change + change * change * evenAt(i)) * wetAt(i));
            }
        };
        if (steady)
            render([=](int) { return wet.start; }, [=](int) { return even.start; });
        else
            render([=](int i) { return wet.At(i); }, [=](int i) { return even.At(i); });
        // The bare curve is left as it is, but the mix can go beyond full scale. If the curve
        // turns 1.5 into 1, the change is -0.5: half wet gives 1.25, and full wet with an even
        // amount of 0.5 gives 1.125.
        if (!steady || hasEven || wet.start != 1)
            ClampFloats(outputs[c], count, -1, 1);
    }
}

/// The Chebyshev polynomial of order n makes harmonic n of a full-scale sine. Their constant terms are left out, so
/// that silence stays silent.
void YLimiterAudioEffectPlugin::AddHarmonics(double depth, float* const* buffers, int count) const {
    const double gain = DecibelsToGain(Value(kHarmonicsGain));
    const double h2 = depth * Value(kH2), h3 = depth * Value(kH3), h4 = depth * Value(kH4), h5 = depth * Value(kH5);
    // Coefficients from the fifth power down to the constant, collected from 2x²-1, 4x³-3x,
    // 8x⁴-8x²+1 and 16x⁵-20x³+5x, plus x for the signal itself. With only the 2nd at 0.5, a sample
    // of 1 becomes 2 and one of 0 stays 0.
    const std::array<double, 6> sum{16 * h5, 8 * h4, 4 * h3 - 20 * h5, 2 * h2 - 8 * h4, 1 - 3 * h3 + 5 * h5, 0};
    for (float* samples : std::span(buffers, ChannelCount())) {
        // The polynomial would be just x here, so the gain alone gives the same result.
        if (h2 == 0 && h3 == 0 && h4 == 0 && h5 == 0)
            ScaleFloatsInPlace(samples, count, float(gain));
        else
            for (int i = 0; i < count; ++i)
                samples[i] = float(EvaluatePolynomial(sum, samples[i] * gain));
    }
}

void YLimiterAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    // Written as 0: states from before this key hold half of the gain.
    bool halfGain = false;
    // When a state without the key is loaded, the flag becomes true and a gain of 3 turns into 6.
    // When storing, it stays false and the gain is not touched.
    context.Store("halfgain", halfGain, true);
    if (halfGain)
        Parameter(kGain).Set(2 * Parameter(kGain).Setting());
}
