#pragma once

#include "dsp/pitch/YAutoTuner.h"
#include "dsp/pitch/YPitchDetectorFFT.h"
#include "modulators/YLFOInput.h"
#include "modulators/YLFORecords.h"

/// The mode of a modulator that follows the pitch of its input's first channel.
class YLFOPitch {
public:
    enum Record {
        LFOModulation,
        ShiftOctaves,
        ShiftSemitones,
        ShiftCents,
        MinFrequency,
        MaxFrequency,
        MinRecognizedFrequency,
        MaxRecognizedFrequency,
        Stabilization,
        Speed,
        Threshold,
        Accuracy,
        AutoTuneSpeed,
        AutoTuneDepth
    };

    YLFOPitch();

    YLFORecords records;
    std::atomic<bool> autoTune = false;

    void Reset();
    void Store(YStoreContext& context);

    /// The detector is large, and so is handed over only when the mode is chosen. One that is there already stays.
    void AdoptDetector(std::unique_ptr<YPitchDetectorFFT>& detector);
    /// Forgets the pitch.
    void Restart(double sampleRate);
    /// Needs a detector. Answers -1..1 from the minimum to the maximum frequency, and holds while there is no pitch.
    double Process(const YLFOInput& input);

private:
    double Detect(const YLFOInput& input);
    double Tune(double frequency, int count);

    std::unique_ptr<YPitchDetectorFFT> detector_;
    /// The logarithms that the detector's frequency limits were last worked out from.
    std::array<double, 2> recognized_{};
    YAutoTuner tuner_;
    double value_ = 0;
};
