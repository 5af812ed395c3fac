/*
 * Builds a loudness weighting from four fixed filter sections, redesigned for each sample rate.
 */
#include "dsp/dynamics/YPsychoAcousticPrefilter.h"

#include <cmath>

namespace {

using YAudioFilters::FilterType;

constexpr struct {
    FilterType type;
    double logFrequency, gain, q;
} kPrefilterSections[] = {
    {FilterType::HighPass, 1.973123, 0, 0.273167},
    {FilterType::LowShelf, 1.347759, -17.494531, 0.457839},
    {FilterType::Peak, 3.137128, -3, 2.248291},
    {FilterType::HighShelf, 3.805944, 13.152, 0.41},
};

} // namespace

void YPsychoAcousticPrefilter::Setup(double sampleRate) {
    sections_ = {};
    for (int i = 0; i < kSectionCount; ++i) {
        const auto& design = kPrefilterSections[i];
        // Frequencies are stored as base-ten logarithms. At a rate of 8000 Hz the high shelf, at
        // about 6397 Hz, exceeds 4000 Hz and keeps its default filter.
        if (const double frequency = std::pow(10.0, design.logFrequency); frequency <= sampleRate / 2)
            sections_[i].Setup(design.type, design.gain, frequency, sampleRate, design.q);
    }
}
