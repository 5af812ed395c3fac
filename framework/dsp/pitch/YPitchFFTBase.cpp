#include "dsp/pitch/YPitchFFTBase.h"

#include "dsp/kernels/ComplexKernels.h"
#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double LowestPitch = 50, HighestPitch = 2000;
/// A lower bin with this share of the strongest one's magnitude may be the fundamental.
constexpr float RivalShare = 0.01f;
/// The octave below the chosen bin wins with this share of its weight.
constexpr float OctaveShare = 0.1f;

} // namespace

void YPitchFFTBase::Prepare(double overlapFactor, double sampleRate, int fftSize) {
    overlapFactor_ = overlapFactor;
    binWidth_ = sampleRate / fftSize;
    binCount_ = std::clamp(fftSize / 2, 1, MaxBins);
    const auto toBin = [&](double frequency) {
        return sampleRate > 0 ? static_cast<int>(std::min(fftSize * frequency / sampleRate, binCount_ - 1.0)) : 0;
    };
    lowBin_ = toBin(LowestPitch);
    highBin_ = toBin(HighestPitch);
    phases_.fill(0);
    frequencies_.fill(0);
}

double YPitchFFTBase::GetPhaseStep() const {
    return Turn / overlapFactor_;
}

void YPitchFFTBase::ComputeBinFrequencies(std::span<const float> spectrum, int firstBin, int endBin) {
    const int available = std::min(binCount_, static_cast<int>(spectrum.size() / 2));
    GetComplexMagnitudes(magnitudes_.data(), spectrum.data(), available);
    endBin = std::min(endBin, available);
    if (firstBin >= endBin)
        return;
    GetComplexPhases(&work_[firstBin], &spectrum[2 * firstBin], endBin - firstBin);

    // Whatever a bin's phase has moved beyond its centre frequency's share, in turns, tells how far off centre it is.
    const double overlapFactor = overlapFactor_, turnsPerBin = 1 / overlapFactor, binWidth = binWidth_;
    for (int bin = firstBin; bin < endBin; ++bin) {
        const double lag = bin * turnsPerBin - (static_cast<double>(work_[bin]) - phases_[bin]) * (1 / Turn);
        const int wholeTurns = static_cast<int>(lag + 2.5) - 2; // Rounds: the lag is above -1.
        frequencies_[bin] = (bin - (lag - wholeTurns) * overlapFactor) * binWidth;
        phases_[bin] = work_[bin];
    }
}

int YPitchFFTBase::PickPeak() {
    const YFloatBounds bounds = GetMinMaxFloat(magnitudes_.data(), binCount_);
    if (!(bounds.maximum >= 1) || lowBin_ >= highBin_)
        return NoBin;

    CopyFloats(work_.data(), magnitudes_.data(), binCount_);
    RemoveFlanks(bounds.minimum);
    int peak = FindStrongest(lowBin_);
    if (peak > lowBin_ && GetMaxFloat(&work_[lowBin_], peak - lowBin_) >= RivalShare * work_[peak])
        peak = ReinforceHarmonics(peak);

    if (peak >= 2 * lowBin_) {
        for (const int octave : {peak / 2, peak / 2 + 1, peak / 2 - 1}) {
            if (octave >= 0 && work_[octave] >= OctaveShare * work_[peak])
                return octave;
        }
    }
    return peak;
}

/// Leaves only the tops of the peaks, so that the skirt of a strong peak is not taken for a weak one.
void YPitchFFTBase::RemoveFlanks(float floor) {
    const auto clearFlank = [&](int top, int direction) {
        float above = work_[top];
        int bin = top + direction;
        for (; bin >= 1 && bin < binCount_ && work_[bin] < above; bin += direction) {
            above = work_[bin];
            work_[bin] = floor;
        }
        return bin;
    };

    for (int bin = 1; bin < binCount_ - 1;) {
        if (!(work_[bin] > work_[bin - 1] && work_[bin] > work_[bin + 1])) {
            ++bin;
            continue;
        }
        clearFlank(bin, -1);
        // No later peak can reach back past this one into the searched bins.
        if (bin >= highBin_)
            return;
        bin = clearFlank(bin, 1);
    }
}

/// The harmonic product spectrum (Noll, 1969) over the bins that are not far weaker than the peak.
int YPitchFFTBase::ReinforceHarmonics(int peak) {
    constexpr int Harmonics = 4;
    const float threshold = RivalShare * work_[peak];
    CopyFloats(work_.data(), magnitudes_.data(), highBin_ + 1);

    int start = peak;
    for (int bin = peak - 1; bin >= lowBin_; --bin) {
        if (work_[bin] >= threshold)
            start = bin;
        else
            work_[bin] = 0;
    }
    for (int bin = start; bin <= highBin_; ++bin) {
        for (int harmonic = 2; harmonic <= Harmonics; ++harmonic)
            work_[bin] *= harmonic * bin < binCount_ ? magnitudes_[harmonic * bin] : 0;
    }
    return FindStrongest(start);
}

int YPitchFFTBase::FindStrongest(int firstBin) const {
    return static_cast<int>(std::max_element(work_.begin() + firstBin, work_.begin() + highBin_) - work_.begin());
}
