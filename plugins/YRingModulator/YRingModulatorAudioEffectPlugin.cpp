/*
 * Multiplies the sound by one or two oscillator waves. Process first lets the generators take up
 * changed shapes, copies the input to the output and then has Modulate work on the output in
 * place, either once with the sum of both waves or once for each enabled oscillator. Modulate
 * renders from the phase of each oscillator and the step that Update derives from its frequency,
 * and moves the phase on after every chunk. ProcessSilence moves the phases without rendering.
 */
#include "plugins/YRingModulator/YRingModulatorAudioEffectPlugin.h"

#include "base/YRandom.h"
#include "base/text/YFormatter.h"
#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"
#include "modulation-effects/YChunk.h"
#include "modulation-effects/YModulationParameters.h"

namespace {

using namespace YParameters;

consteval YParameterSpec EnableRow(const char* id, bool on) {
    return {.id = id,
            .name = "Enable",
            .range = Switch(on),
            .flags = CaptionSwitch,
            .help = "<name>Enable checkbox</name> enables or disables the oscillator."};
}

consteval YParameterSpec DepthRow(const char* id) {
    return {.id = id,
            .name = "Depth",
            .range = Continuous(0, 1, 1),
            .readout = PercentTextCallback,
            .flags = NoUpdate,
            .help = "<name>Depth</name> defines how powerful the oscillator is, thus this is the ratio between dry and "
                    "wet signals."};
}

// The value is the common logarithm of the hertz, which Update raises back.
consteval YParameterSpec FrequencyRow(const char* id) {
    return {.id = id,
            .name = "Frequency",
            .range = AudibleFrequency(50),
            .readout = LogFrequencyTextCallback,
            .help = "<name>Frequency</name> defines speed of the tremolo low frequency oscilltor."};
}

// Each channel runs this many cycles ahead of the one before it, so 0.1 puts the second channel 36
// degrees ahead of the first.
consteval YParameterSpec PhaseRow(const char* id) {
    return {.id = id,
            .name = "Phase",
            .range = Continuous(0, 1, 0.1),
            .readout = DegreesTextCallback,
            .flags = NoUpdate | Interpolated,
            .help = "<name>Phase</name> defines phase difference between channels, so this is quite a cool way to "
                    "accomplish some kind of stereo expansion."};
}

// IndexOf counts on this order: one row for the switch, then five for each oscillator, as in
// OscillatorParameter. The depth of the second is 0 + 1 + 1 * 5 + 2 = 8. A row added to one
// oscillator must be added to the other and to the enum.
constexpr YParameterSpec kParameters[] = {
    {.id = "modulate",
     .name = "Modulate oscillators",
     .range = Switch(false),
     .help = "When <name>Modulate checkbox</name> is enabled, source signal is modulated by signal compounding from "
             "all enabled oscillators. Otherwise each oscillator modifies the signal separately."},

    {.name = "Oscillator 1",
     .range = Group(),
     .help = "<name>Oscillator 1 panel</name> provides parameters of an oscillator used by ring modulator."},
    EnableRow("enable0", true),
    DepthRow("depth0"),
    FrequencyRow("frequency0"),
    PhaseRow("phase0"),

    {.name = "Oscillator 2",
     .range = Group(),
     .flags = JoinsRow,
     .help = "<name>Oscillator 2 panel</name> provides parameters of an oscillator used by ring modulator."},
    EnableRow("enable1", false),
    DepthRow("depth1"),
    FrequencyRow("frequency1"),
    PhaseRow("phase1"),
};

void MultiplyByCarrier(float* samples, const float* carrier, YChunkRamp depth, int count) {
    for (int i = 0; i < count; ++i)
        samples[i] *= (1 - depth[i]) + depth[i] * carrier[i];
}

} // namespace

YRingModulatorAudioEffectPlugin::YRingModulatorAudioEffectPlugin() : YAudioEffectPlugin(kParameters) {
    // The name counts from 1, while the stored keys in StoreCustom count from 0. The pointer leads
    // into oscillators_, which lives as long as the plugin.
    for (int k = 0; k < kOscillatorCount; ++k)
        AddSpecialParameter({.name = Format("Oscillator {0} shape", k + 1), .object = &Generator(k)});
}

void YRingModulatorAudioEffectPlugin::InitProcessing() {
    for (Oscillator& oscillator : oscillators_) {
        oscillator.generator.SetLock(&Lock());
        // There is nothing yet for a new shape to go on from.
        oscillator.generator.UpdateIfChanged();
    }
    clickRemover_.Reset();
}

void YRingModulatorAudioEffectPlugin::Update() {
    // An editor may open before the first block, and shows which oscillator is off.
    for (int k = 0; k < kOscillatorCount; ++k)
        for (const OscillatorParameter parameter : {kDepth, kFrequency, kPhase})
            EnableParameter(IndexOf(k, parameter), IsEnabled(k));
    // Without a sample rate there is nothing to divide by, so the steps stay as they are. The
    // parameters above have been enabled or disabled by then.
    if (SampleRate() <= 0)
        return;
    // A value of 2 means 100 Hz, which at 48000 Hz is a step of about 0.0021 cycles per sample.
    for (int k = 0; k < kOscillatorCount; ++k)
        oscillators_[k].step = std::pow(10.0, Value(IndexOf(k, kFrequency))) / SampleRate();
}

void YRingModulatorAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    for (int k = 0; k < kOscillatorCount; ++k) {
        YSignalGenerator& generator = Generator(k);
        const YString key = Format("Shape{0}", k);
        // With a child, the generator stores itself whole. Otherwise the key holds just a shape,
        // and the waveform is updated last so that it follows that shape.
        if (context.Child(key)) {
            generator.StoreChild(context, key);
        } else {
            // Older versions had only the built-in shapes.
            generator.mode = YSignalGenerator::Mode::Normal;
            context.Store(key, generator.shape);
            generator.UpdateWaveform();
        }
    }
}

void YRingModulatorAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                              int count) {
    bool jumped = false;
    // The |= calls every generator; a short-circuiting || would skip the second once the first had
    // changed.
    for (Oscillator& oscillator : oscillators_)
        jumped |= oscillator.generator.UpdateIfChanged();

    CopyInputToOutput(inputs, outputs, count);
    // The sum needs both oscillators. With depths of 1 and carriers of 0.5 and 0.4, the sum gives
    // a gain of 0.9, and one after the other gives 0.2.
    if (Parameter(kModulate).IsOn() && IsEnabled(0) && IsEnabled(1)) {
        Modulate(outputs, count, 0, 1);
    } else {
        for (int k = 0; k < kOscillatorCount; ++k)
            if (IsEnabled(k))
                Modulate(outputs, count, k, k);
    }

    // The jump is marked before the remover runs, so that it is treated in this same block. The
    // remover also runs when nothing jumped.
    if (BlockState().removeClicks) {
        if (jumped)
            clickRemover_.MarkJumpOnAllChannels();
        clickRemover_.ProcessAll(outputs, ChannelCount(), count);
    }
}

void YRingModulatorAudioEffectPlugin::Modulate(float* const* channels, int count, int first, int last) {
    YRamp depth;
    for (int k = first; k <= last; ++k) {
        // Start and step are both divided by the number of oscillators, so depths of 1 and 0.5 act
        // as 0.75 throughout the ramp.
        const YRamp own = Parameter(IndexOf(k, kDepth)).StartRamp(count);
        depth.start += own.start / (last - first + 1);
        depth.step += own.step / (last - first + 1);
    }

    ForEachChunk(count, [&](YChunk chunk) {
        const auto render = [&](YChunk::Buffer& wave, int k, int channel) {
            const Oscillator& oscillator = oscillators_[k];
            oscillator.generator.Render(std::span(wave).first(chunk.length),
                                        oscillator.phase + channel * Value(IndexOf(k, kPhase)), oscillator.step);
        };
        YChunk::Buffer carrier, addend;
        for (int c = 0; c < ChannelCount(); ++c) {
            render(carrier, first, c);
            // The waves are added without scaling, so two peaks of 1 make a carrier of 2. For a
            // single oscillator this loop does not run.
            for (int k = first + 1; k <= last; ++k) {
                render(addend, k, c);
                AddFloatsInPlace(carrier.data(), addend.data(), chunk.length);
            }
            MultiplyByCarrier(channels[c] + chunk.start, carrier.data(), chunk.Slice(depth), chunk.length);
        }
        // The phases move only after all channels are done; otherwise the later channels would
        // start further on than their Phase setting says.
        for (int k = first; k <= last; ++k)
            oscillators_[k].Advance(chunk.length);
    });
}

// The waves go on after a gap from where they would have been had the time been played.
void YRingModulatorAudioEffectPlugin::ProcessSilence(int count) {
    for (Oscillator& oscillator : oscillators_)
        oscillator.Advance(count);
}

void YRingModulatorAudioEffectPlugin::RandomizeSpecialPresets() {
    YAudioEffectPlugin::RandomizeSpecialPresets();
    // The square favours low frequencies.
    for (int k = 0; k < kOscillatorCount; ++k) {
        // A draw of 0.5 becomes 0.25, a quarter of the way from 20 Hz to 20 kHz in logarithms:
        // about 112 Hz instead of 632 Hz.
        const double draw = YRandom::GetGlobal().NextUnit();
        Parameter(IndexOf(k, kFrequency)).Set(std::lerp(kLog20Hz, kLog20kHz, draw * draw));
    }
}
