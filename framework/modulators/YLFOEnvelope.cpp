/*
 * Plays an ADSR envelope whose gate is worked either by MIDI notes or by the loudness of the
 * input. Notes reach the gate through ProcessNote as they come, while loudness is judged inside
 * Process, just before the envelope moves on by the block's length. Both share one gate variable
 * and one play state, and each opening or closing of the gate starts or releases the envelope.
 */
#include "modulators/YLFOEnvelope.h"

#include "dsp/kernels/Denormals.h"
#include "dsp/kernels/OnePole.h"
#include "plugin/midi/YMIDIProcessorBase.h"

namespace {

using namespace YParameters;

// Decibels of amplitude: 10^(-15/20) is about 0.178, and 10^(-25/20) about 0.056.
constexpr double kMinus15Decibels = 0.1778279410038923, kMinus25Decibels = 0.05623413251903491;

// In the order of the Record enumeration, whose values index the records.
constexpr YLFORecordSpec kEnvelopeRecords[] = {
    {"LFOModulation", "Envelope - LFO modulation", Continuous(0, 1, 0), 10, PercentTextCallback},
    {"ThresholdOn", "Envelope - Threshold on", Continuous(0, 1, kMinus15Decibels, Square), 5, DecibelTextCallback},
    {"ThresholdOff", "Envelope - Threshold off", Continuous(0, 1, kMinus25Decibels, Square), 5, DecibelTextCallback},
    {"RMSLength", "Envelope - RMS length", Continuous(0, 0.1, 0.01, Square), 5, MillisecondsTextCallback},
    {"PhaseShift", "Envelope - Phase", YLFOProjection::kPhaseRange, 5, DegreesTextCallback},
    {"IntervalSize", "Envelope - Interval size", YLFOProjection::kIntervalRange, 5, DegreesTextCallback},
};

} // namespace

YLFOEnvelope::YLFOEnvelope() : records(kEnvelopeRecords) {}

void YLFOEnvelope::Reset() {
    records.Reset();
    projection.enabled = false;
    trigger = YLFOEnvelopeMode::Audio;
}

void YLFOEnvelope::Store(YStoreContext& context) {
    records.Store(context);
    projection.Store(context);
    // Loading starts from Audio, so that the present trigger does not survive where the settings
    // name none.
    YLFOEnvelopeMode stored = context.IsStoring() ? trigger.load() : YLFOEnvelopeMode::Audio;
    context.StoreEnum("Threshold", stored, kLFOEnvelopeModes);
    if (context.IsLoading())
        trigger = stored;
}

void YLFOEnvelope::SetSampleRate(double sampleRate) {
    adsr.sampleRate = sampleRate;
    // The rate alone changes nothing that was already worked out from it.
    adsr.ComputeADSR();
}

void YLFOEnvelope::Restart() {
    play_ = {};
    gate_ = 0;
    smoothedPower_ = 0;
}

void YLFOEnvelope::ProcessNote(const YNoteEvent& event) {
    if (trigger != YLFOEnvelopeMode::MIDI)
        return;
    // Only a channel's first key counts, and only the first such channel starts the envelope. With
    // keys on two channels the gate goes 0, 1, 2 and the envelope starts once; a second key on
    // either channel changes nothing. It is released when the last channel lets go, as the gate
    // returns to 0.
    if (event.on && event.channelCount <= 1 && gate_++ == 0)
        adsr.Start(play_, 0);
    // A key may be released that went down before the gate was counting.
    if (!event.on && event.channelCount <= 0 && gate_ > 0 && --gate_ == 0)
        adsr.Release(play_, 0);
}

double YLFOEnvelope::Process(const YLFOInput& input) {
    // The gate comes first, so that a change within this block already shapes the envelope that
    // follows.
    if (trigger == YLFOEnvelopeMode::Audio)
        ListenForGate(input);
    return std::clamp(adsr.Next(play_, input.count), 0.0, 1.0);
}

void YLFOEnvelope::ListenForGate(const YLFOInput& input) {
    const double keep = GetOnePoleKeep(records[RMSLength].Value() * adsr.sampleRate);
    // Two thresholds keep the gate from chattering. At 0.18 and 0.06, a smoothed power of 0.1
    // leaves an open gate open and a closed one closed.
    const double opensAbove = records[ThresholdOn].Value(), closesBelow = records[ThresholdOff].Value();
    const bool wasOpen = gate_ > 0;
    bool open = wasOpen;
    int lastChange = 0;
    double smoothed = smoothedPower_;

    float power[YLFOInput::kPieceLength];
    for (int offset = 0; offset < input.count; offset += YLFOInput::kPieceLength) {
        const YLFOInput piece = input.GetPiece(offset);
        piece.SumSquares(power);
        for (int i = 0; i < piece.count; ++i) {
            // The guard keeps the decay in silence from sinking into denormal numbers, which are
            // slow to compute.
            smoothed = keep * smoothed + ((1 - keep) * power[i] + kDenormalGuard);
            if (open ? smoothed < closesBelow : smoothed > opensAbove) {
                open = !open;
                lastChange = offset + i;
            }
        }
    }

    smoothedPower_ = smoothed;
    gate_ = open;
    // Only the net change over the block counts. From a closed gate, flips at samples 10, 20 and
    // 30 start the envelope once, at 30, while flips at 10 and 20 alone do nothing.
    if (open && !wasOpen)
        adsr.Start(play_, lastChange);
    else if (wasOpen && !open)
        adsr.Release(play_, lastChange);
}
