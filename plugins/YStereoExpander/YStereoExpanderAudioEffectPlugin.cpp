/*
 * Widens a stereo signal by working on a single signal, left minus right. Process takes that
 * difference through the optional band filters, mixes it with a delayed copy, then adds the result
 * to the left channel and subtracts it from the right. InitProcessing clears the filter memory and
 * makes room for the longest delay, while Update turns parameter values into a delay length and
 * filter designs. The two depths play no part in Update, since Process reads them on each call.
 */
#include "plugins/YStereoExpander/YStereoExpanderAudioEffectPlugin.h"

#include "base/xml/YXMLItem.h"
#include "dsp/filters/BiquadChain.h"
#include "dsp/filters/OverflowGuard.h"

namespace {

using namespace YParameters;

/// Common logarithms of 100 Hz and 10 kHz. With both at exactly these defaults, the filters are off.
constexpr double kDefaultHighPass = 2, kDefaultLowPass = 4;
/// In seconds.
constexpr double kLongestDelay = 0.01;

// Values are looked up by the enum in the header, so the rows must keep its order.
constexpr YParameterSpec kParameters[] = {
    {.id = "depth",
     .name = "Depth",
     .range = Continuous(-1, 1, 0.3),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .columns = {0, 3, 3},
     .help = "<name>Depth</name> defines how powerful is stereo excitement."},
    {.id = "highpassfrequency",
     .name = "High pass frequency",
     .range = Continuous(kLog20Hz, kLog20kHz, kDefaultHighPass),
     .readout = LogFrequencyTextCallback,
     .help = "<name>High pass frequency</name> defines expansion passband."},
    {.id = "lowpassfrequency",
     .name = "Low pass frequency",
     .range = Continuous(kLog20Hz, kLog20kHz, kDefaultLowPass),
     .readout = LogFrequencyTextCallback,
     .help = "<name>Low pass frequency</name> defines expansion passband."},
    {.id = "resonancereal",
     .name = "Resonance",
     .range = Continuous(0, 1, 0),
     .readout = PercentTextCallback,
     .help = "<name>Resonance</name> defines filter resonance."},
    {.id = "delay",
     .name = "Delay",
     .range = Continuous(0, kLongestDelay, 0.002),
     .readout = MillisecondsTextCallback,
     .help = "<name>Delay</name> determines expansion delay time. Note that this preserves the monophonic content."},
    {.id = "delaydepth",
     .name = "Delay depth",
     .range = Continuous(0, 1, 0),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .help = "<name>Delay depth</name> defines how powerful the delay-based stereo excitement."},
};

} // namespace

YStereoExpanderAudioEffectPlugin::YStereoExpanderAudioEffectPlugin()
    : YAudioEffectPlugin(kParameters, {.panelFills = true}) {}

void YStereoExpanderAudioEffectPlugin::InitProcessing() {
    bandStates_ = {};
    delay_.Free();
    // Room for the longest setting and one sample more: 481 at 48 kHz, where 10 ms are 480
    // samples.
    delay_.Reserve(int(kLongestDelay * SampleRate()) + 1);
}

void YStereoExpanderAudioEffectPlugin::Update() {
    // Written as a negation so that a NaN rate is turned away as well as zero.
    if (!(SampleRate() > 0))
        return;
    delay_.SetLength(int(Value(kDelay) * SampleRate()));
    // Moving either frequency switches both sections on. With the high pass at 50 Hz, for example,
    // the low pass also runs at its default of 10 kHz.
    filtered_ = Value(kHighPassFrequency) != kDefaultHighPass || Value(kLowPassFrequency) != kDefaultLowPass;
    if (!filtered_)
        return;

    const auto design = [&](YAudioFilters::Filter& section, YAudioFilters::FilterType type, int frequency,
                            double leastDamping) {
        // Resonance 0 gives a damping of 1.4 and passes on its reciprocal, about 0.71, for both
        // sections. Resonance 1 gives 10 for the low pass and 50 for the high pass.
        const double damping = std::lerp(1.4, leastDamping, Value(kResonance));
        section.Setup(type, 0, std::pow(10.0, Value(frequency)), SampleRate(), 1 / damping);
    };
    design(band_[0], YAudioFilters::FilterType::LowPass, kLowPassFrequency, 0.1);
    design(band_[1], YAudioFilters::FilterType::HighPass, kHighPassFrequency, 0.02);
}

void YStereoExpanderAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                               int count) {
    if (ChannelCount() != 2)
        return CopyInputToOutput(inputs, outputs, count);

    // The outputs serve as work buffers until the last step.
    float *side = outputs[1], *delayed = outputs[0];
    // The inputs are read again in the last step, so this relies on the outputs being separate
    // buffers.
    WeightedSumFloats(side, inputs[0], 1, inputs[1], -1, count);
    if (filtered_) {
        ProcessBiquads(band_, bandStates_.data(), side, side, count);
        // The filters feed back their own past, so after an overflow their memory is cleared too,
        // or the bad values would return in the next block.
        if (SilenceOverflow(side, count))
            bandStates_ = {};
    }
    const auto depth = float(Value(kDepth)), delayDepth = float(Value(kDelayDepth));
    if (delayDepth >= 1e-20f) {
        delay_.Process(side, delayed, count);
        WeightedSumFloats(side, side, depth, delayed, delayDepth, count);
    } else {
        ScaleFloatsInPlace(side, count, depth);
    }
    // The left output goes first, because the right one still holds the difference that both need.
    // Without filter or delay, inputs 0.5 and 0.1 at depth 0.3 give a share of 0.12, hence 0.62
    // and -0.02, and the sum stays 0.6.
    AddFloatVectors(outputs[0], inputs[0], side, count);
    WeightedSumFloats(outputs[1], inputs[1], 1, side, -1, count);
}

bool YStereoExpanderAudioEffectPlugin::IsSilent() const {
    return GetMaxAbsFloat(delay_.GetRing().data(), delay_.GetLength()) < 1e-20f;
}

void YStereoExpanderAudioEffectPlugin::LoadSettings(YXMLItem& item) {
    // The resonance of earlier versions ran the other way.
    if (const YString* old = item.FindAttribute("parameterresonance"))
        item.SetAttributeDouble("parameterresonancereal", 1 - old->ToDouble());
    // The converted attribute has to be in place before the base class loads the item. An old
    // value of 0.25 loads as 0.75, and replaces a new-style value if the item holds both.
    YAudioEffectPlugin::LoadSettings(item);
}
