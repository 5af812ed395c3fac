/*
 * Renders an endless waveform whose pitch comes from a fixed frequency or a note, shifted by the
 * pitch parameters and the pitch bend. A new note or bend requests an update, and `Update` turns
 * all of this into one phase step for each channel. `Process` renders with those steps and keeps
 * the phases from block to block, so a new pitch changes the speed of the waveform but not its
 * position.
 */
#include "plugins/YOscillator/YOscillatorAudioEffectPlugin.h"

#include "base/text/YFormatter.h"
#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"
#include "plugin/parameters/YGeneratorMixSpecs.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace YParameters;

// MIDI note 69 is the A at 440 Hz, from which the other notes are counted in semitones.
constexpr int kConcertANote = 69, kHighestNote = 127;
constexpr double kConcertA = 440, kBendSemitones = 2;

// The parameter holds a base-10 logarithm, and its lower end, 20 Hz, stands for "off". The
// tolerance lets a value that went through rounding still count as that end.
bool IsFixedFrequency(double logarithm) {
    return std::abs(logarithm - kLog20Hz) >= 1e-6;
}

YString FormatFixedFrequency(double logarithm) {
    return IsFixedFrequency(logarithm) ? FormatFrequencyFromLog10(logarithm) : TranslateString("Disabled");
}

// Compares with the text that the formatter shows for "off", so the translated word is accepted in
// any case; other text is read as a frequency.
std::optional<double> ParseFixedFrequency(const YString& text) {
    return text.EqualsNoCase(FormatFixedFrequency(kLog20Hz)) ? kLog20Hz : ParseFrequencyToLog10(text);
}

constexpr YParameterSpec kParameters[] = {
    kGeneratorDry,
    kGeneratorWet,
    {.id = "Octaves",
     .name = "Octaves",
     .range = Integer(-3, 3, 0),
     .format = "{+0}",
     .columns = {0, 3, 3},
     .help = "<name>Octaves</name> defines global pitch change in octaves."},
    {.id = "Semitones",
     .name = "Semitones",
     .range = Integer(-12, 12, 0),
     .format = "{+0}",
     .help = "<name>Semitones</name> defines global pitch change in semitones."},
    {.id = "Cents",
     .name = "Cents",
     .range = Continuous(-100, 100, 0),
     .format = "{+0.1}",
     .flags = Interpolated,
     .help = "<name>Cents</name> defines global pitch change in cents of a semitone."},
    {.id = "Pitch",
     .name = "Pitch",
     .range = Continuous(-24, 24, 0),
     .format = "{+0.02} semitones",
     .flags = Interpolated,
     .help = "<name>Pitch</name> defines global pitch change, not limited to any units. It can be manipulated using "
             "MIDI pitch-bend controller."},
    {.id = "Width",
     .name = "Width",
     .range = Continuous(-12, 12, 0),
     .format = "{0.02} semitones",
     .help = "<name>Width</name> defines pitch difference between channels. This can generally be used to perform some "
             "kind of stereo expansion or make the track sound like it has been recorded twice and panned hard left "
             "and hard right."},
    {.id = "Frequency",
     .name = "Frequency",
     .range = Continuous(kLog20Hz, kLog20kHz, kLog20Hz),
     .readout = {FormatFixedFrequency, ParseFixedFrequency},
     .help = "<name>Frequency</name> overrides frequency defined by note using piano editor."},
};

} // namespace

YOscillatorAudioEffectPlugin::YOscillatorAudioEffectPlugin() : YAudioEffectPlugin(kParameters, {.panelFills = true}) {
    AddSpecialParameter({.name = "Shape", .object = &generator_});
    SetMIDIProcessor(midi_);
}

// Out-of-range notes are clamped to 0..127. The new pitch is heard once `Update` has recomputed
// the steps.
void YOscillatorAudioEffectPlugin::SetNoteIndex(int note) {
    noteIndex_ = std::clamp(note, 0, kHighestNote);
    RequestUpdate();
}

void YOscillatorAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    // Loading starts from the default and not from the current note, so the note played before
    // cannot leak into a loaded state.
    int64_t note = context.IsStoring() ? GetNoteIndex() : kDefaultNote;
    context.StoreClamped<int64_t>("NoteIndex", note, 0, kHighestNote);
    if (context.IsLoading())
        SetNoteIndex(int(note));
    generator_.StoreChild(context, "Shape");
}

void YOscillatorAudioEffectPlugin::InitProcessing() {
    phases_.fill(0);
    clickRemover_.Reset();
    // The generator shares the effect's lock from here on, set before its first rebuild.
    generator_.SetLock(&Lock());
    generator_.UpdateIfChanged();
}

void YOscillatorAudioEffectPlugin::Update() {
    // Without a sample rate the division below has no meaning, so the steps stay as they are.
    if (SampleRate() <= 0)
        return;
    // The fixed frequency wins over the note. Otherwise the default note 72 gives 440 * 2^(3/12),
    // about 523.25 Hz.
    const double frequency = IsFixedFrequency(Value(kFrequency))
                                 ? std::pow(10.0, Value(kFrequency))
                                 : kConcertA * std::exp2((noteIndex_ - kConcertANote) / 12.0);
    // All terms are in semitones: one octave up, two semitones down and 50 cents make 12 - 2 + 0.5
    // = 10.5. A bend of 1 adds 2.
    const double shift = 12 * Value(kOctaves) + Value(kSemitones) + Value(kCents) / 100 + Value(kPitch) +
                         kBendSemitones * midi_.GetPitchBend();

    // The channels are spread evenly over the width, which is centred only for an even number of them.
    const int channels = ChannelCount();
    // A single channel has no neighbour, and the test avoids dividing by zero.
    const double width = Value(kWidth), spacing = channels > 1 ? width / (channels - 1) : 0;
    // The integer division matters. With a width of 12, two channels lie at -6 and +6 around the
    // shift, and three at -4, +2 and +8; a single channel stays on the shift itself.
    const double lowest = shift - width / channels * (channels / 2);
    for (int c = 0; c < channels; ++c)
        steps_[c] = frequency * std::exp2((lowest + c * spacing) / 12) / SampleRate();
    unison_ = width == 0;
}

void YOscillatorAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                           int count) {
    // Rebuilds a changed waveform before any channel renders, so all channels of a block use the
    // same shape.
    const bool rebuilt = generator_.UpdateIfChanged();
    for (int c = 0; c < ChannelCount(); ++c) {
        // Channel 0 is rendered first, so its finished block can be copied. Its phase is copied
        // too, so that a channel continues from there once a width separates them.
        if (c > 0 && unison_) {
            CopyFloats(outputs[c], outputs[0], count);
            phases_[c] = phases_[0];
        } else {
            // The returned phase is where the next block must begin for the waveform to run on
            // unbroken.
            phases_[c] = generator_.Render(std::span(outputs[c], count), phases_[c], steps_[c]);
        }
    }
    // A new shape can jump in level even at an unbroken phase, so each channel is marked after a
    // rebuild. The remover runs in every block while the option is on, not just in the marked one.
    if (BlockState().removeClicks) {
        if (rebuilt)
            clickRemover_.MarkJumpOnAllChannels();
        clickRemover_.ProcessAll(outputs, ChannelCount(), count);
    }
    // Applied before the input is mixed in, so the wet gain does not touch the dry signal.
    ApplyGain(Parameter(kWet), outputs, count);
    MixWithParameterGain(Parameter(kDry), inputs, outputs, count, 1, true);
}

// Note-offs are ignored, which is why the last note goes on sounding.
void YOscillatorAudioEffectPlugin::MIDIProcessorType::ProcessNote(const YNoteEvent& event) {
    if (event.on)
        owner_.SetNoteIndex(event.note);
}

void YOscillatorAudioEffectPlugin::MIDIProcessorType::ProcessPitchBend(const YMIDIStamp& stamp, double value) {
    // The base class comes first, so that the requested update finds the new bend in
    // `GetPitchBend`.
    YMIDIProcessorBase::ProcessPitchBend(stamp, value);
    owner_.RequestUpdate();
}
