/*
 * Rebuilds a spectrum with its peaks moved by the ratio. Shift expects the analysis to hold the
 * same frame. MoveRegions copies each region to its new place in shifted_, turned so that its peak
 * continues the phase that phases_ kept from the frame before, and Shift then mixes the result
 * with the dry spectrum. That phase history belongs to one signal, so its frames must come in
 * order.
 */
#include "dsp/pitch/YPitchShifter.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Into -pi..pi. What is not a number becomes 0, or it would stay in its bin for good.
double WrapPhase(double phase) {
    constexpr double kTurn = 2 * std::numbers::pi;
    return std::isfinite(phase) ? phase - kTurn * std::floor(phase / kTurn + 0.5) : 0;
}

} // namespace

void YPitchShifter::Reset() {
    phases_.fill(0);
    silent_ = false;
}

void YPitchShifter::Shift(YPitchFFTPeak& analysis, const Settings& settings, std::span<float> spectrum) {
    const int binCount = static_cast<int>(analysis.GetMagnitudes().size());
    // On the way down regions overlap, and one would overwrite the phase that the next one's peak continues.
    const bool down = settings.ratio < 1;
    if (down)
        std::copy_n(phases_.begin(), binCount, nextPhases_.begin());

    if (GetMaxFloat(analysis.GetMagnitudes().data(), binCount) < 1)
        silent_ = true;
    else if (silent_)
        Reset();

    ZeroFloats(magnitudes_.data(), binCount);
    ZeroFloats(shifted_.data(), 2 * binCount);
    MoveRegions(analysis, settings, spectrum.data(), down ? nextPhases_ : phases_);
    if (down)
        std::copy_n(nextPhases_.begin(), binCount, phases_.begin());
    // Starts at 1 to spare the DC value. The Nyquist value beside it keeps only its dry share,
    // since no region is moved to bin 0.
    WeightedSumFloats(&spectrum[1], &spectrum[1], settings.dry, &shifted_[1], 1, 2 * binCount - 1);
}

void YPitchShifter::MoveRegions(YPitchFFTPeak& analysis, const Settings& settings, const float* spectrum,
                                Phases& newPhases) {
    constexpr float kLargestFormantGain = 4;
    const auto [ratio, dry, wet, keepFormants, formantRatio] = settings;
    const std::span<const float> magnitudes = analysis.GetMagnitudes(), phases = analysis.GetPhases();
    const int binCount = static_cast<int>(magnitudes.size());
    const float* envelope = keepFormants != 0 || formantRatio != 1 ? analysis.ComputeEnvelope().data() : nullptr;
    const double radiansPerHertz = analysis.GetPhaseStep() / analysis.GetBinWidth();

    for (const auto& [start, peak, end] : analysis.GetRegions()) {
        const int newPeak = static_cast<int>(peak * ratio + 0.5), distance = newPeak - peak;
        // The regions ascend, and on the way up their distances never shrink, so all later ones
        // would pass the top as well.
        if (end + distance > binCount)
            return;

        // All bins of the region turn by the same angle, so that one sine and cosine serve them all.
        const double advance = ratio * analysis.GetFrequencies()[peak] * radiansPerHertz;
        const double turn = WrapPhase(phases_[newPeak] + advance) - phases[peak];
        const float cosine = std::cos(static_cast<float>(turn)), sine = std::sin(static_cast<float>(turn));

        for (int from = std::max(start, 1 - distance); from < end; ++from) {
            const int to = from + distance;
            float gain = wet;
            if (envelope) {
                // With keepFormants and formantRatio at 1 the envelope is read at the target: a
                // bin moved from 20 to 30 is scaled by envelope[30] / envelope[20], which gives it
                // the level usual at 30.
                const int place = static_cast<int>(formantRatio * (from + keepFormants * distance));
                gain *= std::min(kLargestFormantGain, envelope[std::min(place, binCount - 1)] / envelope[from]);
            }
            // Where regions overlap, the stronger bin wins. The negated test also skips a product
            // that is not a number.
            if (!(gain * magnitudes[from] > magnitudes_[to]))
                continue;
            magnitudes_[to] = gain * magnitudes[from];
            newPhases[to] = phases[from] + turn;
            const float real = gain * spectrum[2 * from], imaginary = gain * spectrum[2 * from + 1];
            shifted_[2 * to] = real * cosine - imaginary * sine;
            shifted_[2 * to + 1] = real * sine + imaginary * cosine;
        }
    }
}
