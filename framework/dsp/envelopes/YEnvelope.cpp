/*
 * Edits, queries and stores a list of control points. InsertPoint and FindSegment search by
 * halving, so they need the points in ascending x; code that writes to the points directly calls
 * ClampPoints to restore that order, as loading does. Methods that move or delete points make
 * earlier indices stale, which is why ClampPoints can follow one point to its new index.
 */
#include "dsp/envelopes/YEnvelope.h"

#include "base/xml/YStoreContext.h"
#include "dsp/envelopes/YEnvelopeComputer.h"

#include <algorithm>
#include <cmath>

namespace {

using Point = YEnvelopePoint;

/// How close a point may come to its neighbour.
constexpr double MinimumGap = 1e-10;

bool IsSame(double a, double b) {
    return std::abs(a - b) < 1e-50;
}

/// Unlike std::clamp, it takes an upside-down range, and turns NaN into the lower bound.
double Limit(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

} // namespace

// Appends without sorting, so the list should be empty. FixedX keeps ClampPoints from shifting or
// dropping these points.
void YEnvelope::AddEndPoints(double firstY, double lastY) {
    for (Point point : {Point{.x = minX, .y = firstY}, Point{.x = maxX, .y = lastY}}) {
        point.SetFlag(Point::FixedX);
        points.push_back(point);
    }
}

int YEnvelope::InsertPoint(const Point& point) {
    const auto place = points.insert(std::ranges::upper_bound(points, point.x, {}, &Point::x), point);
    return static_cast<int>(place - points.begin());
}

// The second pass compacts the list in place: kept never exceeds i, so no point is overwritten
// before it is read.
int YEnvelope::ClampPoints(int follow) {
    for (Point& point : points) {
        point.x = Limit(point.x, minX, maxX);
        point.y = Limit(point.y, minY, maxY);
    }

    int kept = 0, followed = -1;
    for (int i = 0; i < GetCount(); ++i) {
        Point point = points[i];
        // Other points yield to their neighbours and do not change places with them. One dragged
        // to 0.8 between neighbours at 0.2 and 0.5 ends up just below 0.5.
        if (!point.Has(Point::FixedX | Point::Locked)) {
            if (kept > 0 && point.x <= points[kept - 1].x)
                point.x = points[kept - 1].x + MinimumGap;
            if (point.x > maxX)
                continue;
            // This can undo the push away from the left neighbour when the gap is too narrow for
            // both. Only a point forced out of the rectangle is dropped.
            if (i + 1 < GetCount() && point.x >= points[i + 1].x)
                point.x = points[i + 1].x - MinimumGap;
            if (point.x < minX)
                continue;
        }
        if (i == follow)
            followed = kept;
        points[kept++] = point;
    }
    points.resize(static_cast<size_t>(kept));

    // Points that are fixed in x or locked skipped the neighbour checks, so they may still be out
    // of order.
    return std::ranges::is_sorted(points, {}, &Point::x) ? followed : SortPoints(followed);
}

int YEnvelope::SortPoints(int follow) {
    // Of points at the same x, one that is fixed in both directions goes first.
    const auto key = [](const Point& point) {
        return std::pair(point.x, !point.Has(Point::FixedX) || !point.Has(Point::FixedY));
    };
    int followed = follow < 0 ? -1 : 0;
    // Counts the points that will stand before the followed one, which must happen before the sort
    // moves them. The index breaks ties just as the stable sort does. For x values 0, 0.7 and 0.3,
    // following index 1 gives 2.
    for (int i = 0; follow >= 0 && i < GetCount(); ++i)
        followed += std::pair(key(points[i]), i) < std::pair(key(points[follow]), follow);
    std::ranges::stable_sort(points, {}, key);
    return followed;
}

void YEnvelope::FitValues() {
    if (points.size() < 2)
        return;
    // The result holds copies, so the loop below can change the points without disturbing the
    // scale.
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &Point::y);
    if (lowest.y >= highest.y - 1e-20)
        return;
    // The first point still counts towards the extremes. In a range of 0..1, the values 0.2, 0.6
    // and 0.4 become 0.2, 1 and 0.5.
    for (Point& point : std::span(points).subspan(1))
        point.y = minY + (point.y - lowest.y) * (maxY - minY) / (highest.y - lowest.y);
}

// Compares neighbours only, and keeps the first of each run with its curve type and flags.
void YEnvelope::RemoveDuplicatePoints() {
    const auto coincide = [](const Point& a, const Point& b) { return IsSame(a.x, b.x) && IsSame(a.y, b.y); };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
}

bool YEnvelope::AllValuesEqual(double value) const {
    return std::ranges::all_of(points, [value](const Point& point) { return IsSame(point.y, value); });
}

// For points at 0, 0.5 and 1, an x of -0.1 gives -1, 0.5 gives 1, and 1 gives 3.
int YEnvelope::FindSegment(double x) const {
    const auto next = std::ranges::upper_bound(points, x, {}, &Point::x);
    return next == points.end() ? GetCount() : static_cast<int>(next - points.begin()) - 1;
}

// Each side reaches halfway to its neighbour, so adjacent corners can meet but not overlap. For
// points at 0, 0.4 and 1, the middle one gets 0.2..0.7, or 0.2..0.6 if proportional. An end point
// mirrors its only side: the first gets -0.2..0.2.
YEnvelope::Span YEnvelope::GetSmoothingRange(int index) const {
    const Point& point = points[index];
    const bool first = index == 0, last = index == GetCount() - 1;
    double left = first ? 0 : (point.x - points[index - 1].x) / 2;
    double right = last ? 0 : (points[index + 1].x - point.x) / 2;
    if (first || last)
        left = right = left + right;
    else if (point.Has(Point::Proportional))
        left = right = std::min(left, right);
    return {point.x - left, point.x + right};
}

YEnvelope::Span YEnvelope::GetSmoothingHandles(int index) const {
    const Point& point = points[index];
    const Span range = GetSmoothingRange(index);
    return {std::lerp(point.x, range.left, point.smoothX1), std::lerp(point.x, range.right, point.GetRightSmoothing())};
}

int YEnvelope::CountSelected() const {
    return static_cast<int>(std::ranges::count_if(points, [](const Point& p) { return p.Has(Point::Selected); }));
}

void YEnvelope::SelectAll() {
    for (Point& point : points)
        point.SetFlag(Point::Selected);
}

void YEnvelope::DeselectAll() {
    for (Point& point : points)
        point.SetFlag(Point::Selected, false);
}

void YEnvelope::DeleteSelected() {
    std::erase_if(points,
                  [](const Point& p) { return p.Has(Point::Selected) && !p.Has(Point::FixedX | Point::FixedY); });
}

double YEnvelope::GetValue(double x) const {
    return YEnvelopeComputer(*this).ValueAt(x);
}

void YEnvelope::Serialize(YStoreContext& context) {
    context.Store("DrawingMode", drawingMode, false);
    context.Store("SnapToGridX", snapToGridX, false);
    context.Store("SnapToGridY", snapToGridY, false);
    context.Store("OverrideUnitsX", overrideUnitsX, 0);
    context.Store("OverrideUnitsY", overrideUnitsY, 0);
    // Read before the points, because ClampPoints below fits them to this rectangle.
    if (storeRanges) {
        context.Store("MinX", minX, 0.0);
        context.Store("MinY", minY, 0.0);
        context.Store("MaxX", maxX, 1.0);
        context.Store("MaxY", maxY, 1.0);
    }

    YXMLItem& item = context.GetItem();
    if (context.IsStoring()) {
        // Without this, storing into the same item again would add the points to the earlier ones.
        item.RemoveChildrenNamed("Point");
        for (Point& point : points) {
            YStoreContext child = YStoreContext::Storing(item.AddSubItem("Point"));
            point.Serialize(child);
        }
        return;
    }

    points.clear();
    for (const YXMLItem* stored : item.GetSubItems("Point")) {
        YStoreContext child = YStoreContext::Loading(*stored);
        points.emplace_back().Serialize(child);
    }
    ClampPoints();
}

void YEnvelope::SerializeChild(YStoreContext& parent, const YString& name) {
    if (auto child = parent.Child(name))
        Serialize(*child);
}
