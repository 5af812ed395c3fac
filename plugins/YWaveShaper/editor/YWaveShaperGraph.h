#pragma once

#include "dsp/envelopes/YEnvelopeComputer.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/modulation/YFunctionGraph.h"

class YWaveShaperAudioEffectPlugin;

/// The wave shaper's transfer curve. Symmetric, it spans 0..1 on both axes, labelled in decibels of the square, as the
/// "Squared" mode reads it; asymmetric, -100% to 100%, the curve's 0..1 standing for -1..1.
///
/// It reads the effect on its timer, the curve under the effect's lock and "Asymmetric" as the host last set it, and
/// reconfigures its axes there: no other thread touches it.
class YWaveShaperGraph final : public YGraphEditor {
public:
    static constexpr int kRefreshMilliseconds = 50;
    static constexpr int kHeight = 300;

    /// The effect must outlive the graph.
    YWaveShaperGraph(YControl* parent, YWaveShaperAudioEffectPlugin& effect);

    bool IsAsymmetric() const { return asymmetric_; }
    /// What the curve shows at an x of the editor's range.
    double GetCurveValue(double x);

    void OnTimer() override;

private:
    void Refresh();
    void Configure();

    YWaveShaperAudioEffectPlugin& effect_;
    YAxisRendererVolumedB levels_;
    YAxisRendererPercents percents_{-100, 100, 20};
    YFunctionGraph curve_;
    YEnvelope shape_;
    YEnvelopeComputer computer_;
    bool asymmetric_ = false, configured_ = false;
};
