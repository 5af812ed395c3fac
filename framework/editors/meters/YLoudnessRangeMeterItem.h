#pragma once

#include "dsp/loudness/YAudioLoudnessRangeComputer.h"
#include "editors/meters/YLoudnessBarItem.h"

/// The loudness range after EBU Tech 3342: a band from the low to the high percentile, read out as its width in LU.
class YLoudnessRangeMeterItem : public YLoudnessBarItem {
public:
    YLoudnessRangeMeterItem(YControl* parent, YMeterPanel& panel, const YString& name,
                            YAudioLoudnessRangeComputer& range);

    /// One decimal, or "silence" while there is no range.
    static YString FormatRange(double range);

    void Reset() override { range_.Reset(); }
    void UpdateDisplay() override;

private:
    YAudioLoudnessRangeComputer& range_;
};
