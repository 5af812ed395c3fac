/*
 * Turns mouse, wheel and key events into edits of an envelope, and paints its curve, points and
 * handles. Attach sets the pixel transform first, because hit tests, drags and painting convert
 * through it. HandleMouse leads the gestures: a press is hit-tested and starts an action, moves
 * continue it, and the release ends it and posts any change held back until then. Edits work in
 * place under the lock, while Draw copies the envelope under the lock and paints the copy. Draw
 * also fills computer_, from which the hit tests read the curve as it was last painted.
 */
#include "editors/envelope/YEnvelopeGraph.h"

#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "base/xml/YXMLItem.h"
#include "editors/envelope/YEnvelopeGraphMenu.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YClipGuard.h"
#include "values/YReadOuts.h"

#include <algorithm>
#include <cmath>

namespace {

using Point = YEnvelopePoint;

// Pixels to either side of a target's centre, so a point's reach of 5 makes a square of 11 by 11
// pixels.
constexpr int kPointReach = 5, kHandleReach = 4, kSmoothingReach = 8, kSegmentReach = 2;
// The first is a share of the whole range for each pixel, so 100 pixels of a fine drag move a
// point by 1 percent. The second is curvature for each pixel, 200 pixels for a change of 1. The
// third is smoothing for each wheel step, so 20 steps go from none to full.
constexpr double kFineStep = 0.0001, kCurvatureStep = 0.005, kWheelSmoothingStep = 0.05;
constexpr YColor kSelectedColor = YColor::FromRGB(0, 255, 0), kLockedColor = YColor::FromRGB(255, 0, 0);

/// A finite quotient, or nothing: a drag level with its reference would otherwise divide by zero.
std::optional<double> Divide(double numerator, double denominator) {
    // The quotient is tested and not the denominator, which catches infinity, the NaN of 0 / 0 and
    // a result too large for a double in one check.
    const double quotient = numerator / denominator;
    return std::isfinite(quotient) ? std::optional(quotient) : std::nullopt;
}

// A NaN fails the comparison and becomes low, so none gets through to the envelope.
double Clamp(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

/// The largest channel drops by 128, and the others in proportion.
YColor Darker(YColor color) {
    // The 1 in the list keeps the division below from dividing by zero when the colour is black.
    const int largest = std::max({color.Red(), color.Green(), color.Blue(), 1});
    // For (200, 100, 50) the target is 72 and the result (72, 36, 18). A colour whose largest
    // channel is 128 or less turns black.
    const int target = std::max(largest - 128, 0);
    const auto scale = [&](int channel) { return channel * target / largest; };
    return YColor::FromRGB(scale(color.Red()), scale(color.Green()), scale(color.Blue()), color.Alpha());
}

// Hue and saturation stay and only the value is mirrored, 200 to 55, so that the inside of a
// curvature handle stands out from its rim.
YColor InvertValue(YColor color) {
    YHSV hsv = color.GetHSV();
    hsv.value = uint8_t(255 - hsv.value);
    YColor inverted = color;
    inverted.SetHSV(hsv);
    return inverted;
}

// Hit testing and painting both ask this, so a handle can be gripped only on a segment where one
// is drawn.
bool HasHandle(const Point& point) {
    const YCurveTypeInfo& info = GetCurveTypeInfo(point.type);
    return info.usesC || info.usesCX;
}

} // namespace

YEnvelopeGraph::YEnvelopeGraph() = default;
YEnvelopeGraph::~YEnvelopeGraph() = default;

// Null selects the graph's own envelope, emptied each time, so envelope_ points to something after
// every call. A running action ends, because its indices belong to the points of the former
// envelope.
void YEnvelopeGraph::SetEnvelope(YEnvelope* envelope) {
    if (!envelope) {
        ownEnvelope_ = YEnvelope();
        envelope = &ownEnvelope_;
    }
    envelope_ = envelope;
    EndAction();
}

void YEnvelopeGraph::GetRanges(double& minimumX, double& maximumX, double& minimumY, double& maximumY) const {
    const YMutexLocker lock(lock_);
    minimumX = envelope_->minX, maximumX = envelope_->maxX;
    minimumY = envelope_->minY, maximumY = envelope_->maxY;
}

void YEnvelopeGraph::Attach(YGraphEditor& editor) {
    double minX = 0, maxX = 1, minY = 0, maxY = 1;
    GetRanges(minX, maxX, minY, maxY);
    const YRect& area = editor.GetGraphArea();
    // An empty area or an empty visible range would make a scale infinite or NaN. Zero takes its
    // place, and every pixel then converts to the start of the visible range.
    const auto finite = [](double value) { return std::isfinite(value) ? value : 0; };

    // The visible part is a share of the range: with a range of -1 to 1 and 0.5 to 1 visible, the
    // area shows 0 to 1.
    const double startX = minX + (maxX - minX) * editor.GetVisibleX().start;
    const double endX = minX + (maxX - minX) * editor.GetVisibleX().end;
    transform_.offsetX = -startX;
    transform_.originX = area.left;
    transform_.scaleX = finite((area.right - area.left) / (endX - startX));
    transform_.inverseScaleX = finite((endX - startX) / (area.right - area.left));

    const double startY = minY + (maxY - minY) * editor.GetVisibleY().start;
    const double endY = minY + (maxY - minY) * editor.GetVisibleY().end;
    transform_.offsetY = -startY;
    // Rows grow downwards while values grow upwards, so the origin is the bottom edge and the
    // scale is negative: 100 pixels for a range of 0 to 1 give -100, and -0.01 for the way back.
    transform_.originY = area.bottom;
    transform_.scaleY = finite((area.top - area.bottom) / (endY - startY));
    transform_.inverseScaleY = finite(-(endY - startY) / (area.bottom - area.top));

    UpdateUnitAxes(editor);
}

// The grid works on shares of the range, so a value is turned into a share, snapped and turned
// back: in a range of -1 to 1, the value 0.5 is snapped as 0.75. Snapping reads the envelope, so
// its callers hold the lock; without it the transform is enough.
double YEnvelopeGraph::PixelToX(const YGraphEditor& editor, double pixel, bool snap) const {
    const double x = (pixel - transform_.originX) * transform_.inverseScaleX - transform_.offsetX;
    if (!snap)
        return x;
    const double span = envelope_->maxX - envelope_->minX;
    return envelope_->minX + editor.SnapToGridX((x - envelope_->minX) / span) * span;
}

double YEnvelopeGraph::PixelToY(const YGraphEditor& editor, double pixel, bool snap) const {
    const double y = (pixel - transform_.originY) * transform_.inverseScaleY - transform_.offsetY;
    if (!snap)
        return y;
    const double span = envelope_->maxY - envelope_->minY;
    return envelope_->minY + editor.SnapToGridY((y - envelope_->minY) / span) * span;
}

// Hit tests.

int YEnvelopeGraph::FindPointAt(YPoint point) const {
    // The lowest index wins where points overlap. Like the other hit tests this takes no lock, and
    // the callers here hold it already.
    for (int index = 0; index < envelope_->GetCount(); ++index) {
        const Point& candidate = envelope_->points[size_t(index)];
        if (std::abs(int(ToPixelX(candidate.x)) - point.x) <= kPointReach &&
            std::abs(int(ToPixelY(candidate.y)) - point.y) <= kPointReach)
            return index;
    }
    return -1;
}

// The result is in the envelope's values, not in pixels. A segment goes by the index of its left
// point, so index + 1 must exist.
YPointF YEnvelopeGraph::GetCurvatureHandle(const YEnvelope& envelope, int index) const {
    const Point& p = envelope.points[size_t(index)];
    const Point& q = envelope.points[size_t(index + 1)];
    if (GetCurveTypeInfo(p.type).handleOnCurve) {
        // A vertical segment has no single height at its x, so the handle takes the middle between
        // both ends.
        if (std::abs(p.x - q.x) < 0.00001)
            return {float(p.x), float((p.y + q.y) / 2)};
        const double x = (p.x + q.x) / 2;
        return {float(x), float(computer_.ValueAt(x))};
    }
    // Curvatures from -1 to 1 spread the handle over the box between both points: -1 is at p, 0 in
    // the middle, 1 at q. With p.y = 0, q.y = 1 and c = 0.5 the handle's height is 1.5 / 2 = 0.75.
    // DragCurvature reverses this formula, so the two must change together.
    return {float(((1 - p.cx) * p.x + (1 + p.cx) * q.x) / 2), float(((1 + p.c) * q.y + (1 - p.c) * p.y) / 2)};
}

int YEnvelopeGraph::FindCurvatureHandleAt(YPoint point) const {
    for (int index = 0; index + 1 < envelope_->GetCount(); ++index) {
        if (!HasHandle(envelope_->points[size_t(index)]))
            continue;
        const YPointF handle = GetCurvatureHandle(index);
        if (std::abs(ToPixelX(handle.x) - point.x) <= kHandleReach &&
            std::abs(ToPixelY(handle.y) - point.y) <= kHandleReach)
            return index;
    }
    return -1;
}

int YEnvelopeGraph::FindSmoothingControllerAt(YPoint point, bool& left) const {
    // A lone point has no neighbour towards which its corner could be rounded.
    if (envelope_->GetCount() < 2)
        return -1;
    for (int index = 0; index < envelope_->GetCount(); ++index) {
        const Point& candidate = envelope_->points[size_t(index)];
        if (std::abs(int(ToPixelY(candidate.y)) - point.y) > kPointReach)
            continue;
        const double pixelX = ToPixelX(candidate.x);
        const YEnvelope::Span handles = envelope_->GetSmoothingHandles(index);
        // The whole bar between the handles counts, and so do 8 pixels around the point. Without
        // the second test a point with no smoothing would offer nothing to grip.
        if (std::abs(int(pixelX) - point.x) <= kSmoothingReach ||
            (point.x >= int(ToPixelX(handles.left)) && point.x <= int(ToPixelX(handles.right)))) {
            // The side is set only on a hit; the point's own column counts as right.
            left = point.x < pixelX;
            return index;
        }
    }
    return -1;
}

int YEnvelopeGraph::FindSegmentAt(const YGraphEditor& editor, YPoint point) const {
    if (envelope_->GetCount() < 2)
        return -1;
    const double x = PixelToX(editor, point.x, false);
    // The distance is measured straight up or down from the mouse to the curve, which gives a
    // steep segment a narrow target.
    if (std::abs(ToPixelY(computer_.ValueAt(x)) - point.y) > kSegmentReach)
        return -1;
    const int segment = envelope_->FindSegment(x);
    // On the flat stretches outside the points the curve is hit but has no point at one end. A
    // line drag moves both ends, so such a hit does not count.
    return segment >= 0 && segment + 1 < envelope_->GetCount() ? segment : -1;
}

// The order is a priority. A smoothing controller reaches 8 pixels sideways and as far up and down
// as a point, so if it were tested first it would cover the point completely. The segment comes
// last because the curve also runs through points and handles.
YEnvelopeGraph::Hit YEnvelopeGraph::HitTest(const YGraphEditor& editor, YPoint point) const {
    if (const int index = FindPointAt(point); index >= 0)
        return {Hit::Kind::Point, index};
    if (const int index = FindCurvatureHandleAt(point); index >= 0)
        return {Hit::Kind::Curvature, index};
    bool left = false;
    if (const int index = FindSmoothingControllerAt(point, left); index >= 0)
        return {Hit::Kind::Smoothing, index, left};
    if (const int index = FindSegmentAt(editor, point); index >= 0)
        return {Hit::Kind::Segment, index};
    return {};
}

// A point fixed on just one axis still counts as movable, since it can slide along the other.
bool YEnvelopeGraph::IsMovable(const Point& point) {
    return !point.Has(Point::Locked) && !(point.Has(Point::FixedX) && point.Has(Point::FixedY));
}

// Edits.

void YEnvelopeGraph::StartAction(Action action, int current) {
    action_ = action;
    current_ = current;
    actionRunning_ = true;
}

// The action_ field keeps its last value here, so code that reads it must check actionRunning_
// first.
void YEnvelopeGraph::EndAction() {
    actionRunning_ = false;
    current_ = segmentA_ = segmentB_ = -1;
}

void YEnvelopeGraph::Repaint(YGraphEditor& editor) {
    if (YOverlayPainter* painter = GetOverlayPainter())
        painter->Invalidate();
    else
        editor.Invalidate();
}

// Posted events arrive later, while CallChange runs the listeners before it returns. Both clear
// the pending mark first, so that a button release does not tell of the same edits again.
void YEnvelopeGraph::PostChange() {
    changePending_ = false;
    changeEvent.Post({this});
    parameterChangeEvent.Post({this});
}

void YEnvelopeGraph::CallChange() {
    changePending_ = false;
    changeEvent.Call({this});
    parameterChangeEvent.Call({this});
}

// Without notifyImmediately an edit is only marked, and HandleMouse posts one event for the whole
// gesture when the button goes up.
void YEnvelopeGraph::NotifyChange() {
    if (notifyImmediately)
        PostChange();
    else
        changePending_ = true;
}

void YEnvelopeGraph::InsertPoint(YGraphEditor& editor, int x, int y, int direction) {
    {
        const YMutexLocker lock(lock_);
        YEnvelope& envelope = *envelope_;
        // A full envelope stays as it is. EndAction sets current_ to -1, which tells
        // HandleDoubleClick that there is no new point to drag.
        if (envelope.GetCount() >= maximumPoints) {
            EndAction();
            return;
        }
        Point point;
        point.Set(PixelToX(editor, x, envelope.snapToGridX), PixelToY(editor, y, envelope.snapToGridY));
        // The search needs points sorted by x and places the new one behind those with the same x:
        // among 0, 0.5 and 1, a second 0.5 gets index 2.
        const int at = int(std::ranges::upper_bound(envelope.points, point.x, {}, &Point::x) - envelope.points.begin());
        if (envelope.GetCount() > 0) {
            // The left neighbour lends its curve type and flags, so a split segment keeps its kind
            // on both sides. At the front, where at is 0, the old first point does so.
            const Point& model = envelope.points[size_t(std::max(at - 1, 0))];
            point.type = model.type;
            point.smoothingType = model.smoothingType;
            point.SetFlag(Point::LockSides, model.Has(Point::LockSides));
            point.SetFlag(Point::Proportional, model.Has(Point::Proportional));
        }
        envelope.points.insert(envelope.points.begin() + at, point);
        // The index is taken from ClampPoints and not assumed to be still the same; the tests
        // below allow for a negative one.
        current_ = envelope.ClampPoints(at);

        // A stroke keeps only the points that bend it: a point that lies on the line from its far neighbour to the
        // new one, to within half a pixel, goes.
        const auto onLine = [&](int middle, int far) {
            const Point& m = envelope.points[size_t(middle)];
            const Point& f = envelope.points[size_t(far)];
            const Point& n = envelope.points[size_t(current_)];
            // The middle point's share of the way from the far one to the new one. With far at (0,
            // 0) and new at (1, 1), a point at x = 0.5 is expected at 0.5 and goes if it is drawn
            // within half a pixel of that. No quotient, as when both ends share an x, keeps the
            // point.
            const std::optional<double> t = Divide(m.x - f.x, n.x - f.x);
            return t && !m.Has(Point::FixedX | Point::FixedY | Point::Locked) &&
                   std::abs(ToPixelY(f.y + (n.y - f.y) * *t) - ToPixelY(m.y)) <= 0.5;
        };
        // The direction is the previous column minus the present one, so a stroke to the right is
        // negative and its earlier points lie to the left. Zero, as from a click, thins out
        // nothing.
        if (current_ >= 0 && direction < 0 && current_ >= 2 && onLine(current_ - 1, current_ - 2)) {
            envelope.points.erase(envelope.points.begin() + (current_ - 1));
            --current_; // the new point has moved down by one
        } else if (current_ >= 0 && direction > 0 && current_ + 2 < envelope.GetCount() &&
                   onLine(current_ + 1, current_ + 2)) {
            envelope.points.erase(envelope.points.begin() + (current_ + 1));
        }
    }
    Repaint(editor);
    NotifyChange();
}

void YEnvelopeGraph::DrawStroke(YGraphEditor& editor, int x, int y, int previousX) {
    bool found = false;
    {
        const YMutexLocker lock(lock_);
        YEnvelope& envelope = *envelope_;
        // The range starts right after the column handled last, so a fast move leaves no gap, and
        // reaches 3 pixels ahead. From 10 to 14 it covers 11 to 17, and back from 14 to 10 it
        // covers 7 to 13.
        int from = previousX < x ? previousX + 1 : x - 3, to = previousX > x ? previousX - 1 : x + 3;
        // With a grid, both ends move to the columns of their grid lines, and a pixel more on
        // either side keeps rounding from missing a point that sits on a line.
        if (envelope.snapToGridX) {
            const auto snapped = [&](int pixel) { return int(std::lround(ToPixelX(PixelToX(editor, pixel, true)))); };
            from = snapped(from) - 1;
            to = snapped(to) + 1;
        }
        from = std::max(from, int(std::floor(ToPixelX(envelope.minX) + 0.5)));
        to = std::min(to, int(std::floor(ToPixelX(envelope.maxX) + 0.5)));
        const double value = PixelToY(editor, y, envelope.snapToGridY);
        for (int index = 0; index < envelope.GetCount(); ++index) {
            Point& point = envelope.points[size_t(index)];
            const int column = int(ToPixelX(point.x));
            if (column < from || column > to)
                continue;
            found = true;
            if (point.Has(Point::FixedY))
                continue;
            // Without a grid a free point in the way is erased, and the index steps back because
            // the next point has moved into its place. With a grid the points stay on their lines
            // and take the stroke's height instead.
            if (!envelope.snapToGridX && !point.Has(Point::FixedX | Point::Locked)) {
                envelope.points.erase(envelope.points.begin() + index--);
                found = false; // a point that the stroke sweeps away leaves room for the new one
                continue;
            }
            point.y = value;
        }
        current_ = envelope.ClampPoints(current_);
        envelope.RemoveDuplicatePoints();
    }
    changePending_ = true;
    Repaint(editor);
    // InsertPoint takes the lock itself, so this runs after the block above has released it. It
    // also sends the notice, which is why only the other branch does so here.
    if (!found && envelope_->GetCount() < maximumPoints)
        InsertPoint(editor, x, y, previousX - x);
    else
        NotifyChange();
}

// False means that nothing was removed, and HandleDoubleClick then goes on to its other meanings.
// Fixed and locked points stay, and so does everything once the count is down to minimumPoints.
bool YEnvelopeGraph::DeletePointAt(YGraphEditor& editor, int x, int y) {
    {
        const YMutexLocker lock(lock_);
        YEnvelope& envelope = *envelope_;
        if (envelope.GetCount() <= minimumPoints)
            return false;
        const int index = FindPointAt({x, y});
        if (index < 0 || envelope.points[size_t(index)].Has(Point::FixedX | Point::FixedY | Point::Locked))
            return false;
        envelope.points.erase(envelope.points.begin() + index);
        current_ = -1;
        envelope.ClampPoints();
    }
    Repaint(editor);
    NotifyChange();
    return true;
}

void YEnvelopeGraph::DeletePointsInColumns(YGraphEditor& editor, int x, int previousX) {
    bool deleted = false;
    {
        const YMutexLocker lock(lock_);
        YEnvelope& envelope = *envelope_;
        // As in DrawStroke the range follows the mouse without gaps: a move from 10 to 14 clears
        // columns 11 to 17.
        const int from = previousX < x ? previousX + 1 : previousX == x ? x : x - 3;
        const int to = previousX > x ? previousX - 1 : x + 3;
        deleted =
            std::erase_if(envelope.points, [&](const Point& point) {
                const int column = int(ToPixelX(point.x));
                return column >= from && column <= to && !point.Has(Point::FixedX | Point::FixedY | Point::Locked);
            }) > 0;
        current_ = -1;
        envelope.ClampPoints();
    }
    Repaint(editor);
    // Sweeping over columns without a removable point changes nothing, so no event goes out.
    if (deleted)
        NotifyChange();
}

void YEnvelopeGraph::UpdateUnitAxes(YGraphEditor& editor) {
    int unitsX = 0, unitsY = 0;
    {
        const YMutexLocker lock(lock_);
        unitsX = envelope_->overrideUnitsX;
        unitsY = envelope_->overrideUnitsY;
    }
    const auto install = [&](YGraphAxis axis, int units, std::unique_ptr<YAxisRendererIntegers>& renderer) {
        // Outside 3 to 100 units the override is taken away, and the editor falls back on its
        // ordinary axis.
        if (units < 3 || units > 100) {
            editor.SetAxisRendererOverride(axis, nullptr);
            return;
        }
        // Made on first use and kept in a member, because the editor receives only a bare pointer
        // to it.
        if (!renderer)
            renderer = std::make_unique<YAxisRendererIntegers>(0, 10, 1);
        renderer->BuildLabels(1, units, 1);
        editor.SetAxisRendererOverride(axis, renderer.get());
    };
    install(YGraphAxis::X, unitsX, unitAxisX_);
    install(YGraphAxis::Y, unitsY, unitAxisY_);
}

// Gestures.

void YEnvelopeGraph::MovePoints(YGraphEditor& editor, YPoint mouse, bool fine) {
    YEnvelope& envelope = *envelope_;
    // The dragged point can vanish during a drag, for ClampPoints may return no index. The drag
    // then runs on without effect until the button goes up.
    if (!IsValidIndex(current_) || !IsMovable(envelope.points[size_t(current_)])) {
        current_ = -1;
        return;
    }
    const Point& moved = envelope.points[size_t(current_)];
    const bool selection = action_ == Action::MoveSelection;
    const auto applies = [&](int index, unsigned fixed) {
        const Point& point = envelope.points[size_t(index)];
        return (selection ? point.Has(Point::Selected) : index == current_) && !point.Has(fixed | Point::Locked);
    };
    // Cuts the step and not the result: a point at 0.9 that is asked to move by 0.3 in a range of
    // 0 to 1 gets 0.1. The rest of a selection then moves by that same 0.1 and keeps its shape.
    const auto limited = [](double delta, double value, double low, double high) {
        return Clamp(value + delta, low, high) - value;
    };

    // Both steps are worked out before the loop, because moved refers to a point that the loop
    // changes.
    double dx = 0, dy = 0;
    if (!moved.Has(Point::FixedX)) {
        // A fine drag counts from the last mouse position, 10 pixels for 0.001 of a range of 0 to
        // 1. Otherwise the point goes to the mouse, or to the grid line near it.
        dx = fine ? (mouse.x - lastMouse_.x) * kFineStep * (envelope.maxX - envelope.minX)
                  : PixelToX(editor, mouse.x, envelope.snapToGridX) - moved.x;
        dx = limited(dx, moved.x, envelope.minX, envelope.maxX);
    }
    if (!moved.Has(Point::FixedY)) {
        dy = fine ? (lastMouse_.y - mouse.y) * kFineStep * (envelope.maxY - envelope.minY)
                  : PixelToY(editor, mouse.y, envelope.snapToGridY) - moved.y;
        dy = limited(dy, moved.y, envelope.minY, envelope.maxY);
    }
    for (int index = 0; index < envelope.GetCount(); ++index) {
        Point& point = envelope.points[size_t(index)];
        if (applies(index, Point::FixedX))
            point.x += dx;
        if (applies(index, Point::FixedY))
            point.y += dy;
    }
    // Moved points may end up in another order, so the drag follows its point by the index that
    // comes back.
    current_ = envelope.ClampPoints(current_);
}

void YEnvelopeGraph::DragCurvature(YPoint mouse) {
    YEnvelope& envelope = *envelope_;
    if (!IsValidIndex(current_) || current_ + 1 >= envelope.GetCount())
        return;
    Point& p = envelope.points[size_t(current_)];
    const Point& q = envelope.points[size_t(current_ + 1)];
    const YCurveTypeInfo& info = GetCurveTypeInfo(p.type);
    // A handle on the curve does not follow the curvature in a straight line, so the drag adds a
    // step for each pixel instead of reading a position.
    if (info.handleOnCurve) {
        if (info.usesCX)
            p.cx += (lastMouse_.x - mouse.x) * kCurvatureStep;
        // The sign depends on the slope: 20 pixels up lower c by 0.1 on a rising segment and raise
        // it by 0.1 on a falling or level one.
        if (info.usesC)
            p.c += (q.y > p.y ? -1 : 1) * (lastMouse_.y - mouse.y) * kCurvatureStep;
    } else {
        // Level with the segment there is no curvature to read: the old one stays.
        const double x = (mouse.x - transform_.originX) * transform_.inverseScaleX - transform_.offsetX;
        const double y = (mouse.y - transform_.originY) * transform_.inverseScaleY - transform_.offsetY;
        // This reverses GetCurvatureHandle: with p.y = 0, q.y = 1 and the mouse at 0.75, the
        // quotient is 1.5 and c becomes 0.5.
        if (info.usesCX)
            if (const std::optional<double> t = Divide(2 * (x - p.x), q.x - p.x))
                p.cx = *t - 1;
        if (info.usesC)
            if (const std::optional<double> t = Divide(2 * (y - p.y), q.y - p.y))
                p.c = *t - 1;
    }
    p.cx = Clamp(p.cx, -1, 1);
    p.c = Clamp(p.c, -1, 1);
}

void YEnvelopeGraph::DragLine(YGraphEditor& editor, YPoint mouse, bool fine) {
    YEnvelope& envelope = *envelope_;
    if (!IsValidIndex(segmentA_) || !IsValidIndex(segmentB_))
        return;
    // A fine drag counts from the last mouse position; otherwise the step is the gap between the
    // mouse and the curve in the mouse's column. That needs a computer built from the envelope as
    // it is now: computer_ holds the last painted curve, and two moves between paints would add
    // the same gap twice.
    const double dy = fine ? (envelope.maxY - envelope.minY) * (lastMouse_.y - mouse.y) * kFineStep
                           : PixelToY(editor, mouse.y, envelope.snapToGridY) -
                                 YEnvelopeComputer(envelope).ValueAt(PixelToX(editor, mouse.x, envelope.snapToGridX));
    if (!std::isfinite(dy))
        return;
    // Only heights change. An end that is fixed in y or locked stays, and the line then tilts
    // instead of moving as a whole.
    for (const int index : {segmentA_, segmentB_}) {
        Point& point = envelope.points[size_t(index)];
        if (!point.Has(Point::FixedY | Point::Locked))
            point.y += dy;
    }
    envelope.ClampPoints();
}

void YEnvelopeGraph::DragSmoothing(YGraphEditor& editor, YPoint mouse) {
    YEnvelope& envelope = *envelope_;
    if (!IsValidIndex(current_) || envelope.GetCount() < 2)
        return;
    Point& point = envelope.points[size_t(current_)];
    // The smoothing is a share of the room on its side: with the point at 0.5, the right limit at
    // 0.7 and the mouse at 0.6 it becomes 0.1 / 0.2 = 0.5. On the left both differences are
    // negative, so the share is positive there too.
    const YEnvelope::Span extent = envelope.GetSmoothingRange(current_);
    const bool left = action_ == Action::SmoothingLeft;
    // A point without room has no smoothing to set: the old one stays.
    const std::optional<double> share =
        Divide(PixelToX(editor, mouse.x, false) - point.x, (left ? extent.left : extent.right) - point.x);
    if (!share)
        return;
    // Past the point the share turns negative and the size stays at 0; past the limit it stays at
    // 1.
    const double size = Clamp(*share, 0, 1);
    (left ? point.smoothX1 : point.smoothX2) = size;
    if (point.Has(Point::LockSides))
        point.smoothX1 = point.smoothX2 = size;
}

void YEnvelopeGraph::ContinueAction(YGraphEditor& editor, YPoint mouse, uint8_t buttons) {
    {
        const YMutexLocker lock(lock_);
        const bool fine = (buttons & YButtons::Shift) != 0;
        switch (action_) {
        case Action::Select:
            // The band is kept in the envelope's values, so it can be compared with the points
            // directly on release.
            selectionEnd_ = {float(PixelToX(editor, mouse.x, false)), float(PixelToY(editor, mouse.y, false))};
            break;
        case Action::MovePoint:
        case Action::MoveSelection: MovePoints(editor, mouse, fine); break;
        case Action::Curvature: DragCurvature(mouse); break;
        case Action::Line: DragLine(editor, mouse, (buttons & YButtons::Ctrl) != 0); break;
        case Action::SmoothingLeft:
        case Action::SmoothingRight: DragSmoothing(editor, mouse); break;
        }
    }
    // Stretching the selection band leaves the envelope as it is, so there is no change to tell
    // of.
    if (action_ != Action::Select)
        NotifyChange();
    Repaint(editor);
}

bool YEnvelopeGraph::HandleButtonDown(YGraphEditor& editor, const YSystemEvent& event, YPoint mouse) {
    YEnvelope& envelope = *envelope_;
    changePending_ = false;
    lastMouse_ = mouse;
    // Strokes take the lock themselves, so this branch comes before the lock below. The same
    // column is passed as the previous one, because a press has no direction yet.
    if ((event.buttons & YButtons::Ctrl) || envelope.drawingMode) {
        DrawStroke(editor, mouse.x, mouse.y, mouse.x);
        return true;
    }

    const YMutexLocker lock(lock_);
    const Hit hit = HitTest(editor, mouse);
    const auto unlocked = [&](int index) { return !envelope.points[size_t(index)].Has(Point::Locked); };
    switch (hit.kind) {
    case Hit::Kind::Point:
        if (IsMovable(envelope.points[size_t(hit.index)])) {
            // The whole selection moves only if the gripped point belongs to it and it has at
            // least two points; otherwise just the point under the mouse moves.
            const bool group = envelope.points[size_t(hit.index)].Has(Point::Selected) && envelope.CountSelected() >= 2;
            StartAction(group ? Action::MoveSelection : Action::MovePoint, hit.index);
            return true;
        }
        break;
    case Hit::Kind::Curvature:
        if (unlocked(hit.index)) {
            StartAction(Action::Curvature, hit.index);
            return true;
        }
        break;
    case Hit::Kind::Smoothing:
        if (unlocked(hit.index)) {
            StartAction(hit.left ? Action::SmoothingLeft : Action::SmoothingRight, hit.index);
            return true;
        }
        break;
    case Hit::Kind::Segment:
        if (unlocked(hit.index) && unlocked(hit.index + 1)) {
            StartAction(Action::Line, hit.index);
            segmentA_ = hit.index;
            segmentB_ = hit.index + 1;
            return true;
        }
        break;
    case Hit::Kind::None: break;
    }
    // A press on empty ground comes here, and so does one on a locked object, so a selection can
    // be started from on top of it. Both corners begin at the mouse, and Shift keeps what was
    // selected before.
    StartAction(Action::Select, -1);
    selectionStart_ =
        selectionEnd_ = {float(PixelToX(editor, mouse.x, false)), float(PixelToY(editor, mouse.y, false))};
    if (!(event.buttons & YButtons::Shift))
        envelope.DeselectAll();
    Repaint(editor);
    return true;
}

// One gesture with four meanings, tried in this order: remove a point, straighten a segment, clear
// a smoothing, or else add a point.
bool YEnvelopeGraph::HandleDoubleClick(YGraphEditor& editor, YPoint mouse) {
    if (DeletePointAt(editor, mouse.x, mouse.y))
        return true;
    {
        YMutexLocker lock(lock_);
        YEnvelope& envelope = *envelope_;
        bool left = false;
        if (const int index = FindCurvatureHandleAt(mouse);
            index >= 0 && !envelope.points[size_t(index)].Has(Point::Locked)) {
            envelope.points[size_t(index)].c = envelope.points[size_t(index)].cx = 0;
        } else if (const int smoothed = FindSmoothingControllerAt(mouse, left);
                   smoothed >= 0 && !envelope.points[size_t(smoothed)].Has(Point::Locked)) {
            envelope.points[size_t(smoothed)].smoothX1 = envelope.points[size_t(smoothed)].smoothX2 = 0;
        } else {
            envelope.DeselectAll();
            // InsertPoint takes the lock itself, so it is given up first.
            lock.Release();
            InsertPoint(editor, mouse.x, mouse.y, 0);
            // The new point is gripped at once, so holding the button after the double click drags
            // it. An invalid index means that no point was added.
            if (IsValidIndex(current_))
                StartAction(Action::MovePoint, current_);
            lastMouse_ = mouse;
            return true;
        }
    }
    Repaint(editor);
    PostChange();
    return true;
}

bool YEnvelopeGraph::HandleWheel(YGraphEditor& editor, const YSystemEvent& event, YPoint mouse) {
    {
        const YMutexLocker lock(lock_);
        YEnvelope& envelope = *envelope_;
        bool left = false;
        const int index = envelope.drawingMode ? -1 : FindSmoothingControllerAt(mouse, left);
        // False tells the caller that the wheel did nothing here. In drawing mode that is the
        // answer everywhere, as the controllers are not painted then.
        if (index < 0)
            return false;
        // A selected point speaks for the whole selection, and any other point only for itself.
        const bool group = envelope.points[size_t(index)].Has(Point::Selected);
        const double step = kWheelSmoothingStep * event.GetWheelSteps();
        for (int other = 0; other < envelope.GetCount(); ++other) {
            Point& point = envelope.points[size_t(other)];
            if (group ? !point.Has(Point::Selected) : other != index)
                continue;
            // Each side is limited on its own: 0.1 less three steps of 0.05 stops at 0. With
            // locked sides the right one copies the left, which also evens out sides that
            // differed.
            point.smoothX1 = Clamp(point.smoothX1 + step, 0, 1);
            point.smoothX2 = point.Has(Point::LockSides) ? point.smoothX1 : Clamp(point.smoothX2 + step, 0, 1);
        }
    }
    Repaint(editor);
    PostChange();
    return true;
}

void YEnvelopeGraph::OpenMenuAt(YGraphEditor& editor, YPoint mouse) {
    std::vector<int> points;
    bool all = false;
    {
        const YMutexLocker lock(lock_);
        const YEnvelope& envelope = *envelope_;
        // Drawing mode shows no points or handles, so the menu opens there as if nothing had been
        // hit.
        const Hit hit = envelope.drawingMode ? Hit() : HitTest(editor, mouse);
        const auto selected = [&] {
            std::vector<int> indices;
            for (int index = 0; index < envelope.GetCount(); ++index)
                if (envelope.points[size_t(index)].Has(Point::Selected))
                    indices.push_back(index);
            return indices;
        };
        switch (hit.kind) {
        case Hit::Kind::None:
            // Off every object the menu is for the selection, or for all points if none is
            // selected. The all flag is set in both cases.
            points = selected();
            if (points.empty())
                for (int index = 0; index < envelope.GetCount(); ++index)
                    points.push_back(index);
            all = true;
            break;
        case Hit::Kind::Point:
            points = envelope.points[size_t(hit.index)].Has(Point::Selected) && envelope.CountSelected() > 1
                         ? selected()
                         : std::vector{hit.index};
            break;
        case Hit::Kind::Curvature:
        case Hit::Kind::Smoothing: points = {hit.index}; break;
        case Hit::Kind::Segment: points = {hit.index, hit.index + 1}; break;
        }
    }
    // The menu opens after the lock is released, so other users of the envelope do not wait while
    // it is on screen.
    ShowMenu(editor, mouse, std::move(points), all);
}

void YEnvelopeGraph::ShowMenu(YGraphEditor& editor, YPoint mouse, std::vector<int> points, bool allPoints) {
    YEnvelopeGraphMenu menu(editor, *this, mouse, std::move(points), allPoints);
    menu.Execute();
}

bool YEnvelopeGraph::HandleMouse(YGraphEditor& editor, const YSystemEvent& event) {
    const YPoint mouse = editor.ToLocal(event);
    const bool inside = editor.GetInclusiveClientRect().Contains(mouse);
    const uint8_t buttons = event.buttons;
    using Kind = YSystemEvent::Kind;
    switch (event.kind) {
    // Only the left press and the double click must fall inside the client area. Moves and the
    // left release count anywhere, so a drag can leave the area and still end properly.
    case Kind::LeftDown: return inside && HandleButtonDown(editor, event, mouse);
    case Kind::MouseMove:
        // A running action comes before the button tests, so pressing Ctrl in the middle of a drag
        // does not turn it into a stroke.
        if (actionRunning_) {
            ContinueAction(editor, mouse, buttons);
        } else if ((buttons & YButtons::Middle) ||
                   ((buttons & YButtons::Left) && ((buttons & YButtons::Ctrl) || envelope_->drawingMode))) {
            DrawStroke(editor, mouse.x, mouse.y, lastMouse_.x);
        } else if ((buttons & YButtons::Right) && (buttons & YButtons::Ctrl)) {
            DeletePointsInColumns(editor, mouse.x, lastMouse_.x);
        } else {
            return false;
        }
        // Set after the handlers, because fine drags and strokes measure from the previous
        // position.
        lastMouse_ = mouse;
        return true;
    case Kind::LeftUp: {
        if (actionRunning_ && action_ == Action::Select) {
            const YMutexLocker lock(lock_);
            YEnvelope& envelope = *envelope_;
            // Shift is read again at the release: without it the band replaces the selection, with
            // it the band adds to it.
            if (!(buttons & YButtons::Shift))
                envelope.DeselectAll();
            // The band may have been drawn in any direction, so its corners are sorted before the
            // comparison.
            const YRectF band{
                std::min(selectionStart_.x, selectionEnd_.x), std::min(selectionStart_.y, selectionEnd_.y),
                std::max(selectionStart_.x, selectionEnd_.x), std::max(selectionStart_.y, selectionEnd_.y)};
            for (Point& point : envelope.points)
                if (point.x >= band.left - 1e-50 && point.x <= band.right + 1e-50 && point.y >= band.top - 1e-50 &&
                    point.y <= band.bottom + 1e-50)
                    point.SetFlag(Point::Selected);
        }
        // Read before EndAction clears it, since it is also the return value.
        const bool wasRunning = actionRunning_;
        EndAction();
        Repaint(editor);
        if (changePending_)
            PostChange();
        return wasRunning;
    }
    case Kind::LeftDoubleClick: return inside && HandleDoubleClick(editor, mouse);
    case Kind::RightDown:
        // A plain right press is passed up, because the menu opens on release; only with Ctrl does
        // the press start to remove points.
        if (!(buttons & YButtons::Ctrl))
            return false;
        lastMouse_ = mouse;
        DeletePointsInColumns(editor, mouse.x, mouse.x);
        return true;
    case Kind::RightUp:
        if (!(buttons & (YButtons::Shift | YButtons::Ctrl))) {
            OpenMenuAt(editor, mouse);
            return true;
        }
        // With Shift or Ctrl held there is no menu, and the release ends a sweep as the middle
        // button's release ends a stroke: by posting what is still pending.
        [[fallthrough]];
    case Kind::MiddleUp:
        if (changePending_)
            PostChange();
        return true;
    case Kind::MiddleDown:
        lastMouse_ = mouse;
        DrawStroke(editor, mouse.x, mouse.y, mouse.x);
        return true;
    case Kind::MouseWheel: return HandleWheel(editor, event, mouse);
    case Kind::KeyUp:
        if (event.key == YKey::Delete) {
            {
                const YMutexLocker lock(lock_);
                if (envelope_->CountSelected() == 0)
                    return false;
                envelope_->DeleteSelected();
                // Removing points shifts the indices, so the current one no longer means anything.
                current_ = -1;
            }
            Repaint(editor);
            PostChange();
            return true;
        }
        if (event.key == 'A' && (buttons & YButtons::Ctrl)) {
            {
                const YMutexLocker lock(lock_);
                // Selecting does not bend the curve, so a repaint is enough and no event is
                // posted.
                envelope_->SelectAll();
            }
            Repaint(editor);
            return true;
        }
        return false;
    default: return false;
    }
}

std::optional<YControl::Cursor> YEnvelopeGraph::GetCursor(const YGraphEditor& editor, YPoint point) const {
    // A running action keeps its cursor, whatever the mouse passes over on the way.
    if (actionRunning_) {
        switch (action_) {
        case Action::Select: return YStdCursor::Arrow;
        case Action::MovePoint:
        case Action::MoveSelection: return YStdCursor::Move;
        case Action::Curvature: return YStdCursor::Link;
        case Action::Line: return YStdCursor::ArrowUD;
        case Action::SmoothingLeft:
        case Action::SmoothingRight: return YStdCursor::ArrowLR;
        }
    }
    const uint8_t modifiers = YControl::QueryMouseButtons();
    if (modifiers & YButtons::Alt)
        return std::nullopt;
    const YMutexLocker lock(lock_);
    const YEnvelope& envelope = *envelope_;
    if (envelope.drawingMode)
        return YStdCursor::Pen;
    // The hit test and the lock checks are those of HandleButtonDown, so a locked object does not
    // show a drag cursor that a press would not honour.
    const Hit hit = HitTest(editor, point);
    const auto unlocked = [&](int index) { return !envelope.points[size_t(index)].Has(Point::Locked); };
    switch (hit.kind) {
    case Hit::Kind::Point:
        if (IsMovable(envelope.points[size_t(hit.index)]))
            return YStdCursor::Move;
        break;
    case Hit::Kind::Curvature:
        if (unlocked(hit.index))
            return YStdCursor::Link;
        break;
    case Hit::Kind::Smoothing:
        if (unlocked(hit.index))
            return YStdCursor::ArrowLR;
        break;
    case Hit::Kind::Segment:
        if (unlocked(hit.index) && unlocked(hit.index + 1))
            return YStdCursor::ArrowUD;
        break;
    case Hit::Kind::None: break;
    }
    return (modifiers & YButtons::Ctrl) ? YStdCursor::Pen : YStdCursor::Arrow;
}

// Painting.

YString YEnvelopeGraph::GetPointText(const YGraphEditor& editor, const Point& point) const {
    // A formatter set by the owner comes before the editor's own way of writing a point.
    if (pointText)
        return pointText(point);
    return editor.FormatPoint({float(point.x), float(point.y)});
}

YString YEnvelopeGraph::GetActionText(const YGraphEditor& editor, const YEnvelope& copy) const {
    // The indices belong to the live envelope and the text is made from a copy, so each index is
    // checked against the copy's count before it is used.
    const auto valid = [&](int index) { return index >= 0 && index < copy.GetCount(); };
    switch (action_) {
    case Action::Select:
        return Format("{0}, {1}\n{2}, {3}", editor.FormatX(selectionStart_.x), editor.FormatY(selectionStart_.y),
                      editor.FormatX(selectionEnd_.x), editor.FormatY(selectionEnd_.y));
    case Action::MovePoint:
    case Action::MoveSelection:
        return valid(current_) ? GetPointText(editor, copy.points[size_t(current_)]) : YString();
    case Action::Curvature: return valid(current_) ? copy.points[size_t(current_)].GetCurvatureText() : YString();
    case Action::Line:
        if (!valid(segmentA_) || !valid(segmentB_))
            return {};
        return Format("A = {0}\nB = {1}", GetPointText(editor, copy.points[size_t(segmentA_)]),
                      GetPointText(editor, copy.points[size_t(segmentB_)]));
    case Action::SmoothingLeft:
    case Action::SmoothingRight:
        if (!valid(current_))
            return {};
        return FormatPercents(action_ == Action::SmoothingLeft ? copy.points[size_t(current_)].smoothX1
                                                               : copy.points[size_t(current_)].GetRightSmoothing());
    }
    return {};
}

void YEnvelopeGraph::Draw(YGraphEditor& editor, YDrawer& drawer) {
    YEnvelope copy;
    {
        const YMutexLocker lock(lock_);
        // The lock is held just for the copy, so slow painting does not hold up others who use the
        // envelope.
        copy = *envelope_;
    }
    try {
        // The hit tests read the curve from computer_ until the next paint, so this also decides
        // what the mouse finds.
        computer_.Compute(copy);
    } catch (const YException&) {
        return; // a curve type that this version does not know: nothing sensible to draw
    }
    if (copy.GetCount() == 0)
        return;

    const YColor base = GetColor(editor, drawer);
    const YColor curve = base.WithOpacity(200), fill = base.WithOpacity(100), shade = Darker(fill);
    const YRect& area = editor.GetGraphArea();
    if (area.IsEmpty())
        return;

    // One sample for each pixel column, which is what the audio would read there.
    const int columns = area.Width();
    drawnCurve_.resize(static_cast<size_t>(columns));
    std::vector<double>& samples = drawnCurve_;
    drawnStart_ = PixelToX(editor, area.left, false);
    // A visible range that ran backwards would give a negative step; it is held at 0, so the
    // samples do not run to the left.
    drawnStep_ = std::max(transform_.inverseScaleX, 0.0);
    computer_.Render(std::span(samples), drawnStart_, drawnStep_);
    {
        const YClipGuard clip(drawer, area);
        if (fillUnderCurve) {
            // The fill spans the curve and this base row, whichever is higher, so parts below the
            // base are filled as well.
            const double baseRow = ToPixelY(fillBase);
            for (int column = 0; column < columns; ++column) {
                const double row = ToPixelY(Clamp(samples[size_t(column)], copy.minY, copy.maxY));
                // Rounded outwards so that partly covered pixels are filled: a curve at row 10.3
                // and a base at 20 fill from 10 to 20.
                const int top = int(std::floor(std::min(row, baseRow))),
                          bottom = int(std::ceil(std::max(row, baseRow)));
                if (bottom > top)
                    drawer.FillRectangleGradient({area.left + column, top, area.left + column, bottom}, fill, shade,
                                                 YGradientDirection::Down);
            }
        }
        for (int index = 0; index + 1 < copy.GetCount(); ++index) {
            const Point& p = copy.points[size_t(index)];
            const Point& q = copy.points[size_t(index + 1)];
            // The curve meets a point exactly unless the point rounds its corner, which it then passes by.
            const bool exactStart = IsInteractive() && p.GetRightSmoothing() == 0;
            const bool exactEnd = IsInteractive() && q.smoothX1 == 0;
            // Both ends are cut to the graph area, because samples exist only for its columns; the
            // one for a column is at column - area.left.
            const int from = std::max(int(std::lround(ToPixelX(p.x))), area.left);
            const int to = std::min(int(std::lround(ToPixelX(q.x))), area.right);
            if (from > area.right || to < area.left)
                continue;
            drawer.MoveToF(
                {float(from), float(exactStart ? ToPixelY(p.y) : ToPixelY(samples[size_t(from - area.left)]))});
            for (int column = from + 1; column < to; ++column)
                drawer.LineToF({float(column), float(ToPixelY(samples[size_t(column - area.left)]))}, curve);
            // The exact end is used only if the area did not cut the segment. After a cut the
            // point lies outside, and a line to it would leave the curve, so the sample at the
            // edge is used.
            if (exactEnd && to == int(std::lround(ToPixelX(q.x))))
                drawer.LineToF({float(ToPixelX(q.x)), float(ToPixelY(q.y))}, curve);
            else
                drawer.LineToF({float(to), float(ToPixelY(samples[size_t(to - area.left)]))}, curve);
        }
        // Before the first point and after the last the curve holds their values.
        const auto flat = [&](int from, int to, double y) {
            if (from <= to)
                drawer.HorizontalLine(from, int(std::lround(ToPixelY(y))), to, curve.WithOpacity(128));
        };
        // Stops one pixel before the first point, so that the paler line does not run over the
        // curve itself.
        flat(area.left, std::min(int(std::lround(ToPixelX(copy.points.front().x))) - 1, area.right),
             copy.points.front().y);
        flat(std::max(int(std::lround(ToPixelX(copy.points.back().x))) + 1, area.left), area.right,
             copy.points.back().y);
    }

    if (!IsInteractive() || copy.drawingMode)
        return;
    DrawPoints(editor, drawer, copy, curve);
    if (actionRunning_) {
        editor.SetHoverText(GetActionText(editor, copy));
        if (action_ == Action::Select) {
            const YRect band =
                YRect{int(std::lround(ToPixelX(selectionStart_.x))), int(std::lround(ToPixelY(selectionStart_.y))),
                      int(std::lround(ToPixelX(selectionEnd_.x))), int(std::lround(ToPixelY(selectionEnd_.y)))}
                    .Normalized();
            const YClipGuard clip(drawer, area);
            drawer.DrawSelectionRect(band, YStdColor::Green);
        }
    }
}

// Works on Draw's copy and expects computer_ to hold that copy's curve, because handles that sit
// on the curve are placed by it.
void YEnvelopeGraph::DrawPoints(YGraphEditor& editor, YDrawer& drawer, const YEnvelope& copy, YColor curve) const {
    const YRect band =
        YRect{int(std::lround(ToPixelX(selectionStart_.x))), int(std::lround(ToPixelY(selectionStart_.y))),
              int(std::lround(ToPixelX(selectionEnd_.x))), int(std::lround(ToPixelY(selectionEnd_.y)))}
            .Normalized();
    const bool selecting = actionRunning_ && action_ == Action::Select;
    const int tick = drawer.ScaleY(5), barReach = drawer.ScaleX(8), dot = drawer.ScaleX(2);
    {
        const YClipGuard clip(drawer, editor.GetOverlayArea());
        for (int index = 0; index < copy.GetCount(); ++index) {
            const Point& point = copy.points[size_t(index)];
            const YPoint pixel{int(std::lround(ToPixelX(point.x))), int(std::lround(ToPixelY(point.y)))};
            if (copy.GetCount() >= 2) {
                const YEnvelope::Span handles = copy.GetSmoothingHandles(index);
                // The bar reaches at least barReach to either side, so a point without smoothing
                // still shows something to grip.
                const int left = std::min(int(std::lround(ToPixelX(handles.left))), pixel.x - barReach);
                const int right = std::max(int(std::lround(ToPixelX(handles.right))), pixel.x + barReach);
                const YColor bar = curve.WithOpacity(point.smoothX1 > 0 || point.GetRightSmoothing() > 0 ? 200 : 90);
                drawer.HorizontalLine(left, pixel.y, right, bar);
                drawer.VerticalLine(left, pixel.y - tick, pixel.y + tick, bar);
                drawer.VerticalLine(right, pixel.y - tick, pixel.y + tick, bar);
            }
            // Points inside the band are painted as selected during the drag, although the flag is
            // set only on release.
            const bool selected = point.Has(Point::Selected) || (selecting && band.Contains(pixel));
            // The selected colour comes before the locked one, so a point that is both looks
            // selected.
            const YColor marker = selected ? kSelectedColor : point.Has(Point::Locked) ? kLockedColor : curve;
            drawer.FillCircle(pixel, dot + 1, marker);
        }
    }
    const YClipGuard clip(drawer, editor.GetFrameRect());
    const YColor inner = InvertValue(curve);
    // A second pass, so that the curvature handles lie on top of all the bars and point markers.
    // The last point starts no segment and has none.
    for (int index = 0; index + 1 < copy.GetCount(); ++index) {
        if (!HasHandle(copy.points[size_t(index)]))
            continue;
        const YPointF handle = GetCurvatureHandle(copy, index);
        const YPoint pixel{int(std::lround(ToPixelX(handle.x))), int(std::lround(ToPixelY(handle.y)))};
        drawer.FillCircle(pixel, dot + 1, inner);
        drawer.Circle(pixel, dot + 1, curve);
    }
}

void YEnvelopeGraph::AppendHelp(YXMLItem& collector) const {
    // Adjacent literals join into one string and a comma ends an item, so these lines make six
    // entries.
    constexpr const char* kItems[] = {
        "<control>Left mouse button</control> can be used to select points. Drag a point to move it, a curvature "
        "circle to bend its segment, a line to move both of its points, or a smoothing controller to round the "
        "corner. Hold Shift for accuracy, and Ctrl to create points as you draw.",
        "<control>Left mouse button double click</control> creates a point, or removes the point under the mouse. On "
        "a curvature circle it makes the tension zero, on a smoothing controller its size.",
        "<control>Right mouse button</control> shows the context menu for the object under the mouse, or for the "
        "selection. Hold Ctrl and drag to remove points.",
        "<control>Middle mouse button drag</control> creates a point and removes the points above or below it, like "
        "Ctrl with the left mouse button.",
        "<control>Mouse wheel</control> modifies the smoothing controller of a point, or of the selection.",
        "<control>Ctrl+A</control> selects all points. <control>Delete</control> deletes all selected points.",
    };
    for (const char* item : kItems)
        collector.AddSubItem("controlitem", TranslateString(item));
}

// Stores whichever envelope is in use, a borrowed one too, while Load fills only the graph's own.
bool YEnvelopeGraph::Store(YXMLItem& item) const {
    const YMutexLocker lock(lock_);
    YStoreContext context = YStoreContext::Storing(item);
    envelope_->Serialize(context);
    return true;
}

void YEnvelopeGraph::Load(const YXMLItem& item) {
    // A borrowed envelope belongs to the effect's state, which the host restores; a window's stored state, shared by
    // every instance, must not replace it.
    if (envelope_ != &ownEnvelope_)
        return;
    {
        const YMutexLocker lock(lock_);
        YStoreContext context = YStoreContext::Loading(item);
        envelope_->Serialize(context);
    }
    // The indices of a running drag belong to the points before the load, so it ends before
    // listeners are told.
    EndAction();
    PostChange();
}
