#pragma once

#include "dsp/generator/YClickRemover.h"
#include "dsp/generator/YSignalGenerator.h"
#include "modulation-effects/YChunk.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugin/effect/YAudioPluginHostSync.h"
#include "plugin/midi/YMIDIResetProcessor.h"

/// An effect that one LFO drives. The LFO has any shape, runs at its own rate or in step with the host, restarts on
/// MIDI notes if asked to, and does not click when its shape changes. Phases are in cycles.
///
/// An effect's `Process` starts its ramps, and does the rest inside `RunLFO`.
class YModulationPluginBase : public YAudioEffectPlugin {
public:
    void InitProcessing() override;
    void Update() override;
    void StoreCustom(YStoreContext& context) override;
    void ProcessSilence(int count) override { AdvancePhase(count); }
    int GetTailSize() const override { return -1; }

    // For the editor.

    YSignalGenerator& Generator() { return generator_; }
    YMIDIResetProcessor& MIDIReset() { return midiReset_; }
    int GetRateIndex() const { return rateIndex_; }
    /// The group record of the synchronisation.
    int GetSyncIndex() const { return syncIndex_; }
    /// Sets the Rate parameter to the speed at which the LFO now runs.
    void SetAsRate();
    /// After the generator has been edited.
    void OnShapeEditorChange();

protected:
    /// The table has an `LFORate` at `rateIndex`, and the four rows of the host sync from `syncIndex` on.
    YModulationPluginBase(std::span<const YParameterSpec> parameters, int rateIndex, int syncIndex);

    /// The generator has another waveform.
    virtual void OnShapeChanged() {}

    /// Calls `process` with each chunk of a block, while the LFO stands at the start of that chunk.
    template <class Process>
    void RunLFO(const YTransport& transport, int count, Process process) {
        BeginBlock(transport);
        ForEachChunk(count, [&](YChunk chunk) {
            process(chunk);
            AdvancePhase(chunk.length);
        });
    }
    /// Catches up with the host and with changes of the shape.
    void BeginBlock(const YTransport& transport);

    /// The LFO of one channel, -1..1, or -3..3 while a jump is being smoothed. Once for each channel and chunk.
    void GenerateLFOBlock(float* output, YChunk chunk, int channel, double phaseOffset);
    /// The wave for a second effect that moves with the LFO: one sample ahead of it, shifted by `phaseOffset` and by
    /// the block's ramp `shift`, and `speed` times as fast.
    void GenerateCompanionBlock(float* output, YChunk chunk, const YWaveTable& wave, double phaseOffset,
                                const YRamp& shift, double speed = 1) const;
    /// The phase offset of a channel of the delay effects. A negative difference counts down to the last channel.
    static double GetStaggeredOffset(int channel, double difference) {
        return difference * (difference < 0 ? channel - kMaxChannels : channel);
    }

private:
    class MIDIResetProcessorType final : public YMIDIResetProcessor {
    public:
        explicit MIDIResetProcessorType(YModulationPluginBase& owner) : owner_(owner) {}

    private:
        void Reset() override { owner_.phase_ = phase; }

        YModulationPluginBase& owner_;
    };

    void AdvancePhase(int count);

    int rateIndex_, syncIndex_;
    YAudioPluginHostSync hostSync_;
    MIDIResetProcessorType midiReset_{*this};
    YSignalGenerator generator_;
    YClickRemover clickRemover_;
    /// Cycles, and cycles per sample.
    double phase_ = 0, step_ = 0;
};
