#pragma once

#include <array>
#include <span>

/// The phase vocoder's view of overlapping frames: each bin's magnitude, phase and true frequency, and the bin that
/// holds the fundamental of a monophonic sound between 50 and 2000 Hz. Real-time safe.
class YPitchFFTBase {
public:
    /// Of a larger frame, only the bins that a frame of this size would have are looked at.
    static constexpr int MaxFFTSize = 4096;
    static constexpr int MaxBins = MaxFFTSize / 2;
    static constexpr int NoBin = -1;

    /// The overlap factor is the FFT size over the hop. Forgets the previous frame.
    void Prepare(double overlapFactor, double sampleRate, int fftSize);

    /// Takes a spectrum in YFFT's packed layout. Gives every bin its magnitude, and the bins from `firstBin` up to,
    /// but not including, `endBin` their phase and frequency.
    void ComputeBinFrequencies(std::span<const float> spectrum, int firstBin, int endBin);
    /// The bin of the last frame's fundamental, or NoBin when the frame is too quiet.
    int PickPeak();

    /// Bin 0 is the DC and the Nyquist value, read as a pair.
    std::span<const float> GetMagnitudes() const { return std::span(magnitudes_).first(binCount_); }
    /// In radians, -pi..pi.
    std::span<const float> GetPhases() const { return std::span(phases_).first(binCount_); }
    /// In Hz.
    std::span<const double> GetFrequencies() const { return std::span(frequencies_).first(binCount_); }

    /// The fundamental is searched from the low bin up to, but not including, the high one.
    int GetLowBin() const { return lowBin_; }
    int GetHighBin() const { return highBin_; }
    double GetBinWidth() const { return binWidth_; }
    /// The radians by which bin 1 advances from frame to frame.
    double GetPhaseStep() const;

private:
    void RemoveFlanks(float floor);
    int ReinforceHarmonics(int peak);
    int FindStrongest(int firstBin) const;

    double overlapFactor_ = 1, binWidth_ = 0;
    int binCount_ = 0, lowBin_ = 0, highBin_ = 0;
    std::array<float, MaxBins> magnitudes_{}, phases_{}, work_{};
    std::array<double, MaxBins> frequencies_{};
};
