#pragma once

#include "dsp/kernels/YCurveShaper.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/modulation/YFunctionGraph.h"

class YLimiterAudioEffectPlugin;

/// The limiter's transfer curve on a linear amplitude axis with decibel labels, and a marker that follows the input's
/// smoothed level after the input gain. Only the curve: neither the gains, nor the dry part, nor the harmonics.
///
/// It reads the effect on its timer and paints from its copies; the marker repaints alone.
class YLimiterGraph final : public YGraphEditor {
public:
    static constexpr int kRefreshMilliseconds = 40;
    static constexpr YSize kMinimumSize{180, 100};

    /// The effect must outlive the graph.
    YLimiterGraph(YControl* parent, YLimiterAudioEffectPlugin& effect);

    /// What the curve shows for an amplitude of 0..1.
    double GetCurveValue(double x) const { return shaper_.Shape(x); }
    const YVerticalLinesGraph& GetLevelMarker() const { return marker_; }

    void OnTimer() override;

private:
    void Refresh();

    YLimiterAudioEffectPlugin& effect_;
    YAxisRendererVolumedBLinear axis_;
    YFunctionGraph curve_;
    YVerticalLinesGraph marker_;
    YCurveShaper shaper_;
    double mode_ = -1;
};
