/*
 * Derives the line above the threshold, the make-up gain and the knee's ends from the settings,
 * and evaluates the knee between those ends for the header's inline getters.
 */
#include "plugins/YCompressor/YCompressorCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void YCompressorCurve::Setup(double threshold, double ratio, Knee knee, double kneeSize, bool maximize) {
    // A threshold of 0.25 at ratio 2 gives 0.5 here, hence slope 1/3, intercept 1/6 and a make-up
    // gain of 2.
    const double fullScaleOutput = std::pow(threshold, 1 - 1 / ratio);
    // At threshold 1 the quotient would be 0/0.
    slope_ = threshold == 1 ? 1 : (fullScaleOutput - threshold) / (1 - threshold);
    intercept_ = threshold - slope_ * threshold;
    makeUp_ = maximize ? 1 / fullScaleOutput : 1;

    knee_ = knee;
    const double reach = knee == Knee::Hard ? 0 : kneeSize * 0.25;
    // The floor keeps the start above 0, so that GetGain returns 1 for level 0 before it would
    // divide by it.
    kneeStart_ = std::max(threshold - reach / std::numbers::sqrt2, 1e-20);
    // As far from the corner along the upper line as the start is along the lower one; equal
    // lengths let one arc touch both.
    kneeEnd_ = threshold + (threshold - kneeStart_) * std::numbers::sqrt2 / std::hypot(slope_, 1.0);
    if (kneeEnd_ > kneeStart_) {
        const double run = kneeEnd_ - kneeStart_, rise = slope_ * kneeEnd_ + intercept_ - kneeStart_;
        chordSlope_ = rise / run;
        bend_ = (1 - slope_) / (run + slope_ * rise);
    }
}

double YCompressorCurve::GetKneeRise(double run) const {
    if (knee_ == Knee::Linear)
        return run * chordSlope_;
    // Measured from the arc's start instead of its centre, which recedes to infinity as the ratio nears 1.
    const double reach = run * (2 - run * bend_);
    return reach / (1 + std::sqrt(1 + reach * bend_));
}
