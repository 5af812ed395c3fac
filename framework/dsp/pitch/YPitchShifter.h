#pragma once

#include "dsp/pitch/YPitchFFTPeak.h"

/// Shifts the pitch of one channel frame by frame. Each peak moves with its whole region, whose phases stay locked to
/// the peak's (Laroche and Dolson, "New phase-vocoder techniques for pitch-shifting, harmonizing and other exotic
/// effects", 1999). Regions that would leave the top of the spectrum are dropped. Real-time safe.
class YPitchShifter {
public:
    struct Settings {
        /// Of the new frequencies to the old; positive.
        double ratio = 1;
        /// The gains of the frame as it came, and of the shifted one.
        float dry = 0, wet = 1;
        /// At 0 the formants move with the pitch, at 1 they stay.
        double keepFormants = 0;
        /// Scales the frequency at which the envelope is read, so that below 1 the formants move up.
        double formantRatio = 1;
    };

    /// Restarts every phase from 0.
    void Reset();
    /// Replaces the spectrum that `analysis` has just been given, but for its DC value.
    void Shift(YPitchFFTPeak& analysis, const Settings& settings, std::span<float> spectrum);

private:
    static constexpr int MaxBins = YPitchFFTBase::MaxBins;
    using Phases = std::array<double, MaxBins>;

    void MoveRegions(YPitchFFTPeak& analysis, const Settings& settings, const float* spectrum, Phases& newPhases);

    /// The phase that each bin was last given, in radians.
    Phases phases_{}, nextPhases_;
    bool silent_ = false;
    /// The shifted frame, and its magnitudes.
    std::array<float, 2 * MaxBins> shifted_;
    std::array<float, MaxBins> magnitudes_;
};
