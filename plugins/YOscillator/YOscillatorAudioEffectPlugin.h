#pragma once

#include "dsp/generator/YClickRemover.h"
#include "dsp/generator/YSignalGenerator.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugin/midi/YMIDIProcessorBase.h"

/// Plays a waveform without end, at a fixed frequency or at the last note that was played.
class YOscillatorAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum { kDry, kWet, kOctaves, kSemitones, kCents, kPitch, kWidth, kFrequency };

    YOscillatorAudioEffectPlugin();

    YSignalGenerator& GetGenerator() { return generator_; }
    /// A MIDI note number. Any thread.
    int GetNoteIndex() const { return noteIndex_; }
    void SetNoteIndex(int note);

    void StoreCustom(YStoreContext& context) override;
    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    int GetTailSize() const override { return -1; }

private:
    static constexpr int kDefaultNote = 72;

    class MIDIProcessorType final : public YMIDIProcessorBase {
    public:
        explicit MIDIProcessorType(YOscillatorAudioEffectPlugin& owner) : owner_(owner) {}
        void ProcessNote(const YNoteEvent& event) override;
        void ProcessPitchBend(const YMIDIStamp& stamp, double value) override;

    private:
        YOscillatorAudioEffectPlugin& owner_;
    };

    YSignalGenerator generator_;
    YClickRemover clickRemover_;
    MIDIProcessorType midi_{*this};
    std::atomic<int> noteIndex_ = kDefaultNote;
    /// In cycles, and cycles per sample.
    std::array<double, kMaxChannels> phases_{}, steps_{};
    /// Without width, every channel is a copy of the first.
    bool unison_ = true;
};
