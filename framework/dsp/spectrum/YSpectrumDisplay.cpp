/*
 * Turns an analyzer's combined spectra into curves ready to draw. A drawing pass first copies the
 * settings and sizes the curves, where size 0 marks a graph that is off. It then fetches and holds
 * each shown graph, and finally post-processes and normalises them together with the comparison.
 */
#include "dsp/spectrum/YSpectrumDisplay.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>

namespace {

/// Quieter curves are not blown up to full scale.
constexpr float kQuietestNormalized = 1e-6f;
/// An infinite point would never decay.
constexpr float kLoudestHeld = 1e10f;

} // namespace

YSpectrumDisplay::YSpectrumDisplay(YSpectralAnalyzerAdvanced& analyzer) : analyzer_(analyzer) {
    analyzer_.SetDisplayAttached(true);
}

YSpectrumDisplay::~YSpectrumDisplay() {
    analyzer_.SetDisplayAttached(false);
    analyzer_.GetSonogram().SetCapturing(false);
}

void YSpectrumDisplay::ComputeGraphs() {
    analyzer_.DeliverPending();
    FollowSettings();
    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind)
        for (int input = 0; input < kInputCount; ++input)
            Fetch(curves_[GetSlot(static_cast<Kind>(kind), input)], static_cast<Kind>(kind), input);
    // The comparison does not pass through Fetch, so it gets its prefiltering here and no decay.
    if (!GetComparison().empty())
        analyzer_.ApplyPrefiltering(curves_.back().shown);

    // One maximum serves all curves, so normalising keeps their relation: peaks of 0.5 and 0.25
    // become 1 and 0.5.
    float largest = 0;
    for (Curve& curve : curves_) {
        if (curve.shown.empty())
            continue;
        postProcessor_.Finish(curve.shown);
        largest = std::max(largest, GetMaxFloat(curve.shown.data(), analyzer_.GetPointCount()));
    }
    if (normalize_ && largest > kQuietestNormalized)
        for (Curve& curve : curves_)
            ScaleFloatsInPlace(curve.shown.data(), static_cast<int>(curve.shown.size()), 1 / largest);
}

void YSpectrumDisplay::FollowSettings() {
    const YMutexLocker locker(analyzer_.GetSettingsLock());
    const YSpectralAnalyzerSettings& settings = analyzer_.settings;
    const int points = analyzer_.GetPointCount();
    postProcessor_.Follow(settings, points);
    sonogramPostProcessor_.Follow(settings, points);
    // Must follow the call of Follow, which sets the radius from the settings.
    sonogramPostProcessor_.smoothingRadius = 1;
    deharmonize_ = settings.deharmonize;
    decay_ = settings.decay;
    resolution_ = settings.resolutionDecibels;
    normalize_ = settings.normalize;

    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind) {
        for (int input = 0; input < kInputCount; ++input) {
            const bool shown =
                settings.enabled && settings.graphs[kind].enabled && (input == 0 || analyzer_.UsesSecondInput());
            curves_[GetSlot(static_cast<Kind>(kind), input)].shown.resize(shown ? points : 0);
        }
    }
    // Copied afresh for each drawing, because the later steps work in place and would otherwise
    // pile up.
    if (settings.comparison.enabled)
        curves_.back().shown = settings.comparisonCurve;
    else
        curves_.back().shown.clear();
}

// A hidden graph also empties its held values, so it starts from zeros when it is shown again.
void YSpectrumDisplay::Fetch(Curve& curve, Kind kind, int input) {
    curve.held.resize(curve.shown.size());
    if (curve.shown.empty())
        return;
    analyzer_.GetInput(input).GetSpectrum(curve.shown, kind, deharmonize_);
    analyzer_.ApplyPrefiltering(curve.shown);
    ClampFloats(curve.shown.data(), analyzer_.GetPointCount(), 0, kLoudestHeld);
    // The decay is a ratio of power per drawing: 0.1 keeps 0.316 of the magnitude, which is 10 dB
    // less.
    const auto kept = static_cast<float>(std::sqrt(decay_));
    PeakDecayFloats(curve.held.data(), curve.shown.data(), analyzer_.GetPointCount(), kept, 0);
    // Post-processing changes only this copy; the held values stay as they were for the next
    // drawing.
    curve.shown = curve.held;
}

void YSpectrumDisplay::FinishSonogramRow(std::span<float> row) {
    // These steps need linear magnitudes, so the logarithm comes last.
    analyzer_.ApplyPrefiltering(row);
    sonogramPostProcessor_.Finish(row);
    ToDisplayPositions(row, resolution_);
}
