/*
 * Draws the limiter's curve and the input level from copies that a timer brings up to date. A
 * change of the curve repaints the whole graph, while a new level repaints just the marker's
 * overlay.
 */
#include "plugins/YLimiter/editor/YLimiterGraph.h"

#include "plugins/YLimiter/YLimiterAudioEffectPlugin.h"
#include "values/YReadOuts.h"

YLimiterGraph::YLimiterGraph(YControl* parent, YLimiterAudioEffectPlugin& effect)
    : YGraphEditor(parent, "shapeeditor"), effect_(effect) {
    minimumClientSize = kMinimumSize;
    for (const YGraphAxis axis : {YGraphAxis::X, YGraphAxis::Y}) {
        SetFormatter(axis, [](const YGraphEditor&, double value) { return FormatDecibels(value); });
        SetAxisRenderer(axis, &axis_);
    }
    // Too small to zoom into.
    SetOption(Option::ZoomX, false);
    SetOption(Option::ZoomY, false);

    curve_.SetFunction([this](double x) { return GetCurveValue(x); });
    marker_.flags.Set(YGraphFlag::Overlay);
    marker_.flags.Clear(YGraphFlag::Interactive);
    AddGraph(curve_);
    AddGraph(marker_);
    // Fills the copies before the first tick; the initial mode of -1 matches no real one, so the
    // curve is always taken over here.
    Refresh();
    StartTimer(kRefreshMilliseconds);
}

void YLimiterGraph::OnTimer() {
    Refresh();
}

void YLimiterGraph::Refresh() {
    // The mode "Disabled" shapes nothing, and shows the straight line.
    const YCurveShaper shaper = effect_.GetShaper();
    const double mode = effect_.Parameter(YLimiterAudioEffectPlugin::kMode).Setting();
    // The mode is compared as well, since two modes could agree in the other two numbers.
    if (mode != mode_ || shaper.GetThreshold() != shaper_.GetThreshold() ||
        shaper.GetNormalisation() != shaper_.GetNormalisation()) {
        shaper_ = shaper;
        mode_ = mode;
        Invalidate();
    }
    const double level = effect_.GetInputLevel();
    // A new marker has no position yet, so emptiness is tested before the first one is read.
    if (marker_.GetPositions().empty() || marker_.GetPositions().front() != level) {
        marker_.SetPositions({&level, 1});
        if (YGraph::YOverlayPainter* painter = marker_.GetOverlayPainter())
            painter->Invalidate();
    }
}
