/*
 * Turns each spectrum given to ProcessFrame into a pitch. The phase vocoder in analysis_ finds the
 * fundamental, HasSettled decides whether it has lasted long enough, and LimitGlide bounds the
 * step that frequency_ then takes. A frame rejected on the way leaves the last reported pitch in
 * place.
 */
#include "dsp/pitch/YPitchDetectorFFT.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>

YPitchDetectorFFT::YPitchDetectorFFT() : YAudioFFTReader(YPitchFFTBase::MaxFFTSize, 0.5) {
    SetSampleRate(sampleRate_);
}

void YPitchDetectorFFT::SetSampleRate(double sampleRate) {
    sampleRate_ = sampleRate;
    frequency_ = candidate_ = countdown_ = 0;
    analysis_.Prepare(static_cast<double>(GetFFTSize()) / GetHop(), sampleRate, GetFFTSize());
}

void YPitchDetectorFFT::Prepare() {
    SetSampleRate(sampleRate_);
}

void YPitchDetectorFFT::ProcessFrame(std::span<const float> spectrum) {
    // Comes before the level check because the phases of this frame are the reference for the
    // next, even if this one is then ignored.
    analysis_.ComputeBinFrequencies(spectrum, analysis_.GetLowBin(), analysis_.GetHighBin());
    const std::span<const float> magnitudes = analysis_.GetMagnitudes();
    if (levelThreshold > 0 &&
        GetMaxFloat(magnitudes.data(), static_cast<int>(magnitudes.size())) < GetFFTSize() / 2 * levelThreshold)
        return;

    const int bin = analysis_.PickPeak();
    if (bin < 1)
        return;
    const double frequency = analysis_.GetFrequencies()[bin];
    if (!(frequency >= minFrequency && frequency <= maxFrequency))
        return;

    const double frameTime = GetHop() / sampleRate_;
    const int stabilityFrames = static_cast<int>(std::lround(stabilityTime / frameTime));
    if (HasSettled(frequency, stabilityFrames))
        frequency_ = LimitGlide(frequency, frameTime * std::max(stabilityFrames, 1));
}

/// True once for each run of frames whose pitches all lie within a major third of the one before.
bool YPitchDetectorFFT::HasSettled(double frequency, int stabilityFrames) {
    if (stabilityFrames <= 0)
        return true;
    const bool similar = frequency >= 0.8 * candidate_ && frequency <= 1.25 * candidate_;
    // With 3 frames, a new pitch sets the count to 3 and the next three similar ones take it to 0,
    // so that the fourth frame reports.
    const bool settled = similar && --countdown_ <= 0;
    if (settled || !similar)
        countdown_ = stabilityFrames;
    candidate_ = frequency;
    return settled;
}

double YPitchDetectorFFT::LimitGlide(double frequency, double seconds) const {
    const double present = frequency_;
    // Before the first pitch there is nothing to glide from, and a clamp around 0 would stay at 0.
    if (trackingSpeed >= 1 || present < 1)
        return frequency;
    const double decadesPerSecond = 20 * std::pow(trackingSpeed, 4) + 0.01;
    const double ratio = std::pow(10, decadesPerSecond * seconds);
    return std::clamp(frequency, present / ratio, present * ratio);
}
