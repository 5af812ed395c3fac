/*
 * Runs one LFO as a phase that accumulates in cycles. At the start of a block, BeginBlock lets the
 * host sync change the speed and, unless notes restart the LFO, the phase, and picks up an edited
 * shape. Then, chunk by chunk, the effect renders the wave from `phase_` before AdvancePhase moves
 * it on. Rendering leaves the phase alone, so the channels of a chunk all start from the same
 * instant.
 */
#include "modulation-effects/YModulationPluginBase.h"

#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"

#include <cmath>

YModulationPluginBase::YModulationPluginBase(std::span<const YParameterSpec> parameters, int rateIndex, int syncIndex)
    : YAudioEffectPlugin(parameters, {.usesTransport = true, .panelFills = true}), rateIndex_(rateIndex),
      syncIndex_(syncIndex),
      hostSync_(Parameter(syncIndex), Parameter(syncIndex + 1), Parameter(syncIndex + 2), &Parameter(syncIndex + 3)) {
    AddSpecialParameter({.name = "Shape", .object = &generator_});
    SetMIDIProcessor(midiReset_);
}

void YModulationPluginBase::InitProcessing() {
    phase_ = step_ = 0;
    generator_.SetLock(&Lock());
    // There is nothing yet for a new shape to go on from.
    generator_.UpdateIfChanged();
    clickRemover_.SetLength(SampleRate());
    OnShapeChanged();
}

void YModulationPluginBase::Update() {
    if (SampleRate() <= 0)
        return;
    // The parameter holds the common logarithm of the rate in hertz: 0 means 1 Hz, which at 48000
    // samples a second is a step of 1/48000 cycle.
    step_ = std::pow(10.0, Value(rateIndex_)) / SampleRate();
    EnableParameter(rateIndex_, !hostSync_.IsEnabled());
}

void YModulationPluginBase::StoreCustom(YStoreContext& context) {
    if (context.Child("shape")) {
        generator_.StoreChild(context, "shape");
    } else {
        // Older versions had only the built-in shapes.
        generator_.envelopeDepth = 0;
        context.Store("shape", generator_.shape);
        generator_.UpdateWaveform();
    }
    YStoreContext midiReset = context.ChildOrEmpty("MIDIReset");
    midiReset_.Store(midiReset);

    if (context.IsLoading()) {
        hostSync_.LoadLegacyLength(context.GetItem());
        OnShapeChanged();
    }
}

void YModulationPluginBase::SetAsRate() {
    {
        const YMutexLocker locker(Lock());
        // The inverse of what Update does. While synchronised, `step_` is the speed that the last
        // BeginBlock got from the host sync, so 1.5 Hz is stored as log10(1.5), about 0.176.
        Parameter(rateIndex_).Set(std::log10(step_ * SampleRate()));
    }
    // Comes after the lock is released, so that the host does not react while it is held here.
    CallHost(YHostMessage::ParameterEdited, rateIndex_);
}

void YModulationPluginBase::OnShapeEditorChange() {
    {
        const YMutexLocker locker(Lock());
        OnShapeChanged();
    }
    NotifyChangedAndUpdate();
}

void YModulationPluginBase::BeginBlock(const YTransport& transport) {
    // An LFO that notes restart takes the host's tempo, but not its position.
    double hostPhase = phase_;
    hostSync_.Synchronize(transport, hostPhase, step_, SampleRate());
    if (!midiReset_.enabled)
        phase_ = hostPhase;

    if (!generator_.UpdateIfChanged())
        return;
    if (BlockState().removeClicks)
        clickRemover_.MarkJumpOnAllChannels();
    OnShapeChanged();
}

void YModulationPluginBase::GenerateLFOBlock(float* output, YChunk chunk, int channel, double phaseOffset) {
    const std::span block(output, size_t(chunk.length));
    generator_.Render(block, phase_ + phaseOffset, step_);
    if (!BlockState().removeClicks)
        return;
    clickRemover_.Process(channel, block);
    // Smoothing one jump adds up to 2. With a shape that changes in every block, the corrections can pile up.
    ClampFloats(output, chunk.length, -3, 3);
}

void YModulationPluginBase::GenerateCompanionBlock(float* output, YChunk chunk, const YWaveTable& wave,
                                                   double phaseOffset, const YRamp& shift, double speed) const {
    // The ramp enters twice, its value here and its slope in the step below, so that the shift
    // goes on smoothly from one chunk to the next.
    const double phase = phase_ + step_ + phaseOffset + shift.At(chunk.start);
    wave.Render({output, size_t(chunk.length)}, phase * speed, (step_ + shift.step) * speed);
}

void YModulationPluginBase::AdvancePhase(int count) {
    phase_ = YWaveTable::Wrap(phase_ + count * step_);
}
