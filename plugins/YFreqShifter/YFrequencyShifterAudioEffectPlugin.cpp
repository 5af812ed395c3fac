/*
 * Shifts the frequencies of a signal by a number of hertz, using single-sideband modulation. For
 * each channel, Shift adds the echo to the input, filters off what the shift would push out of
 * range, splits the result into two signals a quarter period apart and multiplies them with two
 * oscillators equally far apart, so that their sum keeps one sideband. This goes into the echo
 * line before Process mixes in the dry signal. InitProcessing reserves the lines, Update turns
 * parameters into steps and filters, and Process sets the echo length itself while it follows the
 * tempo.
 */
#include "plugins/YFreqShifter/YFrequencyShifterAudioEffectPlugin.h"

#include "base/YRandom.h"
#include "dsp/filters/OverflowGuard.h"
#include "dsp/kernels/FloatKernels.h"
#include "modulation-effects/ModulationKernels.h"

using YAudioFilters::FilterType;

namespace {

using namespace YParameters;

// The parameter is the cube root of the shift, which gives small shifts most of its travel.
double ToHertz(double shift) {
    // The sign survives the cube: 0.1 gives 10 Hz, 0.5 gives 1250 Hz and -1 gives -10000 Hz.
    return 10000 * shift * shift * shift;
}
double FromHertz(double hertz) {
    // cbrt takes negative values too, which pow with 1/3 would turn into NaN: -80 Hz gives -0.2.
    return std::cbrt(hertz / 10000);
}

YString FormatShift(double shift) {
    return FormatFrequency(ToHertz(shift));
}
std::optional<double> ParseShift(const YString& text) {
    return FromHertz(*ParseFrequency(text));
}

// Update reads the chosen place as a YHilbertPair::Character, so the order has to match that
// enumeration.
constexpr const char* kCharacterNames[] = {"Clean", "Soft", "Rough", "Ugly"};

consteval YParameterSpec InTwoColumns(YParameterSpec group) {
    group.columns = {2, 2, 2};
    return group;
}

// The parameters marked NoUpdate are not used by Update but read while processing, so changing
// them needs no new filter design.
constexpr YParameterSpec kParameters[] = {
    {.id = "DryWet",
     .name = "Dry/wet",
     .range = Continuous(0, 1, 1),
     .readout = PercentTextCallback,
     .flags = NoUpdate | Bold,
     .columns = {0, 3, 3},
     .help = "<name>Depth</name> determines how powerful the effect is, thus this is the ratio between dry and wet "
             "signals."},
    {.id = "Shift",
     .name = "Shift",
     .range = Continuous(-1, 1, 0),
     .readout = {FormatShift, ParseShift},
     .flags = Bold | Interpolated,
     .help = "<name>Shift</name> defines the amount each frequency is shifted. The more you move each frequency, the "
             "more they will loose harmonic relationship and start sounding dirty and distorted."},
    {.id = "Width",
     .name = "Width",
     .range = Continuous(-2, 2, 1),
     .readout = PercentTextCallback,
     .flags = Interpolated,
     .help =
         "<name>Width</name> controls frequency shift between channels. It is applied as multiplicative coefficient, "
         "which means that if first channel is shifted by S, then second channel is shifted by S*Width. If you are "
         "using multichannel setup, then the next channel S*Width*Width etc. For example, if you set shift to 100Hz "
         "and width to -100% in stereo setup, then left channel is shifted by +100Hz and right one by -100Hz. Any "
         "value other than 100% makes each channel shifted by different amount, which provides more sound width."},
    {.id = "FeedBack",
     .name = "Feedback",
     .range = Continuous(0, 0.99, 0),
     .readout = PercentTextCallback,
     .flags = NoUpdate,
     .help = "<name>Feedback</name> controls how much of the output signal is sent back with some delay. As a result "
             "such signal is shifted once more every time it is fed back. This results in sequencies with constantly "
             "changing spectrum."},
    {.id = "FeedBackDelay",
     .name = "Delay",
     .range = Continuous(0, 1, 0.01, Square),
     .readout = MillisecondsTextCallback,
     .help = "<name>Delay</name> determines the feedback delay. You can also use synchronization below to make the "
             "delay adjust to song's tempo."},
    {.id = "Character",
     .name = "Character",
     .range = Enumeration(kCharacterNames, 0),
     .help = "<name>Character</name> controls a filtering system used in the plugin and determines the output sound "
             "character. There is no comparison in suond quality, you have to choose the one you like for particular "
             "audio."},
    {.id = "Prefiltering",
     .name = "Prefiltering",
     .range = Switch(true),
     .flags = NoUpdate,
     .help = "<name>Prefiltering</name> enables input filter, which removes frequencies which cannot be shifted, "
             "because they are too high or too low to be represented and reproducted. If these frequencies are not "
             "removed using this filter, they will present themselves as aliasing, which may or may not be desired. "
             "For cleaner results you should keep the filter enabled."},
    InTwoColumns(YAudioPluginHostSync::kGroup),
    YAudioPluginHostSync::kLength,
    YAudioPluginHostSync::kType,
    // Holds the place of the phase, which a delay does not have.
    {.id = "Reserved", .name = "Reserved", .range = Continuous(0, 1, 0), .flags = Hidden, .help = "Reserved"},
};

/// Shapes other than the sine have a gain above 1, so echoes can grow. They stop at +20 dB.
constexpr float kLoudestEcho = 10;

/// True four times in five. Unlike other draws, it reads the top bit of the state too.
bool DrawUsualCase(YRandom& random) {
    // Without this step two draws in a row would read the same state and agree.
    random.Next();
    return (random.GetState() >> 16) % 5 != 0;
}

} // namespace

// Filters off what the shift would fold over. At 48 kHz, +100 Hz needs a low-pass at 23900 Hz and
// -100 Hz a high-pass at 100 Hz. Within 20 Hz either way there is no type, and Process leaves the
// samples alone.
void YFrequencyShifterAudioEffectPlugin::Prefilter::Design(double shift, double sampleRate) {
    constexpr double kMargin = 20, kQ = 0.7;
    std::optional<FilterType> type;
    if (std::abs(shift) > kMargin)
        type = shift < 0 ? FilterType::HighPass : FilterType::LowPass;
    // Started from the history of the other type, the sections would ring loudly.
    if (type != type_)
        states_ = {};
    type_ = type;
    if (!type)
        return;

    // Keeps the cut-off at least 20 Hz from either end: at a rate of 16 kHz a shift of 10 kHz
    // counts as 7980 Hz, so the low-pass lands at 20 Hz.
    const double nyquist = sampleRate / 2, lost = std::min(std::abs(shift), nyquist - kMargin);
    sections_[0].Setup(*type, 0, shift < 0 ? lost : nyquist - lost, sampleRate, kQ);
    sections_.fill(sections_[0]);
}

void YFrequencyShifterAudioEffectPlugin::Prefilter::Process(float* samples, int count) {
    if (!type_)
        return;
    ProcessBiquads(sections_, states_.data(), samples, samples, count);
    // Broken values would otherwise keep circulating in the sections.
    if (SilenceOverflow(samples, count))
        states_ = {};
}

YFrequencyShifterAudioEffectPlugin::YFrequencyShifterAudioEffectPlugin()
    : YAudioEffectPlugin(kParameters, {.usesTransport = true, .panelFills = true}),
      hostSync_(Parameter(kSync), Parameter(kSyncLength), Parameter(kSyncType), nullptr) {
    AddSpecialParameter({.name = "Shape", .object = &generator_});
}

void YFrequencyShifterAudioEffectPlugin::InitProcessing() {
    generator_.SetLock(&Lock());
    // There is nothing yet for a new shape to go on from.
    generator_.UpdateIfChanged();
    clickRemover_.Reset();
    // Makes the next Update design the Hilbert pair again even if the character is the same, since
    // the sample rate may have changed.
    character_.reset();
    channels_ = {};
    for (Channel& channel : Channels())
        channel.echo.Reserve(GetLongestDelay());
}

void YFrequencyShifterAudioEffectPlugin::Update() {
    const double rate = SampleRate();
    if (rate <= 0)
        return;
    if (const auto character = Parameter(kCharacter).As<YHilbertPair::Character>(); character != character_) {
        character_ = character;
        hilbert_.Design(rate, character);
        // The history of other sections would make these ring loudly.
        for (Channel& channel : Channels())
            channel.hilbert.Reset();
    }

    const double width = Value(kWidth);
    double shift = ToHertz(Value(kShift));
    for (Channel& channel : Channels()) {
        channel.step = shift / rate;
        channel.prefilter.Design(shift, rate);
        // Equal steps keep the phases as far apart as they were, so a former width would linger
        // between the channels if they did not take the phase of the first.
        if (width == 1)
            channel.phase = channels_[0].phase;
        // A shift of 100 Hz with a width of -1 gives 100, -100, 100 and so on; a width of 0.5
        // gives 100, 50, 25.
        shift *= width;
    }

    if (!hostSync_.IsEnabled())
        SetDelay(rate * Value(kDelay));
    EnableParameter(kDelay, !hostSync_.IsEnabled());
}

int YFrequencyShifterAudioEffectPlugin::GetLongestDelay() const {
    // 21 s at 48 kHz, and never less than the range of the parameter.
    return std::max(1 << 20, int(SampleRate()));
}

double YFrequencyShifterAudioEffectPlugin::GetSynchronizedDelay(double tempo) const {
    // 240 / tempo is four beats in seconds, so at 48 kHz a tempo of 120 and a factor of 1 give
    // 48000 samples after halving. Without a usable tempo the present length stays, or the default
    // is taken if there is none.
    const double halfPeriod = tempo > 0 ? SampleRate() * 240 / (tempo * hostSync_.GetRateFactor()) / 2 : 0;
    if (halfPeriod >= 1)
        return halfPeriod;
    const int present = channels_[0].echo.GetLength();
    return present > 0 ? present : SampleRate() * Parameter(kDelay).range.defaultValue;
}

void YFrequencyShifterAudioEffectPlugin::SetDelay(double samples) {
    // The cap keeps to the memory reserved by InitProcessing. It comes before the conversion, so
    // that a very slow tempo cannot overflow the int.
    for (Channel& channel : Channels())
        channel.echo.SetLength(int(std::min<double>(samples, GetLongestDelay())));
}

// Copies the delay in force, such as one found from the tempo, to the parameter in seconds: 24000
// samples at 48 kHz become 0.5. The host is called after the lock is released, so it can call back
// without finding it held.
void YFrequencyShifterAudioEffectPlugin::SetAsFeedbackDelay() {
    {
        const YMutexLocker locker(Lock());
        if (const int length = channels_[0].echo.GetLength(); length > 0)
            Parameter(kDelay).Set(length / SampleRate());
    }
    CallHost(YHostMessage::ParameterEdited, kDelay);
}

void YFrequencyShifterAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    generator_.StoreChild(context, "Shape");
}

void YFrequencyShifterAudioEffectPlugin::Process(const YTransport& transport, const float* const* inputs,
                                                 float* const* outputs, int count) {
    const bool jumped = generator_.UpdateIfChanged();
    // The lines have no length yet if synchronisation was switched off after the last Update.
    if (hostSync_.IsEnabled() || channels_[0].echo.GetLength() == 0)
        SetDelay(GetSynchronizedDelay(transport.tempo));

    const YRamp feedback = Parameter(kFeedback).StartRamp(count), dryWet = Parameter(kDryWet).StartRamp(count);
    // Shift has written the echo before the crossfade, so the feedback does not depend on the
    // dry/wet setting. The crossfade still reads the input, which must therefore not share memory
    // with the output.
    const auto process = [&](YChunk chunk) {
        for (int c = 0; c < ChannelCount(); ++c) {
            const float* input = inputs[c] + chunk.start;
            float* output = outputs[c] + chunk.start;
            Shift(channels_[c], input, output, chunk.Slice(feedback), chunk.length);
            Crossfade(output, input, output, chunk.Slice(dryWet), chunk.length);
        }
    };
    // A chunk must be over before its own echo is due.
    ForEachChunk(count, process, feedback.moving || feedback.start != 0 ? channels_[0].echo.GetLength() : count);

    if (BlockState().removeClicks) {
        if (jumped)
            clickRemover_.MarkJumpOnAllChannels();
        clickRemover_.ProcessAll(outputs, ChannelCount(), count);
    }
}

void YFrequencyShifterAudioEffectPlugin::Shift(Channel& channel, const float* input, float* output, YChunkRamp feedback,
                                               int count) {
    YChunk::Buffer a, b, wave;
    CopyFloats(a.data(), input, count);
    if (!feedback.IsZero()) {
        // The buffer b is free until the Hilbert pair fills it, so it carries the echo here.
        channel.echo.Peek(b.data(), count);
        ClampFloats(b.data(), count, -kLoudestEcho, kLoudestEcho);
        RampMultiplyAddFloat(a.data(), b.data(), count, feedback.start, feedback.step);
    }
    if (Parameter(kPrefiltering).IsOn())
        channel.prefilter.Process(a.data(), count);
    hilbert_.Process(channel.hilbert, a.data(), a.data(), b.data(), count);

    const std::span oscillator = std::span(wave).first(count);
    // For a sine this is the cosine. The returned phase is dropped, because the second oscillator
    // has to start from the same phase and carries it on. A negative step runs both backwards,
    // which turns the shift downwards.
    generator_.Render(oscillator, channel.phase + 0.25, channel.step);
    MultiplyFloatVectors(output, a.data(), wave.data(), count);
    channel.phase = generator_.Render(oscillator, channel.phase, channel.step);
    MultiplyAddFloatVectors(output, b.data(), wave.data(), count);
    channel.echo.Write(output, count);
}

void YFrequencyShifterAudioEffectPlugin::RandomizeSpecialPresets() {
    YAudioEffectPlugin::RandomizeSpecialPresets();
    // Mostly a smooth shape, and a shift within 20 Hz.
    YRandom& random = YRandom::GetGlobal();
    if (DrawUsualCase(random)) {
        generator_.shape = random.NextUnit() * 8;
        generator_.Reset();
    }
    const bool slight = DrawUsualCase(random);
    // The powers favour small shifts: a draw of 0.5 gives 5 Hz in the usual case and 62.5 Hz in
    // the other.
    const double square = std::pow(random.NextUnit(), 2), hertz = slight ? 20 * square : 1000 * square * square;
    Parameter(kShift).Set(FromHertz(random.NextBool() ? -hertz : hertz));
}
