/*
 * Runs a chain of optional tools over each block: panorama and volume, gain, DC blockers,
 * inversion, swapping, delay, level detectors, maths, a typed expression and a stereo coder. The
 * first step brings the input to the outputs and the later ones work there in place, each on the
 * result of the one before. InitProcessing builds the state of each channel, which Process needs,
 * and Update derives the delay length and the detector coefficients from the parameters.
 */
#include "plugins/YUtility/YUtilityAudioEffectPlugin.h"

#include "base/YException.h"
#include "base/xml/YXMLItem.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/OnePole.h"
#include "dsp/kernels/StereoKernels.h"

#include <numbers>

namespace {

// Passes each sample on, though the expression stage limits it to -1..1.
constexpr const char* kDefaultExpression = "x";

// In the order of their enumerations.
constexpr double kLogarithmsOfBases[] = {std::numbers::ln2, 1, std::numbers::ln10};
// The first two undo each other: 1 and 0.5 become 0.75 and 0.25, and then 1 and 0.5 again.
constexpr YStereoMatrix kCoders[] = {
    {0.5, 0.5, 0.5, -0.5}, {1, 1, 1, -1}, {0.5, 0.5, 0.5, 0.5}, {0.5, -0.5, 0.5, -0.5}};

/// Mixes two channels by the matrix that `matrixOf` makes of two ramped values.
void MixStereo(const float* const* inputs, float* const* outputs, int count, const YRamp& a, const YRamp& b,
               auto matrixOf) {
    if (!a.moving && !b.moving)
        return ApplyStereoMatrix(outputs[0], outputs[1], inputs[0], inputs[1], count,
                                 matrixOf(float(a.start), float(b.start)));
    for (int i = 0; i < count; ++i) {
        const YStereoMatrix matrix = matrixOf(float(a.At(i)), float(b.At(i)));
        // Both inputs are read before either output is written, because the buffers may be the
        // same.
        const float left = inputs[0][i], right = inputs[1][i];
        outputs[0][i] = left * matrix.aFromA + right * matrix.aFromB;
        outputs[1][i] = left * matrix.bFromA + right * matrix.bFromB;
    }
}

/// Moves every sample by the ramped share of the way to `function` of it.
void BlendWith(std::span<float* const> channels, int count, const YRamp& amount, auto function) {
    if (!amount.moving && amount.start == 0)
        return;
    for (float* samples : channels)
        for (int i = 0; i < count; ++i)
            samples[i] = float(samples[i] + amount.At(i) * (function(double(samples[i])) - samples[i]));
}

bool StaysAt(const YRamp& ramp, double value) {
    return !ramp.moving && ramp.start == value;
}

} // namespace

YUtilityAudioEffectPlugin::YUtilityAudioEffectPlugin() : YAudioEffectPlugin(GetTable(), {.panelFills = true}) {
    Parameter(kExpressionText).text = kDefaultExpression;
    CompileExpression();
}

void YUtilityAudioEffectPlugin::InitProcessing() {
    // Clearing first gives every channel a fresh state; a resize alone would keep the old filters,
    // delays and sample counts.
    channels_.clear();
    channels_.resize(ChannelCount());
    for (Channel& channel : channels_) {
        // Reserves for the largest delay the parameters allow, so that later changes of length
        // stay within it.
        channel.delay.Reserve(
            GetDelayLength(Parameter(kDelayTime).range.maximum, Parameter(kDelaySamples).range.maximum));
        channel.variables.values[YExpressionVariables::kSampleRate] = SampleRate();
    }
}

void YUtilityAudioEffectPlugin::ParameterChanged(int index) {
    // On the thread of the edit, which leaves `Update` nothing to compile on the audio thread.
    if (index == kExpressionText)
        CompileExpression();
}

void YUtilityAudioEffectPlugin::CompileExpression() {
    if (Parameter(kExpressionText).text == compiledText_)
        return;
    // Remembered before the attempt, so a text that fails is not compiled again at every Update.
    compiledText_ = Parameter(kExpressionText).text;
    try {
        // emplace drops the old expression first, so after a throw there is none and Process skips
        // the stage.
        expression_.emplace(compiledText_);
    } catch (const YException&) {
        // A text that is still being typed leaves the audio as it is.
    }
}

void YUtilityAudioEffectPlugin::Update() {
    CompileExpression();
    const int delayLength = IsOn(kDelay) ? GetDelayLength(Value(kDelayTime), Value(kDelaySamples)) : 0;
    delaying_ = delayLength > 0;
    const auto keepOf = [this](int time) { return GetOnePoleKeep(Value(time) * SampleRate()); };
    for (Channel& channel : channels_) {
        if (delaying_)
            channel.delay.SetLength(delayLength);
        channel.rms.keep = keepOf(kRMSLength);
        channel.rms.holdKeep = keepOf(kRMSHold);
        channel.envelope.attackKeep = keepOf(kAttack);
        channel.envelope.releaseKeep = keepOf(kRelease);
    }
}

void YUtilityAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                        int count) {
    const int channelCount = ChannelCount();
    if (channelCount == 2) {
        ProcessChannelPanorama(inputs, outputs, count);
        ProcessVolumeAndPanorama(outputs, count);
    } else {
        MixWithParameterGain(Parameter(kVolume), inputs, outputs, count);
    }
    ApplyGain(Parameter(kGain), outputs, count);

    for (int c = 0; c < channelCount && IsOn(kDCBlocker); ++c)
        channels_[c].dcBlocker.Process({outputs[c], size_t(count)}, Parameter(kDCAttenuation).Index() + 1,
                                       Value(kDCQuality));
    if (IsOn(kInvertLeft))
        NegateFloats(outputs[0], count);
    if (channelCount > 1 && IsOn(kInvertRight))
        NegateFloats(outputs[1], count);
    // Comes after the inversions, so with the swap on, kInvertLeft affects the signal that leaves
    // on the right.
    if (channelCount > 1 && IsOn(kSwap))
        std::swap_ranges(outputs[0], outputs[0] + count, outputs[1]);

    for (int c = 0; c < channelCount; ++c) {
        const std::span samples(outputs[c], count);
        if (delaying_)
            channels_[c].delay.Process(samples.data(), count);
        if (IsOn(kRMS))
            channels_[c].rms.Process(samples);
        if (IsOn(kEnvelope))
            channels_[c].envelope.Process(samples);
    }
    if (IsOn(kMath))
        ProcessMaths(outputs, count);
    if (IsOn(kExpression) && expression_)
        ProcessExpression(outputs, count);
    if (IsOn(kCoder) && channelCount == 2)
        ApplyStereoMatrix(outputs[0], outputs[1], outputs[0], outputs[1], count,
                          kCoders[Parameter(kCoderMode).Index()]);
}

void YUtilityAudioEffectPlugin::ProcessChannelPanorama(const float* const* inputs, float* const* outputs, int count) {
    const YRamp left = Parameter(kPanoramaLeft).StartRamp(count), right = Parameter(kPanoramaRight).StartRamp(count);
    if (StaysAt(left, -1) && StaysAt(right, 1))
        return CopyInputToOutput(inputs, outputs, count);
    // The pans place each input between the two outputs with weights that add up to 1. At 0 and 0
    // both outputs are the mean of left and right; at -1 and 1 the matrix is the identity, which
    // the plain copy above stands for.
    MixStereo(inputs, outputs, count, left, right, [](float leftPan, float rightPan) {
        return YStereoMatrix{(1 - leftPan) / 2, (1 - rightPan) / 2, (1 + leftPan) / 2, (1 + rightPan) / 2};
    });
}

void YUtilityAudioEffectPlugin::ProcessVolumeAndPanorama(float* const* buffers, int count) {
    const YRamp panorama = Parameter(kPanorama).StartRamp(count);
    if (StaysAt(panorama, 0))
        return ApplyGain(Parameter(kVolume), buffers, count);
    // What one side loses, the other gains.
    MixStereo(buffers, buffers, count, panorama, Parameter(kVolume).ComputeRampedGain(count),
              [](float pan, float gain) {
                  // At pan 0.5 and gain 1, left keeps half of itself, and right becomes all of
                  // right plus half of left. The gain is part of the matrix, so the volume is
                  // applied once on either path.
                  const float toLeft = std::max(-pan, 0.f) * gain, toRight = std::max(pan, 0.f) * gain;
                  return YStereoMatrix{gain - toRight, toLeft, toRight, gain - toLeft};
              });
}

void YUtilityAudioEffectPlugin::ProcessMaths(float* const* buffers, int count) {
    // Keeps the power well inside the range of a float.
    constexpr double kLargestExponent = 80;
    const std::span channels(buffers, ChannelCount());
    const double logOfBase = kLogarithmsOfBases[Parameter(kBase).Index()];
    // Blending towards x + 1 adds the amount itself: 0.25 takes 0.5 to 0.75.
    BlendWith(channels, count, Parameter(kAdd).StartRamp(count), [](double x) { return x + 1; });
    // The power is computed as exp(x * ln base): with base 2, 3 becomes 8.
    BlendWith(channels, count, Parameter(kExp).StartRamp(count),
              [=](double x) { return std::exp(std::min(x * logOfBase, kLargestExponent)); });
    // Zero and negative samples count as 1e-20, whose logarithm to base 10 is -20.
    BlendWith(channels, count, Parameter(kLog).StartRamp(count),
              [=](double x) { return std::log(std::max(x, 1e-20)) / logOfBase; });
}

void YUtilityAudioEffectPlugin::ProcessExpression(float* const* buffers, int count) {
    // The channels share one compiled expression but not its history, which lies in their own
    // variables. p1 and p2 are set once per block, not ramped.
    for (Channel& channel : channels_) {
        channel.variables.values[YExpressionVariables::kP1] = Value(kParam1);
        channel.variables.values[YExpressionVariables::kP2] = Value(kParam2);
        expression_->Process(channel.variables, {*buffers++, size_t(count)});
    }
}

int YUtilityAudioEffectPlugin::GetTailSize() const {
    // A formula can sound without input, from n or from its own past outputs, so no length in
    // samples is given.
    if (IsOn(kExpression) && expression_)
        return -1;
    // Four times the sum of both times: 0.25 s each at 48000 Hz give 96000 samples.
    const auto decayOf = [this](int first, int second) {
        return int(4 * SampleRate() * (Value(first) + Value(second)));
    };
    return (IsOn(kDelay) ? GetDelayLength(Value(kDelayTime), Value(kDelaySamples)) : 0) +
           (IsOn(kDCBlocker) ? 1024 : 0) + (IsOn(kRMS) ? decayOf(kRMSLength, kRMSHold) : 0) +
           (IsOn(kEnvelope) ? decayOf(kAttack, kRelease) : 0);
}

void YUtilityAudioEffectPlugin::LoadSettings(YXMLItem& item) {
    // Settings without an expression get the default one before the base class reads them.
    if (!item.FindAttribute("parameterExpression"))
        item.SetAttribute("parameterExpression", kDefaultExpression);
    YAudioEffectPlugin::LoadSettings(item);
}
