#pragma once

#include "dsp/kernels/YRelaxed.h"
#include "dsp/pitch/YAudioFFTReader.h"
#include "dsp/pitch/YPitchFFTBase.h"

/// Follows the pitch of a monophonic signal that is given to Feed. Starts with frames of 4096 samples that overlap by
/// half; a change of the framing restarts the detection. The settings may change between any two blocks.
class YPitchDetectorFFT : public YAudioFFTReader {
public:
    /// Frames whose strongest bin is below this share of half the FFT size are ignored; 0 or less lets all through.
    double levelThreshold = -1;
    /// Pitches outside are ignored; in Hz. The search itself spans 50 to 2000 Hz.
    double minFrequency = 50, maxFrequency = 2000;
    /// For how many seconds a new pitch must last before it is reported.
    double stabilityTime = 0;
    /// Limits how fast the reported pitch glides, 0..1; at 1 it jumps.
    double trackingSpeed = 1;

    YPitchDetectorFFT();

    /// Restarts the detection.
    void SetSampleRate(double sampleRate);
    /// In Hz: the last pitch that was found, or 0 before the first. Any thread may ask.
    double GetFrequency() const { return frequency_; }

private:
    void Prepare() override;
    void ProcessFrame(std::span<const float> spectrum) override;
    bool HasSettled(double frequency, int stabilityFrames);
    double LimitGlide(double frequency, double seconds) const;

    YPitchFFTBase analysis_;
    double sampleRate_ = 44100;
    YRelaxed<double> frequency_;
    double candidate_ = 0;
    int countdown_ = 0;
};
