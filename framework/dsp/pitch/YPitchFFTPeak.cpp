/*
 * Splits a frame into one region for each spectral peak, and derives the fundamental and a
 * smoothed envelope from the same magnitudes. AnalyseFrame comes first, since FindFundamental and
 * ComputeEnvelope read what it left in the base class. A frame without a peak gets no regions.
 */
#include "dsp/pitch/YPitchFFTPeak.h"

#include "dsp/kernels/Denormals.h"

#include <algorithm>

namespace {

template <class Iterator>
void SmoothEnvelope(Iterator first, Iterator last, float keep) {
    for (float smoothed = 0; first != last; ++first)
        *first = smoothed = keep * smoothed + ((1 - keep) * *first + kDenormalGuard);
}

} // namespace

void YPitchFFTPeak::AnalyseFrame(std::span<const float> spectrum) {
    const int binCount = static_cast<int>(GetMagnitudes().size());
    const float* level = GetMagnitudes().data();
    ComputeBinFrequencies(spectrum, 1, binCount);

    regionCount_ = 0;
    for (int bin = 2; bin < binCount - 2; ++bin) {
        if (!(level[bin] > std::max({level[bin - 2], level[bin - 1], level[bin + 1], level[bin + 2]})))
            continue;
        int start = 1;
        if (regionCount_ > 0) {
            Region& below = regions_[regionCount_ - 1];
            // The lowest bin of the valley starts the new region and ends the one below, which had
            // reached to the top until now.
            start = below.end = static_cast<int>(std::min_element(level + below.peak + 1, level + bin) - level);
        }
        regions_[regionCount_++] = {start, bin, binCount};
        // The next two bins are weaker than this one and cannot be peaks, which bounds the count
        // to the size of regions_.
        bin += 2;
    }
}

double YPitchFFTPeak::FindFundamental() {
    const int bin = PickPeak();
    const double frequency = bin > 0 ? GetFrequencies()[bin] : 0;
    return frequency >= 50 && frequency <= 2000 ? frequency : 0;
}

std::span<const float> YPitchFFTPeak::ComputeEnvelope() {
    const std::span<float> envelope(envelope_.data(), GetMagnitudes().size());
    std::ranges::copy(GetMagnitudes(), envelope.begin());
    // Down and up again, so that no formant is displaced.
    for (const float keep : {0.7f, 0.5f, 0.3f}) {
        SmoothEnvelope(envelope.rbegin(), envelope.rend(), keep);
        SmoothEnvelope(envelope.begin(), envelope.end(), keep);
    }
    return envelope;
}
