/*
 * Draws the span between two loudness percentiles as a floating band and writes its width as the
 * value.
 */
#include "editors/meters/YLoudnessRangeMeterItem.h"

#include "base/text/YNumberText.h"
#include "dsp/loudness/YLoudnessMeter.h"

YLoudnessRangeMeterItem::YLoudnessRangeMeterItem(YControl* parent, YMeterPanel& panel, const YString& name,
                                                 YAudioLoudnessRangeComputer& range)
    : YLoudnessBarItem(parent, panel, name), range_(range) {}

YString YLoudnessRangeMeterItem::FormatRange(double range) {
    return range > 0 ? FormatFloat(range, 1) : u"silence"_y;
}

void YLoudnessRangeMeterItem::UpdateDisplay() {
    const double low = range_.GetLowPower(), high = range_.GetHighPower();
    // A high power of 0 means there is no range yet, so the band collapses at the bottom.
    if (high > 0) {
        MoveBand(ToShownLoudness(low), ToShownLoudness(high));
        // The offset cancels out here: -20 to -8 LU reads 12.0 with any offset.
        SetValueText(0, FormatRange(ToShownLoudness(high) - ToShownLoudness(low)));
    } else {
        MoveBand(GetScale().minimum, GetScale().minimum);
        SetValueText(0, FormatRange(0));
    }
    RepaintMovedBars();
}
