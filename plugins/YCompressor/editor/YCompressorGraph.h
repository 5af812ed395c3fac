#pragma once

#include "editors/envelope/YEnvelopeGraph.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/modulation/YFunctionGraph.h"
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"

/// The compressor's transfer curve on the shape scale, where s stands for the amplitude s squared: the curve of the
/// knee, or the drawn one while "Custom shape" is on, and a line at each detector's level.
///
/// It reads the effect on its timer, the curve and the levels from `GetReadings`, and paints from those copies; only
/// the level lines repaint while the curve stays. The user draws on the effect's own curve, under its lock.
class YCompressorGraph final : public YGraphEditor {
public:
    static constexpr int kRefreshMilliseconds = 40;
    static constexpr int kHeight = 300;

    /// The effect must outlive the graph.
    YCompressorGraph(YControl* parent, YCompressorAudioEffectPlugin& effect);

    /// What the shape graph draws at a shape-scale position: the root of the curve's output for the squared input.
    double GetShapeValue(double x) const;
    bool ShowsCustomShape() const { return customShape_.IsVisible(); }
    YEnvelopeGraph& GetCustomShapeGraph() { return customShape_; }
    const YVerticalLinesGraph& GetLevelLines() const { return levels_; }

    /// "-12.0 dB" for the shape-scale value 0.25.
    static YString FormatShapeLevel(const YGraphEditor& editor, double x);

    void OnTimer() override;

private:
    void Refresh();

    YCompressorAudioEffectPlugin& effect_;
    YAxisRendererVolumedB axis_;
    YFunctionGraph shape_;
    YEnvelopeGraph customShape_;
    YVerticalLinesGraph levels_;
    YCompressorCurve curve_;
    /// The drawn curve as last painted, to see a loaded one.
    YEnvelope drawn_;
};
