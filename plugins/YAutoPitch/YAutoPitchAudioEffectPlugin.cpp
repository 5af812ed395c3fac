/*
 * Corrects pitch frame by frame in the frequency domain. Process cuts each block where the first
 * channel completes a frame; that channel's processor analyses the frame, and Correct turns the
 * fundamental into a ratio in settings_, which the other channels then read for the same frame.
 * InitProcessing must come first, since it picks the FFT size and creates the processors that
 * Update and Process work with.
 */
#include "plugins/YAutoPitch/YAutoPitchAudioEffectPlugin.h"

#include "dsp/kernels/StereoKernels.h"
#include "dsp/pitch/YAudioFFTProcessor.h"
#include "values/YWetDryMix.h"

#include <algorithm>
#include <bit>

namespace {

using namespace YParameters;

constexpr const char* kCentsFormat = "{+0.1} cents";

// The order, groups included, must match the enum in the class, whose values index this table:
// kDepth is 1, kEffectsGroup is 4. Process reads the entries marked NoUpdate afresh for each
// block, and Update does not use them.
constexpr YParameterSpec kParameters[] = {
    {.name = "Automatic tuning",
     .range = Group(),
     .columns = {1, 1, 1},
     .help = "<name>Tuning panel</name> contains parameters controlling the automatic tuning algorithm. Most of them "
             "affect the naturality of the output."},
    {.id = "AutoTuneDepth",
     .name = "Depth",
     .range = Continuous(0, 1, 0.5),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .help = "<name>Depth</name> defines how accurate the output should be. With 100% depth the output usually sounds "
             "\"machine-like\", exactly in tune. With lower depth the plugin tolerates more deviations."},
    {.id = "AutoTuneSpeed",
     .name = "Speed",
     .range = Continuous(0, 1, 0.5),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .help = "<name>Speed</name> defines how quickly the plugin adjusts, when a note has been changed. Higher speed "
             "makes the results immediately in tune, but can cause less natural results."},
    {.id = "Detune",
     .name = "Detune",
     .range = Continuous(-100, 100, 0),
     .format = kCentsFormat,
     .help = "<name>Detune</name> defines global pitch change in cents of a semitone."},
    {.name = "Effects",
     .range = Group(),
     .flags = JoinsRow,
     .columns = {1, 1, 1},
     .help = "<name>Effects panel</name> contains additional parameters that affect resulting sound."},
    {.id = "DryWet",
     .name = "Dry/wet",
     .range = Continuous(0, 2, 2),
     .readout = YWetDryMix::TextCallback,
     .help = "<name>Dry/wet</name> defines amount of the dry & wet signals. Note that if you don't apply any global "
             "pitch shifting and leave C0 key enabled, than the C0 will basically contain the dry signal."},
    {.id = "Width",
     .name = "Width",
     .range = Continuous(-100, 100, 0),
     .format = kCentsFormat,
     .help = "<name>Width</name> defines pitch difference between channels. This can generally be used to perform some "
             "kind of stereo expansion or make the track sound like it has been recorded twice and panned hard left "
             "and hard right."},
    {.id = "KeepFormants",
     .name = "Keep formants",
     .range = Continuous(0, 1, 1),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .help =
         "<name>Keep formants</name> makes the vocoder algorithm try to smaller the altering of the spectral envelope. "
         "Most natural instruments including human voice does not change complete spectrum when changing pitch. "
         "However pitch shifting algorith does that since it does not follow the complex physical laws, which results "
         "in the typical mickey-mouse effect etc. Keeping formats tries to approximate these physical laws."},
    {.id = "FormantShift",
     .name = "Formant shift",
     .range = Continuous(-12, 12, 0),
     .format = "{+0.02} semitones",
     .flags = NoUpdate,
     .help = "<name>Formant shift</name> lets you manually alter the formant information, which generally results in "
             "no pitch shifting, but creating the mickey-mouse effect for example."},
};

/// The power of two that comes nearest to 1024 samples at 44.1 kHz; the lower one at a tie.
int ChooseFFTSize(double sampleRate) {
    // At 48 kHz the ideal is 1114, which is 90 above 1024 and 934 below 2048, so 1024 is taken; 96
    // kHz gives 2229 and so 2048. An exact power of two is its own bit_ceil, and is kept.
    const auto ideal = unsigned(std::clamp<double>(sampleRate * 1024 / 44100, 16, YPitchFFTBase::MaxFFTSize));
    const unsigned above = std::bit_ceil(ideal), below = above / 2;
    return int(above - ideal < ideal - below ? above : below);
}

} // namespace

/// One channel. The first one also drives the correction.
class YAutoPitchAudioEffectPlugin::FFTProcessor final : public YAudioFFTProcessor {
public:
    FFTProcessor(YAutoPitchAudioEffectPlugin& owner, bool detects) : owner_(owner), detects_(detects) {
        SetUp(owner.fftSize_);
        Restart();
    }

    void Restart() {
        analysis_.Prepare(Overlap, owner_.SampleRate(), GetFFTSize());
        shifter_.Reset();
    }

    /// Detune and width.
    double ratio = 1;

private:
    void ProcessFrame(std::span<float> spectrum) override {
        analysis_.AnalyseFrame(spectrum);
        if (detects_)
            owner_.Correct(analysis_.FindFundamental(), GetHop());
        // Copied after Correct has run, so that the frame is shifted by its own correction.
        // Multiplying the shared settings instead would pass this channel's detune on to the next
        // one.
        YPitchShifter::Settings settings = owner_.settings_;
        settings.ratio *= ratio;
        shifter_.Shift(analysis_, settings, spectrum);
    }

    YAutoPitchAudioEffectPlugin& owner_;
    bool detects_;
    YPitchFFTPeak analysis_;
    YPitchShifter shifter_;
};

YAutoPitchAudioEffectPlugin::YAutoPitchAudioEffectPlugin() : YAudioEffectPlugin(kParameters, {.panelFills = true}) {
    AddSpecialParameter({.name = "Scale", .object = &scale_});
}

// Defined here, where FFTProcessor is complete, as the unique pointers need for deleting it.
YAutoPitchAudioEffectPlugin::~YAutoPitchAudioEffectPlugin() = default;

void YAutoPitchAudioEffectPlugin::InitProcessing() {
    // Set before the processors are created, because they read it in their constructor. Their
    // ratio is 1 until Update gives them detune and width.
    fftSize_ = ChooseFFTSize(SampleRate());
    processors_.clear();
    for (int c = 0; c < ChannelCount(); ++c)
        processors_.push_back(std::make_unique<FFTProcessor>(*this, c == 0));
    tuner_.sampleRate = SampleRate();
    tuner_.Update();
    // A restart starts afresh, so that no correction glides on from the pitch heard before it.
    tuner_.Reset();
    frequency_ = 0;
    settings_.ratio = 1;
    tuning_ = {};
}

void YAutoPitchAudioEffectPlugin::Update() {
    const int channelCount = int(processors_.size());
    const double width = Value(kWidth);
    for (int c = 0; c < channelCount; ++c) {
        // For stereo with width 20 and no detune, the lowest is -20 / 2 * 1 = -10 cents, and the
        // second channel gets -10 + 20 = 10. A single channel gets the detune alone, since 1 / 2
        // is 0 in integers, and the max below keeps it from dividing by zero.
        const double lowest = Value(kDetune) - width / channelCount * (channelCount / 2);
        processors_[c]->ratio = std::exp2((lowest + width * c / std::max(channelCount - 1, 1)) / 1200);
    }
}

void YAutoPitchAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                          int count) {
    // The gains are taken at the ramp's start and hold for the whole block.
    const double mix = Parameter(kDryWet).StartRamp(count).start;
    settings_.dry = float(YWetDryMix::GetDryGain(mix));
    settings_.wet = float(YWetDryMix::GetWetGain(mix));
    settings_.keepFormants = Value(kKeepFormants);
    // The sign is turned, so +12 semitones give 0.5.
    settings_.formantRatio = std::exp2(-Value(kFormantShift) / 12);
    // The tuner holds the values last applied, so its Update runs only when one of them has
    // changed.
    if (tuner_.speed != Value(kSpeed) || tuner_.depth != Value(kDepth)) {
        tuner_.speed = Value(kSpeed);
        tuner_.depth = Value(kDepth);
        tuner_.Update();
    }

    // Shifted apart, left and right would lose the phase between them.
    const bool midSide = ChannelCount() == 2 && Value(kWidth) == 0;
    // The outputs serve as the working buffer: the mid goes into the first channel, where the
    // pitch is detected, and the processors then work in place.
    if (midSide) {
        EncodeMidSide(outputs[0], outputs[1], inputs[0], inputs[1], count);
        inputs = outputs;
    }
    // Frame by frame, so that every channel gets the correction that belongs to its frame.
    for (int offset = 0, run = 0; offset < count; offset += run) {
        // With 100 samples to go to the next frame, a block of 256 begins with a run of 100. All
        // processors share one FFT size and get the same runs, so their frames complete together.
        // Given the whole block at once, the later channels would see only the ratio of its last
        // frame.
        run = std::min(count - offset, processors_[0]->GetSamplesToFrame());
        for (int c = 0; c < ChannelCount(); ++c)
            processors_[c]->Process(outputs[c] + offset, inputs[c] + offset, run);
    }
    if (midSide)
        EncodeSumDifference(outputs[0], outputs[1], outputs[0], outputs[1], count);
}

void YAutoPitchAudioEffectPlugin::Correct(double fundamental, int hop) {
    // A frame without a fundamental goes on with the last one found, so the correction does not
    // drop out in between. Until a first one is found, the ratio stays 1.
    if (fundamental > 0)
        frequency_ = fundamental;
    if (frequency_ == 0)
        return;
    tuner_.ProcessFrequency(frequency_, hop);
    tuning_ = {tuner_.GetInputNote(), tuner_.GetOutputNote(), tuner_.GetTargetNote()};
    // Twelve semitones double the frequency: input 56.5 and output 57 give 2^(0.5/12), about
    // 1.029.
    settings_.ratio = std::exp2((tuning_.output - tuning_.input) / 12);
}

YAutoPitchAudioEffectPlugin::Tuning YAutoPitchAudioEffectPlugin::GetTuning() const {
    YMutexLocker locker(Lock());
    return tuning_;
}

void YAutoPitchAudioEffectPlugin::ResetProcessors() {
    YMutexLocker locker(Lock());
    // The tuner and the last frequency are not touched, so the correction goes on from where it
    // was.
    for (const auto& processor : processors_)
        processor->Restart();
}
