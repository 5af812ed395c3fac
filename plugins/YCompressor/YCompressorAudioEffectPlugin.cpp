/*
 * Compresses the signal by the level of its channels, linked or separate. Update turns the
 * settings into a curve, a table for the custom shape and the gains; Process filters the side
 * chain if it is active and then calls Compress for each group of channels, where a detector turns
 * powers into levels and GetGain turns levels into gains. A ratio of 1 without a custom shape
 * skips all this for a plain gain. The detectors and meter powers are shared with the editor,
 * which reads them through GetReadings under the lock.
 */
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"

#include "base/text/YFormatter.h"
#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LevelScales.h"

#include <algorithm>

namespace {

using namespace YParameters;

// The order must be that of YCompressorCurve::Knee, into which the chosen index is converted.
constexpr const char* kKneeNames[] = {"Hard", "Linear", "Soft"};

// The range reaches down to 0, and up to 10 microseconds the detector is shown as a peak one.
YString FormatRMSLength(double seconds) {
    return seconds <= 0.00001 ? TranslateString(u"Peak"_y) : FormatDuration(seconds);
}

constexpr YParameterSpec kParameters[] = {
    {.id = "gain",
     .name = "Gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .flags = NotRandomized,
     .columns = {0, 3, 3},
     .help = "<name>Gain</name> defines power modification applied on the incoming signal. If you set ratio to 1:1 and "
             "custom shape is disabled, then the plugin works simply as a fast gain processor."},
    {.id = "outputgain",
     .name = "Output gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .flags = NotRandomized | OutputLevel,
     .help = "<name>Output gain</name> defines power modification applied on the output signal. If you set ratio to "
             "1:1 and custom shape is disabled, then the plugin works simply as a fast gain processor."},
    {.id = "attack",
     .name = "Attack",
     .range = Continuous(0, 1, 0.01, FourthPower),
     .readout = MillisecondsTextCallback,
     .flags = Bold,
     .help = "<name>Attack</name> defines time required for compressor to adapt to input signal power exceeding "
             "threshold. Smaller value causes the power to increase faster."},
    {.id = "release",
     .name = "Release",
     .range = Continuous(0, 1, 0.05, FourthPower),
     .readout = MillisecondsTextCallback,
     .flags = Bold,
     .help = "<name>Release</name> defines time required for compressor to adapt to input signal power falling below "
             "threshold. Smaller value causes the power to decrease faster."},
    {.id = "rmslength",
     .name = "RMS length",
     .range = Continuous(0, 0.1, 0.001, Square),
     .readout = {FormatRMSLength, ParseMilliseconds},
     .help = "<name>RMS length</name> defines time to reach approximately 36% of original volume intensity when "
             "receiving silence. Therefore increasing this value provides slower response. Conversely, setting this "
             "value to minimal value makes it a peak compressor."},
    {.id = "threshold",
     .name = "Threshold",
     .range = Continuous(0.01, 1, 0.5),
     .readout = SquareRootGainTextCallback,
     .flags = Bold,
     .help = "<name>Threshold</name> determines minimal signal power, when the effect starts to apply."},
    {.id = "ratio",
     .name = "Ratio",
     .range = Continuous(1, 20, 1.8, Square),
     .format = "{0.2} : 1",
     .flags = Bold,
     .help = "<name>Ratio</name> defines compression ratio of input signal above threshold."},
    {.id = "kneemode",
     .name = "Knee mode",
     .range = Enumeration(kKneeNames, 0),
     .help = "<name>Knee type</name> defines the type of knee separating compressed part from the uncompressed one."},
    {.id = "kneesize",
     .name = "Knee size",
     .range = Continuous(0, 1, 0.25),
     .readout = PercentTextCallback,
     .help = "<name>Knee size</name> defines size of the knee if not hard."},
    {.id = "linkchannels",
     .name = "Link channels",
     .range = Switch(true),
     .columns = {3, 3, 3},
     .help = "<name>Link channels</name> defines if the power is defined by all channels together instead of "
             "compression based on separate channel signal powers."},
    {.id = "maximize",
     .name = "Maximize to 0dB",
     .range = Switch(false),
     .help = "<name>Maximize to 0dB</name> defines if the resulting signal power should be maximized to approach 0dB "
             "if possible."},
    {.id = "customshape",
     .name = "Custom shape",
     .range = Switch(false),
     .help = "<name>Custom shape</name> is useful to specify your own dynamics processing shape, whether for "
             "compression, gating or some more extraordinary effects."},
};

/// The bar starts at -60 dB.
double ToBarPosition(double power) {
    // An amplitude of 0.001 or less gives 0 and full scale gives 1. The outer root widens the low
    // end: an amplitude of 0.25 already stands at about 0.5.
    constexpr double kFloor = 0.001;
    return std::sqrt(std::max(std::sqrt(power) - kFloor, 0.0) / (1 - kFloor));
}

} // namespace

YCompressorAudioEffectPlugin::YCompressorAudioEffectPlugin() : YAudioEffectPlugin(kParameters, {.panelFills = true}) {
    // The shape needs its points before any state is loaded.
    ResetCustomShape();
}

void YCompressorAudioEffectPlugin::InitProcessing() {
    for (YCompressorDetector& detector : detectors_)
        detector.Reset();
    sideChain_.Reset();
    outputPower_ = heldPower_ = 0;
}

void YCompressorAudioEffectPlugin::Update() {
    customShape_ = Parameter(kCustomShape).IsOn();
    linked_ = Parameter(kLinkChannels).IsOn();
    // These flags are set before UpdateCurve, which reads customShape_ to choose its path.
    plainGain_ = !customShape_ && Value(kRatio) == 1;
    // The curve needs no sample rate, and an editor that opens before the first block shows it.
    UpdateCurve();
    if (!(SampleRate() > 0))
        return;
    for (YCompressorDetector& detector : std::span(detectors_).first(ChannelCount())) {
        detector.SetTimes(Value(kRMSLength), Value(kAttack), Value(kRelease), SampleRate());
        // Compress does not run for a plain gain, so the level would stay frozen; clearing it lets
        // compression start from silence later.
        if (plainGain_)
            detector.Reset();
    }
    sideChain_.Update(SampleRate());
}

void YCompressorAudioEffectPlugin::UpdateCurve() {
    const auto knee = Parameter(kKneeMode).As<YCompressorCurve::Knee>();
    EnableParameter(kKneeSize, knee != YCompressorCurve::Knee::Hard);
    // The threshold is set on a square-root scale, so it is squared to reach the scale of the
    // levels: 0.5 becomes 0.25.
    curve_.Setup(Value(kThreshold) * Value(kThreshold), Value(kRatio), knee, Value(kKneeSize),
                 Parameter(kMaximize).IsOn());
    // With the shape off, its points follow the curve while displays are active, so switching it
    // on starts from the curve last copied. The table is computed only when the shape is in use.
    if (customShape_)
        shapeComputer_.Compute(shape_);
    else if (BlockState().displaysActive)
        CopyCurveToCustomShape();

    inputGain_ = DecibelsToGain(Value(kGain));
    // The input gain counts twice: here for the sound, and in Compress for the detection. With +6
    // dB in and -6 dB out the sound keeps its level, yet the detector sees about twice the
    // amplitude. The make-up belongs to the curve, so a custom shape has none.
    totalGain_ = inputGain_ * DecibelsToGain(Value(kOutputGain)) * (customShape_ ? 1 : curve_.GetMakeUp());
}

void YCompressorAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                           int count) {
    const int channelCount = ChannelCount();
    if (plainGain_) {
        for (int c = 0; c < channelCount; ++c)
            MultiplyFloatByScalar(outputs[c], inputs[c], count, float(totalGain_));
    } else {
        // The outputs hold the filtered signal until the compressed one replaces it.
        const bool filtered = sideChain_.IsActive(), audition = filtered && sideChain_.play;
        if (filtered)
            sideChain_.Process(inputs, outputs, channelCount, count);
        const std::span<const float* const> sources(filtered ? outputs : inputs, channelCount);
        // Linked, one call covers all channels with the first detector; otherwise each channel is
        // a group of its own with its own detector. In stereo that is one call with two sources,
        // or two calls with one each.
        const int width = linked_ ? channelCount : 1;
        // When the side chain is auditioned, null outputs keep the filtered signal in place while
        // the detectors still follow it.
        for (int c = 0; c < channelCount; c += width)
            Compress(detectors_[c], sources.subspan(c, width), inputs + c, audition ? nullptr : outputs + c, count);
    }

    // The peak is taken from the finished outputs, so the meters include all gains.
    if (BlockState().displaysActive) {
        float peak = 0;
        for (int c = 0; c < channelCount; ++c)
            peak = std::max(peak, GetMaxAbsFloat(outputs[c], count));
        FeedLevelMeters(peak, count);
    }
}

void YCompressorAudioEffectPlugin::Compress(YCompressorDetector& detector, std::span<const float* const> sources,
                                            const float* const* inputs, float* const* outputs, int count) {
    constexpr int kChunkLength = 128;
    // The power is the mean over the channels, and the input gain is squared because it acts on
    // powers. At unity gain, samples of 0.5 and 0.1 give (0.25 + 0.01) / 2 = 0.13.
    const double weight = inputGain_ * inputGain_ / double(sources.size());
    for (int offset = 0; offset < count; offset += kChunkLength) {
        // Powers, then levels, then gains.
        std::array<double, kChunkLength> chunk;
        const int length = std::min(count - offset, kChunkLength);
        const std::span<double> values(chunk.data(), length);
        std::ranges::fill(values, 0.0);
        // The sources may be the output buffers, so all powers of a chunk must be read before the
        // last loop overwrites them.
        for (const float* source : sources)
            for (int i = 0; i < length; ++i)
                values[i] += weight * source[offset + i] * source[offset + i];
        detector.Process(values);
        // The detector has already moved on by now, so the levels stay current even when nothing
        // is written.
        if (!outputs)
            continue;
        for (double& value : values)
            value = GetGain(value) * totalGain_;
        // The gains apply to the unfiltered inputs; the side chain only decides how large they
        // are.
        for (size_t c = 0; c < sources.size(); ++c)
            for (int i = 0; i < length; ++i)
                outputs[c][offset + i] = float(inputs[c][offset + i] * values[i]);
    }
}

// The custom shape maps the square root of the input level to that of the output level, so the
// gain is the squared result over the level. If level 0.25, looked up at 0.5, comes out as 0.4,
// the gain is 0.16 / 0.25 = 0.64. Levels up to 1e-20 get a gain of 1, which avoids dividing by
// zero.
inline double YCompressorAudioEffectPlugin::GetGain(double level) {
    if (!customShape_)
        return curve_.GetGain(level);
    const double shaped = shapeComputer_.ValueAt(std::sqrt(level));
    return level > 1e-20 ? shaped * shaped / level : 1;
}

// Lets the levels and meters fall as they would over a block of zeros, without touching audio
// buffers. Detectors already at 0 are skipped, and the side chain drops its filter memory.
void YCompressorAudioEffectPlugin::ProcessSilence(int count) {
    if (plainGain_) {
        outputPower_ = heldPower_ = 0;
        return;
    }
    for (YCompressorDetector& detector : GetDetectors())
        if (detector.GetLevel() > 0)
            detector.ProcessSilence(count);
    sideChain_.Reset();
    FeedLevelMeters(0, count);
}

// Process uses only the first detector when the channels are linked, so the others are left out of
// the silence and the readings.
std::span<YCompressorDetector> YCompressorAudioEffectPlugin::GetDetectors() {
    return std::span(detectors_).first(linked_ ? 1 : ChannelCount());
}

void YCompressorAudioEffectPlugin::FeedLevelMeters(double peak, int count) {
    constexpr double kFallSeconds = 0.1, kHoldFallSeconds = 2.5;
    // A peak that is infinite or NaN counts as 0, as it would otherwise stay in the meters for
    // good.
    const double power = std::isfinite(peak) ? peak * peak : 0, seconds = count / SampleRate();
    // The power falls to about 37% in 0.1 seconds of silence, the held one in 2.5 seconds. The
    // small constant keeps the decay from ending in denormal numbers, which are slow to compute
    // with.
    outputPower_ = std::max(power, outputPower_ * std::exp(-seconds / kFallSeconds)) + kDenormalGuard;
    heldPower_ = std::max(power, heldPower_ * std::exp(-seconds / kHoldFallSeconds)) + kDenormalGuard;
}

YCompressorAudioEffectPlugin::Readings YCompressorAudioEffectPlugin::GetReadings() {
    // The lock keeps the audio thread from changing the curve and levels while they are copied.
    YMutexLocker locker(Lock());
    Readings readings{.curve = curve_, .output = ToBarPosition(outputPower_), .outputHold = ToBarPosition(heldPower_)};
    for (const YCompressorDetector& detector : GetDetectors())
        readings.levels[readings.levelCount++] = detector.GetLevel();
    // The loudest level decides the reduction shown. Gains from 0.999 up give one fixed value just
    // above 1, and smaller ones their square root, so 0.25 reads 0.5. For a plain gain the field
    // keeps its default.
    if (const double gain = GetGain(std::ranges::max(readings.levels)); !plainGain_)
        readings.gainReduction = gain >= 0.999 ? 1.000000001 : std::sqrt(gain);
    return readings;
}

// The three points lie on the diagonal, where output equals input. The table is computed at once
// so that lookups match the points.
void YCompressorAudioEffectPlugin::ResetCustomShape() {
    shape_.points.clear();
    shape_.AddEndPoints(0, 1);
    shape_.InsertPoint({.x = 0.5, .y = 0.5});
    shapeComputer_.Compute(shape_);
}

// The shape's axes are square roots of levels, so the threshold serves as x unchanged, while the
// make-up and the full-scale output need a root. With threshold 0.5 and make-up 1.44 the knee
// point is (0.5, 0.6). It goes in at the second place to keep the points in order of x.
void YCompressorAudioEffectPlugin::CopyCurveToCustomShape() {
    const double threshold = Value(kThreshold);
    auto& points = shape_.points;
    points.clear();
    shape_.AddEndPoints(0, std::sqrt(curve_.GetFullScaleOutput()));
    points.front().SetFlag(YEnvelopePoint::FixedY);
    points.insert(points.begin() + 1, {.x = threshold, .y = threshold * std::sqrt(curve_.GetMakeUp())});
}

void YCompressorAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    YStoreContext graph = context.ChildOrEmpty("graph");
    shape_.Serialize(graph);
    // Both are written as 0, so only a state from before the key converts.
    bool halfGain = false, amplitudeRatio = false;
    context.Store("halfgain", halfGain, true);
    context.Store("amplituderatio", amplitudeRatio, true);
    sideChain_.Store(context);
    // What follows only repairs and converts a loaded state.
    if (context.IsStoring())
        return;

    // A curve needs both its end points, so a state without a usable graph gets the default shape.
    if (shape_.GetCount() < 2)
        ResetCustomShape();
    // Makes room for these points now, as the audio thread may be the one to switch the shape on.
    shapeComputer_.Compute(shape_);
    // Such a state holds half the decibels, so a stored 3 becomes 6.
    if (halfGain)
        Parameter(kGain).Set(2 * Parameter(kGain).Setting());
    if (amplitudeRatio)
        ConvertOldRatio();
}

/// The ratio used to be the inverse slope of the line above the threshold. Full scale keeps its output.
void YCompressorAudioEffectPlugin::ConvertOldRatio() {
    const double threshold = std::pow(Parameter(kThreshold).Setting(), 2);
    // At a threshold of full scale nothing lies above it, and the logarithm of 1 below would be a
    // division by zero.
    if (threshold == 1)
        return;
    // With threshold setting 0.5 and old ratio 3, the threshold is 0.25 and full scale comes out
    // at 0.25 + 0.75 / 3 = 0.5. The logarithms of 0.5 and 0.25 stand at 0.5, so the new ratio is 1
    // / (1 - 0.5) = 2. An old ratio of 1 stays 1.
    const double fullScaleOutput = threshold + (1 - threshold) / Parameter(kRatio).Setting();
    Parameter(kRatio).Set(1 / (1 - std::log(fullScaleOutput) / std::log(threshold)));
}
