/*
 * Shows the transfer curve and lets the user edit it. The curve control works on the effect's own
 * envelope, while GetCurveValue reads a computed copy. Refresh runs at construction, after an edit
 * and on the timer; it brings axes and copy in line with the effect and repaints if either
 * changed.
 */
#include "plugins/YWaveShaper/editor/YWaveShaperGraph.h"

#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "plugins/YWaveShaper/YWaveShaperAudioEffectPlugin.h"
#include "values/YReadOuts.h"

YWaveShaperGraph::YWaveShaperGraph(YControl* parent, YWaveShaperAudioEffectPlugin& effect)
    : YGraphEditor(parent, "shapeeditor"), effect_(effect) {
    minimumClientSize.height = kHeight;
    SetHelp(TranslateString(u"<name>Signal graph</name> defines the wave shaping envelope. On the X axis you can read "
                            "source signal values and corresponding Y ones are the results."_y));
    SetOption(Option::CursorReadout, true);
    curve_.SetEnvelope(&effect.Shape());
    curve_.SetLock(&effect.Lock());
    // Matches the effect, which replaces a loaded curve of fewer than two points.
    curve_.minimumPoints = 2;
    curve_.pointText = [](const YEnvelopePoint& point) {
        return Format(TranslateString(u"In : {0}\nOut : {1}"_y), FormatDecibels(point.x * point.x),
                      FormatDecibels(point.y * point.y));
    };
    // The effect is updated first, then the graph's copy.
    curve_.changeEvent.Add(this, [this] {
        effect_.NotifyChangedAndUpdate();
        Refresh();
    });
    AddGraph(curve_);
    Refresh();
    StartTimer(kRefreshMilliseconds);
}

double YWaveShaperGraph::GetCurveValue(double x) {
    if (!asymmetric_)
        return computer_.ValueAt(x);
    return 2 * computer_.ValueAt((x + 1) / 2) - 1;
}

void YWaveShaperGraph::OnTimer() {
    Refresh();
}

void YWaveShaperGraph::Refresh() {
    bool changed = false;
    // Without configured_, a switch that starts off would equal the initial asymmetric_ and the
    // axes would stay unset.
    if (const bool asymmetric = effect_.Parameter(YWaveShaperAudioEffectPlugin::kAsymmetric).IsOn();
        asymmetric != asymmetric_ || !configured_) {
        asymmetric_ = asymmetric;
        Configure();
        changed = true;
    }
    YEnvelope shape;
    {
        // Just the copy is made under the lock, so comparing and computing keep no other thread
        // waiting.
        const YMutexLocker locker(effect_.Lock());
        shape = effect_.Shape();
    }
    if (shape != shape_) {
        shape_ = std::move(shape);
        computer_.Compute(shape_);
        changed = true;
    }
    if (changed)
        Invalidate();
}

void YWaveShaperGraph::Configure() {
    configured_ = true;
    // The area between the curve and silence: from the middle when the curve spans both signs.
    curve_.fillBase = asymmetric_ ? 0.5 : 0;
    const Range range{asymmetric_ ? -1.0 : 0.0, 1};
    rangeX = rangeY = range;
    // Squaring turns a place into an amplitude: 0.5 becomes 0.25, shown as -12 dB.
    const ValueFormatter format =
        asymmetric_ ? ValueFormatter([](const YGraphEditor&, double x) { return FormatPercents(x); })
                    : ValueFormatter([](const YGraphEditor&, double x) { return FormatDecibels(x * x); });
    // The cast gives both branches one pointer type, which the conditional needs.
    YAxisRenderer* renderer = asymmetric_ ? static_cast<YAxisRenderer*>(&percents_) : &levels_;
    for (const YGraphAxis axis : {YGraphAxis::X, YGraphAxis::Y}) {
        SetFormatter(axis, format);
        SetAxisRenderer(axis, renderer);
    }
    SetPointFormatter([this](const YGraphEditor& editor, YPointF point) {
        return editor.FormatX(point.x) + u"\n"_y + editor.FormatY(point.y);
    });
}
