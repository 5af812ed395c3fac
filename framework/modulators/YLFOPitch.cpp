/*
 * Turns the pitch of the audio into a modulation value. `Process` asks the detector for a
 * frequency, lets the tuner correct it if auto-tune is on, then shifts it and places it on a
 * logarithmic scale between two limits. The settings are read from the records in every sub-block,
 * so a changed record counts from the next one on. A detector has to be adopted before the first
 * `Process`.
 */
#include "modulators/YLFOPitch.h"

#include "base/xml/YStoreContext.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace YParameters;

constexpr double kLog50Hz = 1.6989700043360187, kLog2kHz = 3.3010299956639813;
constexpr double kLowestPitch = 20;

constexpr YParameterRange Audible(double defaultValue) {
    return Continuous(kLog20Hz, kLog20kHz, defaultValue);
}

// The rows stand in the order of `YLFOPitch::Record`, whose values index them.
constexpr YLFORecordSpec kPitchRecords[] = {
    {"LFOModulation", "Pitch - LFO modulation", Continuous(0, 1, 0), 50, PercentTextCallback},
    {"ShiftOctaves", "Pitch - Shift octaves", Integer(-10, 10, 0), 50, {}, "{+0}"},
    {"ShiftSemitones", "Pitch - Shift semitones", Integer(-24, 24, 0), 50, {}, "{+0}"},
    {"ShiftCents", "Pitch - Shift cents", Continuous(-100, 100, 0), 50, {}, "{+0.1}"},
    {"MinFrequency", "Pitch - Min frequency", Audible(kLog20Hz), 50, LogFrequencyTextCallback},
    {"MaxFrequency", "Pitch - Max frequency", Audible(kLog20kHz), 50, LogFrequencyTextCallback},
    {"MinFrequencyRec", "Pitch - Min recognized frequency", Audible(kLog50Hz), 54, LogFrequencyTextCallback},
    {"MaxFrequencyRec", "Pitch - Max recognized frequency", Audible(kLog2kHz), 54, LogFrequencyTextCallback, "",
     kLog20kHz},
    {"Stabilization", "Pitch - Stabilization", Continuous(0, 1, 0.01), 55, MillisecondsTextCallback, "", 0},
    {"Speed", "Pitch - Speed", Continuous(0, 1, 0.75), 74, PercentTextCallback, "", 1},
    {"Threshold", "Pitch - Threshold", Continuous(0, 1, 0.1), 51, DecibelTextCallback, "", 0},
    {"Accuracy", "Pitch - Detection accuracy", Continuous(0, 1, 0.8), 51, PercentTextCallback},
    {"AutoTuneSpeed", "Pitch - Auto-tune speed", Continuous(0, 1, 0.5), 50, PercentTextCallback},
    {"AutoTuneDepth", "Pitch - Auto-tune depth", Continuous(0, 1, 0.5), 50, PercentTextCallback},
};

} // namespace

YLFOPitch::YLFOPitch() : records(kPitchRecords) {}

void YLFOPitch::Reset() {
    records.Reset();
    autoTune = false;
}

void YLFOPitch::Store(YStoreContext& context) {
    records.Store(context);
    context.Store("AutoTuneEnable", autoTune, false);
}

void YLFOPitch::AdoptDetector(std::unique_ptr<YPitchDetectorFFT>& detector) {
    if (detector_)
        return;
    detector_ = std::move(detector);
    // `Restart` keeps the sample rate in the tuner even without a detector, so one that arrives
    // later can still be given it.
    Restart(tuner_.sampleRate);
}

void YLFOPitch::Restart(double sampleRate) {
    if (detector_)
        detector_->SetSampleRate(sampleRate);
    tuner_.sampleRate = sampleRate;
    tuner_.Update();
    value_ = 0;
}

double YLFOPitch::Process(const YLFOInput& input) {
    double frequency = Detect(input);
    if (autoTune)
        frequency = Tune(frequency, input.count);
    // Written as a negation so that NaN, too, keeps the last value.
    if (!(frequency >= kLowestPitch))
        return value_;

    double low = records[MinFrequency].Value(), high = records[MaxFrequency].Value();
    // An empty or reversed window would divide by zero or turn the scale around, so the whole
    // audible range replaces it.
    if (high <= low) {
        low = kLog20Hz;
        high = kLog20kHz;
    }
    // In octaves: +1 octave, -5 semitones and +50 cents make 1 - 0.4167 + 0.0417 = 0.625.
    const double octaves =
        records[ShiftOctaves].Value() + records[ShiftSemitones].Value() / 12 + records[ShiftCents].Value() / 1200;
    const double shifted = std::log10(frequency) + octaves * std::log10(2.0);
    // Unshifted, 440 Hz between 20 Hz and 20 kHz lies at 1.342 / 3 = 0.447 of the way, which gives
    // about -0.105.
    return value_ = 2 * std::clamp((shifted - low) / (high - low), 0.0, 1.0) - 1;
}

double YLFOPitch::Detect(const YLFOInput& input) {
    const std::array recognized{records[MinRecognizedFrequency].Value(), records[MaxRecognizedFrequency].Value()};
    // The powers are worked out only after a change. The stored pair starts as zeros, outside the
    // records' range, so the first call sets both limits.
    if (std::exchange(recognized_, recognized) != recognized) {
        detector_->minFrequency = std::pow(10.0, recognized[0]);
        detector_->maxFrequency = std::pow(10.0, recognized[1]);
    }
    const double threshold = records[Threshold].Value(), inaccuracy = 1 - records[Accuracy].Value();
    detector_->levelThreshold = threshold * threshold;
    // Accuracy 1 gives an overlap of 0.995, the default 0.8 gives 0.983, and 0 gives 0.7.
    detector_->SetOverlap(0.995 - inaccuracy * inaccuracy * 0.295);
    detector_->stabilityTime = records[Stabilization].Value();
    detector_->trackingSpeed = records[Speed].Value();
    detector_->Feed(input.channels[0], input.count);
    return detector_->GetFrequency();
}

double YLFOPitch::Tune(double frequency, int count) {
    const double speed = records[AutoTuneSpeed].Value(), depth = records[AutoTuneDepth].Value();
    if (speed != tuner_.speed || depth != tuner_.depth) {
        tuner_.speed = speed;
        tuner_.depth = depth;
        tuner_.Update();
    }
    tuner_.ProcessFrequency(frequency, count);
    return tuner_.GetFrequency();
}
