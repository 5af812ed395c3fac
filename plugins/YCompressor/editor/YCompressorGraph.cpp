/*
 * Draws the transfer curve and the detector levels from copies that a timer refreshes. The
 * function graph calls GetShapeValue on the copied curve, while the envelope graph works on the
 * effect's own envelope and reports each edit back to the effect. Refresh picks which of the two
 * is visible and asks for a repaint only of what has changed.
 */
#include "plugins/YCompressor/editor/YCompressorGraph.h"

#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "values/YReadOuts.h"

#include <cmath>

YCompressorGraph::YCompressorGraph(YControl* parent, YCompressorAudioEffectPlugin& effect)
    : YGraphEditor(parent, "shapeeditor"), effect_(effect) {
    minimumClientSize.height = kHeight;
    SetHelp(TranslateString(u"<name>Signal graph</name> defines the compession envelope. "_y));
    for (const YGraphAxis axis : {YGraphAxis::X, YGraphAxis::Y}) {
        SetFormatter(axis, FormatShapeLevel);
        SetAxisRenderer(axis, &axis_);
    }
    SetPointFormatter([](const YGraphEditor& editor, YPointF point) {
        return Format(TranslateString(u"In : {0}\nOut : {1}"_y), FormatShapeLevel(editor, point.x),
                      FormatShapeLevel(editor, point.y));
    });
    SetOption(Option::CursorReadout, true);

    shape_.SetFunction([this](double x) { return GetShapeValue(x); });
    customShape_.SetEnvelope(&effect.CustomShape());
    customShape_.SetLock(&effect.Lock());
    customShape_.minimumPoints = 2;
    customShape_.pointText = [](const YEnvelopePoint& point) {
        return Format(TranslateString(u"In : {0}\nOut : {1}"_y), FormatDecibels(point.x * point.x),
                      FormatDecibels(point.y * point.y));
    };
    // The edit is already in the effect's envelope; this makes the effect take it up.
    customShape_.changeEvent.Add(this, [this] { effect_.NotifyChangedAndUpdate(); });
    levels_.flags.Set(YGraphFlag::Overlay);
    levels_.flags.Clear(YGraphFlag::Interactive);
    AddGraph(shape_);
    AddGraph(customShape_);
    AddGraph(levels_);
    // Fills the copies once now, so that the first paint need not wait for the timer.
    Refresh();
    StartTimer(kRefreshMilliseconds);
}

// At x = 0.5 the level is 0.25; a curve that halves it gives 0.125, and the root is about 0.354.
// The clamp keeps a negative output away from the root.
double YCompressorGraph::GetShapeValue(double x) const {
    return std::sqrt(std::max(curve_.GetOutput(x * x), 0.0));
}

YString YCompressorGraph::FormatShapeLevel(const YGraphEditor&, double x) {
    return FormatDecibels(x * x);
}

void YCompressorGraph::OnTimer() {
    Refresh();
}

void YCompressorGraph::Refresh() {
    const YCompressorAudioEffectPlugin::Readings readings = effect_.GetReadings();
    const bool custom = effect_.Parameter(YCompressorAudioEffectPlugin::kCustomShape).IsOn();
    // Has to come before the lines below overwrite the visibility and the curve that it compares.
    bool changed = custom != customShape_.IsVisible() || !(readings.curve == curve_);
    curve_ = readings.curve;
    shape_.flags.Set(YGraphFlag::Visible, !custom);
    customShape_.flags.Set(YGraphFlag::Visible | YGraphFlag::Interactive, custom);
    if (custom) {
        YEnvelope drawn;
        {
            // Copied so that the comparison below runs without the lock.
            const YMutexLocker locker(effect_.Lock());
            drawn = effect_.CustomShape();
        }
        if (drawn != drawn_) {
            drawn_ = std::move(drawn);
            changed = true;
        }
    }
    if (changed)
        Invalidate();

    std::array<double, YVerticalLinesGraph::kMaxLines> positions{};
    const int count = std::min(readings.levelCount, YVerticalLinesGraph::kMaxLines);
    // A level is an amplitude, so its root puts it on the shape scale: 0.25 is drawn at 0.5.
    for (int i = 0; i < count; ++i)
        positions[size_t(i)] = std::sqrt(readings.levels[size_t(i)]);
    const std::span shown(positions.data(), size_t(count));
    // Steady levels cost no repaint, and moving ones only that of the overlay.
    if (!std::ranges::equal(shown, levels_.GetPositions())) {
        levels_.SetPositions(shown);
        if (YGraph::YOverlayPainter* painter = levels_.GetOverlayPainter())
            painter->Invalidate();
    }
}
