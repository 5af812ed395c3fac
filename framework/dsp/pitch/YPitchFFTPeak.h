#pragma once

#include "dsp/pitch/YPitchFFTBase.h"

/// Divides a frame's spectrum into the regions of its peaks, and finds its envelope. Real-time safe.
class YPitchFFTPeak : public YPitchFFTBase {
public:
    /// A bin that is stronger than two neighbours on either side, with the bins from `start` up to, but not including,
    /// `end`, which reach to the valleys beside it.
    struct Region {
        int start, peak, end;
    };

    /// Takes a spectrum in YFFT's packed layout, of the size given to Prepare.
    void AnalyseFrame(std::span<const float> spectrum);

    // These concern the last frame.

    /// In Hz; 0 when there is none between 50 and 2000 Hz.
    double FindFundamental();
    /// Ascending; together they cover all bins from 1 on.
    std::span<const Region> GetRegions() const { return std::span(regions_).first(regionCount_); }
    /// The magnitudes, smoothed along the bins. Never 0.
    std::span<const float> ComputeEnvelope();

private:
    /// Peaks lie at least three bins apart.
    std::array<Region, MaxBins / 3> regions_;
    int regionCount_ = 0;
    std::array<float, MaxBins> envelope_;
};
