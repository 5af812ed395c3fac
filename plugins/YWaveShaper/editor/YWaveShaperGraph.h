#pragma once

#include "dsp/envelopes/YEnvelopeComputer.h"
#include "editors/envelope/YEnvelopeGraph.h"
#include "editors/graphs/YGraphEditor.h"

class YWaveShaperAudioEffectPlugin;

/// The wave shaper's transfer curve. Symmetric, it spans 0..1 on both axes, labelled in decibels of the square, as the
/// "Squared" mode reads it; asymmetric, -100% to 100%, the curve's 0..1 standing for -1..1.
///
/// The user edits the effect's curve itself, under the effect's lock, and each edit updates the effect. The timer
/// reads "Asymmetric" as the host last set it and reconfigures the axes, and repaints when a loaded state has brought
/// another curve: no other thread touches the graph.
class YWaveShaperGraph final : public YGraphEditor {
public:
    static constexpr int kRefreshMilliseconds = 50;
    static constexpr int kHeight = 300;

    /// The effect must outlive the graph.
    YWaveShaperGraph(YControl* parent, YWaveShaperAudioEffectPlugin& effect);

    bool IsAsymmetric() const { return asymmetric_; }
    /// What the curve shows at an x of the editor's range.
    double GetCurveValue(double x);
    YEnvelopeGraph& GetShapeGraph() { return curve_; }

    void OnTimer() override;

private:
    void Refresh();
    void Configure();

    YWaveShaperAudioEffectPlugin& effect_;
    YAxisRendererVolumedB levels_;
    YAxisRendererPercents percents_{-100, 100, 20};
    YEnvelopeGraph curve_;
    YEnvelope shape_;
    YEnvelopeComputer computer_;
    bool asymmetric_ = false, configured_ = false;
};
