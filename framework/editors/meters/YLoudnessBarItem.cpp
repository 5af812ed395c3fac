/*
 * Places loudness on a single bar scaled in LU. Subclasses turn a power into shown loudness,
 * offset included, and pass it to MoveBand and MoveMarker, which clamp it to the scale and mark
 * the bar. The subclass must then call RepaintMovedBars itself.
 */
#include "editors/meters/YLoudnessBarItem.h"

#include "base/text/YNumberText.h"
#include "dsp/loudness/YLoudnessMeter.h"

#include <algorithm>

namespace {

/// Where the colours change, in LU.
constexpr double kLowEdge = -1, kHighEdge = 1;
constexpr double kSilence = -100;

} // namespace

YLoudnessBarItem::YLoudnessBarItem(YControl* parent, YMeterPanel& panel, const YString& name)
    : YMeterItem(parent, panel, name, 1) {
    YBarMeter& bar = GetBar(0);
    level_ =
        &bar.AddRange(YBarMeter::Range3Colors(kLowEdge, kHighEdge, YStdColor::Shape, YStdColor::Green, YStdColor::Red));
    marker_ = &bar.AddRange(YBarMeter::RangeColor(YStdColor::Highlight));
    marker_->enabled = false;
    SetScale(kEBU18);
}

void YLoudnessBarItem::SetScale(Scale scale) {
    YBarMeter& bar = GetBar(0);
    // Compares with the bar rather than scale_, which already holds kEBU18 when the constructor
    // calls this and would end the first call here.
    if (bar.minimum == scale.minimum && bar.maximum == scale.maximum)
        return;
    scale_ = scale;
    bar.minimum = scale.minimum;
    bar.maximum = scale.maximum;
    level_->from = scale.minimum;
    level_->to = scale.minimum;
    bar.Invalidate();
}

double YLoudnessBarItem::ToShownLoudness(double power) const {
    return YLoudnessMeter::PowerToLU(power) + offset_;
}

YString YLoudnessBarItem::FormatLoudness(double power) const {
    const double loudness = ToShownLoudness(power);
    // The limit applies after the offset: with an offset of 10, a measured -105 LU shows as -95.0.
    return loudness < kSilence ? u"silence"_y : FormatFloat(loudness, 1);
}

void YLoudnessBarItem::MoveBand(double from, double to) {
    const auto clamp = [this](double loudness) { return std::clamp(loudness, scale_.minimum, scale_.maximum); };
    MoveEnd(0, level_->from, clamp(from));
    MoveEnd(0, level_->to, clamp(to));
}

void YLoudnessBarItem::MoveMarker(std::optional<double> loudness) {
    const bool shown = loudness.has_value();
    if (marker_->enabled != shown) {
        marker_->enabled = shown;
        // One LU below the scale lies out of reach of the clamped values, so the next marker
        // position counts as a move.
        MoveEnd(0, marker_->from, scale_.minimum - 1);
    }
    if (shown && MoveEnd(0, marker_->from, std::clamp(*loudness, scale_.minimum, scale_.maximum)))
        marker_->to = marker_->from.Get();
}
