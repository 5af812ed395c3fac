/*
 * Draws the equalizer's bands as points with width bars and turns mouse gestures into changes of
 * the core's bands. A press looks for a point first and a bar second, and StartDrag opens a
 * gesture in the core, DragTo commits each move and EndDrag closes it. The same two searches serve
 * the menu, the double-click and the cursor, so all agree on what lies under the pointer. The band
 * in selected_ stays marked after a drag, while dragBand_ holds only during one.
 */
#include "editors/equalizer/YBandPointGraph.h"

#include "base/text/YFormatter.h"
#include "editors/equalizer/YEqualizerPictures.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/toolkit/YControlHelp.h"
#include "values/YReadOuts.h"

#include <algorithm>
#include <cmath>

namespace {

using Field = YEqualizerEditorCore::Field;

/// A point without a picture.
constexpr int kDefaultRadius = 5;
/// The width bar reaches this far beyond the point at width 0, and 40 more at width 1.
constexpr int kBarStart = 10, kBarSpan = 40;
/// How far beside the point a press still takes its bar.
constexpr int kBarReach = 50;
// The fine step is a share of the axis or of the width for each pixel, the coarse one a share of
// the width for each pixel, and the last one applies to each wheel step. The full width thus takes
// 200 pixels of coarse dragging, 2000 of fine dragging or 40 wheel steps.
constexpr double kFineStep = 0.0005, kCoarseStep = 0.005, kWheelStep = 0.025;

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where a plain cast would
// cut towards zero.
int Nearest(double value) {
    return int(std::floor(value + 0.5));
}

} // namespace

YBandPointGraph::YBandPointGraph(YEqualizerEditorCore& core, const YEqualizerPictures& pictures)
    : core_(core), pictures_(pictures) {
    flags.Set(YGraphFlag::OnTop);
}

// The picture of band 0 sets the radius for all bands, for drawing as well as for hit tests.
// Without one the default is scaled to the editor.
int YBandPointGraph::GetRadius(const YGraphEditor& editor) const {
    const auto picture = pictures_.GetPointPicture(0);
    return picture && !picture->IsEmpty() ? picture->GetWidth() / 2 : editor.ScaleX(kDefaultRadius);
}

// Measured from the centre of the point. At scale 1 and without a picture, width 0.5 gives 5 + 10
// + 20 = 35 pixels.
int YBandPointGraph::GetBarLength(const YGraphEditor& editor, const BandPoint& band) const {
    return GetRadius(editor) + editor.ScaleX(kBarStart) + Nearest(band.width * editor.ScaleX(kBarSpan));
}

YPointF YBandPointGraph::GetPointPixel(const YGraphEditor& editor, int band) const {
    const BandPoint& point = core_.GetBand(band);
    return {editor.ToPixelX(editor.FromRealX(point.x)), editor.ToPixelY(editor.FromRealY(point.y))};
}

// Tests a square around each point, not a circle. Among enabled points that overlap, the lowest
// band wins, which is the one Draw paints last. A disabled point is returned only if no enabled
// one is hit, and -1 means none.
int YBandPointGraph::FindPointAt(const YGraphEditor& editor, YPoint point) const {
    const int radius = GetRadius(editor);
    int disabled = -1;
    for (int band = 0; band < YEqualizerEditorCore::kBandCount; ++band) {
        const YPointF at = GetPointPixel(editor, band);
        if (std::abs(int(at.x) - point.x) > radius || std::abs(int(at.y) - point.y) > radius)
            continue;
        if (core_.GetBand(band).enabled)
            return band;
        disabled = band;
    }
    return disabled;
}

// Finds an enabled band that has a Q and whose bar is near the pointer. The reach is the same for
// every width, so a short bar can be taken from beyond its end. The area tested includes the point
// itself, so callers look for points first. The side is written only on a hit.
int YBandPointGraph::FindWidthHandleAt(const YGraphEditor& editor, YPoint point, bool* leftSide) const {
    const int radius = GetRadius(editor), reach = radius + editor.ScaleX(kBarReach);
    for (int band = 0; band < YEqualizerEditorCore::kBandCount; ++band) {
        const BandPoint& bandPoint = core_.GetBand(band);
        if (!bandPoint.enabled || !YAudioFilters::HasQ(bandPoint.type))
            continue;
        const YPointF at = GetPointPixel(editor, band);
        if (std::abs(int(at.y) - point.y) > radius || std::abs(int(at.x) - point.x) > reach)
            continue;
        if (leftSide)
            *leftSide = point.x < int(at.x);
        return band;
    }
    return -1;
}

// Names to the core the fields the drag is going to change, before the first commit of the drag.
// Each call has to be matched by EndDrag.
void YBandPointGraph::StartDrag(Drag drag, int band, YPoint point, std::initializer_list<Field> fields) {
    drag_ = drag;
    dragBand_ = selected_ = band;
    last_ = point;
    core_.BeginGesture(band, fields);
    core_.SetSelectedBand(band);
}

// Does nothing when no drag is running, so it can be called at any time. The core's selection is
// cleared, but selected_ stays, which keeps the halo and the guide visible.
void YBandPointGraph::EndDrag() {
    if (drag_ == Drag::None)
        return;
    drag_ = Drag::None;
    dragBand_ = -1;
    core_.EndGesture();
    core_.SetSelectedBand(-1);
}

bool YBandPointGraph::HandleMouse(YGraphEditor& editor, const YSystemEvent& event) {
    const YPoint point = editor.ToLocal(event);
    const bool inside = editor.GetGraphArea().Contains(point);
    switch (event.kind) {
    case YSystemEvent::LeftDown: {
        // Closes a drag whose release never arrived, so that two gestures don't overlap in the
        // core.
        EndDrag();
        if (!inside)
            return false;
        if (const int band = FindPointAt(editor, point); band >= 0) {
            StartDrag(Drag::Point, band, point, {Field::kFrequency, Field::kGain});
        } else if (const int bar = FindWidthHandleAt(editor, point, &leftSide_); bar >= 0) {
            StartDrag(Drag::Width, bar, point, {Field::kQ});
        } else {
            return false;
        }
        editor.Invalidate();
        return true;
    }
    case YSystemEvent::MouseMove:
        if (drag_ == Drag::None)
            return false;
        return DragTo(editor, event, point);
    case YSystemEvent::LeftUp:
        if (drag_ == Drag::None)
            return false;
        EndDrag();
        editor.Invalidate();
        return true;
    case YSystemEvent::RightDown:
        // The press only remembers the band; the release acts on it. Forgetting the old one first
        // keeps a press outside the graph from leaving a stale band behind.
        pressBand_ = -1;
        if (!inside)
            return false;
        pressBand_ = FindPointAt(editor, point);
        if (pressBand_ < 0)
            pressBand_ = FindWidthHandleAt(editor, point);
        return pressBand_ >= 0;
    case YSystemEvent::RightUp: {
        const int pressed = std::exchange(pressBand_, -1);
        if (!inside || pressed < 0)
            return false;
        // The release has to hit the same band as the press. On the point it opens the menu, on
        // the bar it resets the width, and anywhere else it is consumed without effect.
        if (FindPointAt(editor, point) == pressed) {
            selected_ = pressed;
            editor.Invalidate();
            if (onPointMenu)
                onPointMenu(pressed);
        } else if (FindWidthHandleAt(editor, point) == pressed) {
            ResetWidth(pressed);
            editor.Invalidate();
        }
        return true;
    }
    // The first click of the pair may have begun a drag, which has to end before the double-click
    // changes the band or starts a drag of its own.
    case YSystemEvent::LeftDoubleClick: EndDrag(); return inside && DoubleClick(editor, point);
    case YSystemEvent::MouseWheel: {
        if (!inside)
            return false;
        const int band = FindPointAt(editor, point);
        // A disabled point can be found here as well, and its width changes without enabling it.
        if (band < 0 || !YAudioFilters::HasQ(core_.GetBand(band).type))
            return false;
        const double step = event.Has(YButtons::Ctrl) ? kFineStep : kWheelStep;
        BandPoint& bandPoint = core_.GetBand(band);
        bandPoint.width = std::clamp(bandPoint.width + event.GetWheelSteps() * step, 0.0, 1.0);
        selected_ = band;
        core_.Commit(band, Field::kQ, Field::kQ);
        editor.Invalidate();
        return true;
    }
    default: return false;
    }
}

// A normal drag puts the point where the pointer is. With Ctrl it moves relative to the last
// position instead, so 10 pixels shift it by 10 * 0.0005 = 0.5 percent of the axis span.
bool YBandPointGraph::DragTo(YGraphEditor& editor, const YSystemEvent& event, YPoint point) {
    BandPoint& band = core_.GetBand(dragBand_);
    const bool fine = event.Has(YButtons::Ctrl);
    if (drag_ == Drag::Point) {
        const YGraphEditor::Range& x = editor.rangeX;
        const YGraphEditor::Range& y = editor.rangeY;
        // Shift holds the frequency and Alt holds the gain, so with both held the point stays
        // where it is.
        if (!event.Has(YButtons::Shift))
            band.x = fine ? band.x + (point.x - last_.x) * kFineStep * x.Span()
                          : editor.ToRealX(std::clamp(editor.PixelToX(point.x), 0.0, 1.0));
        if (!event.Has(YButtons::Alt))
            band.y = fine ? band.y + (last_.y - point.y) * kFineStep * y.Span()
                          : editor.ToRealY(std::clamp(editor.PixelToY(point.y), 0.0, 1.0));
        // Kept up to date in normal drags too, so that pressing Ctrl halfway continues from the
        // current position without a jump.
        last_ = point;
        core_.Commit(dragBand_, Field::kFrequency, Field::kGain);
    } else {
        // Moving away from the point widens the band on either side. On the left bar, 10 pixels to
        // the left give 10 * -1 = -10, and the width grows by 0.005 * 10 = 0.05. The side is fixed
        // at the press, even if the pointer crosses the point later.
        const int moved = (last_.x - point.x) * (leftSide_ ? -1 : 1);
        band.width = std::clamp(band.width - (fine ? kFineStep : kCoarseStep) * moved, 0.0, 1.0);
        last_ = point;
        core_.Commit(dragBand_, Field::kQ, Field::kQ);
    }
    editor.Invalidate();
    return true;
}

// Tries three things in turn: a point is switched on or off, a bar gets its default width back,
// and empty ground brings in a band that is off.
bool YBandPointGraph::DoubleClick(YGraphEditor& editor, YPoint point) {
    if (const int band = FindPointAt(editor, point); band >= 0) {
        BandPoint& bandPoint = core_.GetBand(band);
        bandPoint.enabled = !bandPoint.enabled;
        selected_ = band;
        core_.Commit(band, Field::kEnable, Field::kEnable);
        editor.Invalidate();
        return true;
    }
    if (const int bar = FindWidthHandleAt(editor, point); bar >= 0) {
        ResetWidth(bar);
        editor.Invalidate();
        return true;
    }
    // The nearest band that is off comes here, reset, and follows the mouse until the button goes up.
    const double x = editor.ToRealX(editor.PixelToX(point.x)), y = editor.ToRealY(editor.PixelToY(point.y));
    int nearest = -1;
    double nearestDistance = 0;
    for (int band = 0; band < YEqualizerEditorCore::kBandCount; ++band) {
        const BandPoint& bandPoint = core_.GetBand(band);
        // The squared distance is in the units of the axes, not in pixels: X is log10 of the
        // frequency and Y is in dB, so 1 dB counts as much as a factor of ten in frequency.
        const double distance = (bandPoint.y - y) * (bandPoint.y - y) + (bandPoint.x - x) * (bandPoint.x - x);
        // The first band that is off is taken in any case, and after that only a closer one, so a
        // tie goes to the lower band.
        if (!bandPoint.enabled && (nearest < 0 || distance < nearestDistance))
            nearest = band, nearestDistance = distance;
    }
    // With all bands already on there is nothing to bring in, and the click is not consumed.
    if (nearest < 0)
        return false;
    BandPoint& chosen = core_.GetBand(nearest);
    // Assigning a fresh value puts the fields not named, such as type and width, back to their
    // defaults.
    chosen = {.x = x, .y = y, .enabled = true};
    StartDrag(Drag::Point, nearest, point, {Field::kFrequency, Field::kGain});
    // Commits inside the gesture just started, and without a range of fields, because the reset
    // touched more than frequency and gain.
    core_.Commit(nearest);
    editor.Invalidate();
    return true;
}

// Leaves the repainting to its callers, which have the editor at hand.
void YBandPointGraph::ResetWidth(int band) {
    selected_ = band;
    core_.GetBand(band).width = BandPoint::kDefaultWidth;
    core_.Commit(band, Field::kQ, Field::kQ);
}

// Empty unless a drag is running. A dragged bar shows only the Q, while a dragged point shows its
// frequency, and gain or Q only if the filter type has them.
YString YBandPointGraph::GetReadout() const {
    if (drag_ == Drag::None || dragBand_ < 0)
        return {};
    const BandPoint& point = core_.GetBand(dragBand_);
    if (drag_ == Drag::Width)
        return u"Q\n"_y + FormatWidthAsQ(point.width);
    YString text = FormatFrequencyFromLog10(point.x);
    if (YAudioFilters::HasGain(point.type))
        text += u"\n"_y + Format(u"{+0.2} dB"_y, point.y);
    if (YAudioFilters::HasQ(point.type))
        text += u"\nQ "_y + FormatWidthAsQ(point.width);
    return text;
}

// During a drag the cursor keeps its shape even when the pointer leaves the point or the graph.
// Otherwise it follows the order of a press, point before bar, and an empty result leaves the
// choice to others.
std::optional<YControl::Cursor> YBandPointGraph::GetCursor(const YGraphEditor& editor, YPoint point) const {
    if (drag_ == Drag::Point)
        return YStdCursor::Move;
    if (drag_ == Drag::Width)
        return YStdCursor::ArrowLR;
    if (!editor.GetGraphArea().Contains(point))
        return {};
    if (FindPointAt(editor, point) >= 0)
        return YStdCursor::Move;
    if (FindWidthHandleAt(editor, point) >= 0)
        return YStdCursor::ArrowLR;
    return {};
}

void YBandPointGraph::Draw(YGraphEditor& editor, YDrawer& drawer) {
    const YRect& area = editor.GetGraphArea();
    if (area.IsEmpty())
        return;
    const YClipGuard clip(drawer, area);
    const int radius = GetRadius(editor);
    const int stateAlpha = drawer.GetStateAlpha();
    const int thickness = std::max(1, editor.ScaleY(1));

    // A guide down to the axis shows the selected band's frequency at a glance.
    if (selected_ >= 0 && core_.GetBand(selected_).enabled) {
        const YPointF at = GetPointPixel(editor, selected_);
        const YColor color = GetBandColor(selected_).WithAlpha(90);
        drawer.VerticalLine(Nearest(at.x), area.top, area.bottom, color);
    }

    // Runs from the last band to the first, so that lower bands lie on top, in line with the
    // choice FindPointAt makes among enabled points.
    for (int band = YEqualizerEditorCore::kBandCount - 1; band >= 0; --band) {
        const BandPoint& point = core_.GetBand(band);
        const YPointF at = GetPointPixel(editor, band);
        const int x = Nearest(at.x), y = Nearest(at.y);
        // A disabled point keeps about a fifth of the opacity: 255 * 51 >> 8 = 50.
        const int alpha = point.enabled ? stateAlpha : stateAlpha * 51 >> 8;
        const YColor color = GetBandColor(band);
        // Bars are a little fainter than their point, and the colour's own alpha counts as well.
        // Adding 1 lets an opaque colour pass undimmed: 255 gives 220, and 220 * 256 >> 8 is 220
        // again.
        const YColor bar = color.WithAlpha(((alpha * 221) >> 8) * (color.Alpha() + 1) >> 8);

        if (point.enabled && YAudioFilters::HasQ(point.type)) {
            const int length = GetBarLength(editor, point), cap = editor.ScaleY(3);
            // The two bars start at the edge of the point, not at its centre, so they don't show
            // through a translucent one. The two rectangles after them are the upright caps at the
            // ends.
            drawer.FillRectangle({x - length, y - thickness, x - radius, y + thickness}, bar);
            drawer.FillRectangle({x + radius, y - thickness, x + length, y + thickness}, bar);
            drawer.FillRectangle({x - length - thickness, y - cap, x - length + thickness, y + cap}, bar);
            drawer.FillRectangle({x + length - thickness, y - cap, x + length + thickness, y + cap}, bar);
        }
        if (band == selected_ && point.enabled) {
            // A halo makes the selected band obvious.
            drawer.FillCircle({x, y}, radius + editor.ScaleX(4), color.WithAlpha(70));
            drawer.Circle({x, y}, radius + editor.ScaleX(4), color.WithAlpha(200));
        }
        if (const auto picture = pictures_.GetPointPicture(band); picture && !picture->IsEmpty()) {
            const YPoint corner{x - picture->GetWidth() / 2, y - picture->GetHeight() / 2};
            drawer.BitBlt(YRect::FromSize(corner, picture->GetSize()), *picture, {}, alpha);
        } else {
            drawer.FillCircle({x, y}, radius, color.WithAlpha(alpha));
            drawer.AlignedTextOut(drawer.GetFont(YStdFont::Small), {x - radius, y - radius, x + radius, y + radius},
                                  YString::FromInteger(band + 1), kCenteredLabelText,
                                  YColor::FromRGB(255, 255, 255, alpha));
        }
    }
    if (drag_ != Drag::None && dragBand_ >= 0)
        editor.SetHoverText(GetReadout(), GetBandColor(dragBand_));
}

// These texts repeat by hand what HandleMouse and DragTo do, so a change to a gesture or a
// modifier key has to be made here too.
void YBandPointGraph::AppendHelp(YXMLItem& collector) const {
    DescribeGestures(
        collector,
        {"<control>Left mouse button</control> can be used to drag a <i>point</i> or <i>point width</i>. Hold "
         "<control>Ctrl</control> for more accuracy. Hold <control>Shift</control> to keep X coordinate and move just "
         "with Y. Hold <control>Alt</control> to keep Y coordinate and move just with X.",
         "<control>Left mouse button double-click</control> enables or disables the point.",
         "<control>Mouse wheel</control> modifies a <i>point width</i>. Hold <control>Ctrl</control> for more "
         "accuracy.",
         "<control>Right mouse button</control> can be used to change filter type of a band."});
}
