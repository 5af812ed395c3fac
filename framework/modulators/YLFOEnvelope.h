#pragma once

#include "dsp/envelopes/YADSR.h"
#include "modulators/YLFOInput.h"
#include "modulators/YLFOProjection.h"
#include "modulators/YLFORecords.h"

struct YNoteEvent;

/// What starts and releases a modulator's envelope.
enum class YLFOEnvelopeMode { MIDI, Audio };
inline constexpr const char* kLFOEnvelopeModeNames[] = {"MIDI", "Audio"};
inline constexpr YEnumNames<YLFOEnvelopeMode> kLFOEnvelopeModes{kLFOEnvelopeModeNames};

/// The mode of a modulator that plays an envelope while a key is held, or while its input is loud.
class YLFOEnvelope {
public:
    /// The thresholds are compared with the smoothed sum of the channels' squares.
    enum Record { LFOModulation, ThresholdOn, ThresholdOff, RMSLength, Phase, IntervalSize };

    YLFOEnvelope();

    YLFORecords records;
    YLFOProjection projection{records[Phase], records[IntervalSize]};
    std::atomic<YLFOEnvelopeMode> trigger = YLFOEnvelopeMode::Audio;
    YADSR adsr;

    /// Both leave out the ADSR.
    void Reset();
    void Store(YStoreContext& context);

    void SetSampleRate(double sampleRate);
    /// Closes the gate and silences the envelope.
    void Restart();

    void ProcessNote(const YNoteEvent& event);
    /// Answers 0..1, for the start of the block.
    double Process(const YLFOInput& input);

private:
    void ListenForGate(const YLFOInput& input);

    YADSR::PlayState play_;
    /// Open when above 0. Under MIDI it counts the channels that hold a key.
    int gate_ = 0;
    double smoothedPower_ = 0;
};
