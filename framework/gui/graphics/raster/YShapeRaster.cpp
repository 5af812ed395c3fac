/*
 * Draws outlines and filled shapes through a brush: straight runs go to `Fill`, softened rim
 * pixels to `Plot` with a coverage of 0..255. The shapes with arcs are first rejected if they miss
 * the clip rectangle, and their radius is bounded before any square root is taken. A rounded
 * rectangle is a circle pulled apart: its four quarters sit around the corners of an inner
 * rectangle of centres. A plain circle passes a one-pixel rectangle instead.
 */
#include "gui/graphics/raster/YShapeRaster.h"

#include <cmath>
#include <cstdlib>

namespace {

/// Keeps the squares of distances within an int, and the walk along an arc short.
constexpr int kMaxRadius = 1 << 14;

/// A rectangle's edges brought near enough for any arithmetic; they stay outside every bitmap.
YRect Limit(const YRect& rect) {
    // The difference of two such edges is at most 2^29, so widths and heights fit an int.
    constexpr int kLimit = 1 << 28;
    return YRect::Intersect(rect, {-kLimit, -kLimit, kLimit, kLimit});
}

int LimitCornerRadius(const YRect& rect, int radius) {
    // Twice the result is at most the distance between opposite edges, so an inset by it leaves at
    // least one pixel of centres. Edges 0..9 by 0..5 turn a radius of 8 into 5 / 2 = 2; a negative
    // radius becomes 0.
    return std::clamp(std::min({radius, (rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2}), 0, kMaxRadius);
}

bool CircleIsVisible(const YBrush& brush, YPoint center, int radius) {
    return radius >= 0 && radius <= kMaxRadius &&
           YRect::FromSize(center, {1, 1}).Inset(-radius, -radius).Intersects(brush.GetClipRect());
}

/// Wu's circle without its four axis points, each quarter turning around one corner of `centers`.
void TraceArcs(const YBrush& brush, const YRect& centers, int radius) {
    const auto plotFour = [&](int dx, int dy, int coverage) {
        for (const int x : {centers.right + dx, centers.left - dx})
            for (const int y : {centers.bottom + dy, centers.top - dy})
                brush.Plot(x, y, coverage);
    };
    for (int x = 1; x <= radius; ++x) {
        const float height = std::sqrt(float(radius * radius - x * x));
        // The true height falls between the pixels y - 1 and y, which share 255 by distance.
        // Radius 5 at x = 1: height 4.899, y = 5, outer 229, inner 26.
        const int y = int(height) + 1;
        const int outer = int(255 - 255.0 * (float(y) - height));
        plotFour(x, y, outer);
        // On the diagonal a pixel is its own mirror image, so swapping x and y would plot it
        // twice.
        if (y <= x)
            return;
        plotFour(y, x, outer);
        plotFour(x, y - 1, 255 - outer);
        // Here the inner pixel is the one on the diagonal.
        if (y == x + 1)
            return;
        plotFour(y - 1, x, 255 - outer);
    }
}

int DiscCoverage(int radius, int x, int y) {
    const float distance = std::sqrt(float(x * x + y * y));
    // Full up to a distance of `radius`, then fading over one pixel. Radius 5 at (4, 4): distance
    // 5.657, coverage 87.
    return int(255.0 * std::clamp(float(radius + 1) - distance, 0.0f, 1.0f));
}

/// How far a disc's row reaches from its middle. Fractions of a pixel are dropped after adding `rounding`.
int HalfWidth(int radius, int row, float rounding) {
    // Measured at the row's edge nearer to the middle, where the disc is wider. Radius 5, row 3:
    // the root of 25 - 6.25 is 4.33, so rounding by 0.99 gives 5 and by 0.5 gives 4.
    const double nearEdge = std::abs(row) - 0.5;
    return int(double(std::sqrt(std::max(0.0f, float(radius * radius - nearEdge * nearEdge)))) + rounding);
}

} // namespace

void YShapeRaster::Rectangle(const YBrush& brush, const YRect& rect) {
    const YRect r = Limit(rect);
    if (r.IsEmpty())
        return;
    brush.Fill({r.left, r.top, r.right, r.top});
    brush.Fill({r.left, r.bottom, r.right, r.bottom});
    brush.Fill({r.left, r.top + 1, r.left, r.bottom - 1});
    brush.Fill({r.right, r.top + 1, r.right, r.bottom - 1});
}

void YShapeRaster::RoundRectangle(const YBrush& brush, const YRect& rect, int radius) {
    const YRect r = Limit(rect);
    if (!r.Intersects(brush.GetClipRect()))
        return;
    radius = LimitCornerRadius(r, radius);
    const YRect centers = r.Inset(radius, radius);
    // The ends of these four runs are the axis points that `TraceArcs` leaves out.
    brush.Fill({centers.left, r.top, centers.right, r.top});
    brush.Fill({centers.left, r.bottom, centers.right, r.bottom});
    brush.Fill({r.left, centers.top, r.left, centers.bottom});
    brush.Fill({r.right, centers.top, r.right, centers.bottom});
    TraceArcs(brush, centers, radius);
}

void YShapeRaster::FillRoundRectangle(const YBrush& brush, const YRect& rect, int radius) {
    const YRect r = Limit(rect);
    if (!r.Intersects(brush.GetClipRect()))
        return;
    radius = LimitCornerRadius(r, radius);
    if (radius == 0)
        return brush.Fill(r);

    const YRect centers = r.Inset(radius, radius);
    // Stops one row short, because row 0 of the loop below lands on `centers.bottom`.
    brush.Fill({r.left, centers.top, r.right, centers.bottom - 1});
    for (int row = -radius; row <= radius; ++row) {
        const int y = (row < 0 ? centers.top : centers.bottom) + row;
        const int reach = HalfWidth(radius, row, 0.99f);
        // The outermost rows get full colour only between the centres; elsewhere just the last
        // column is softened.
        const int solid = std::abs(row) == radius ? 0 : reach - 1;
        brush.Fill({centers.left - solid, y, centers.right + solid, y});
        for (int column = solid + 1; column <= reach; ++column) {
            const int coverage = DiscCoverage(radius, column, row);
            brush.Plot(centers.left - column, y, coverage);
            brush.Plot(centers.right + column, y, coverage);
        }
    }
}

void YShapeRaster::Circle(const YBrush& brush, YPoint center, int radius) {
    if (!CircleIsVisible(brush, center, radius))
        return;
    for (const int reach : {radius, -radius}) {
        brush.Plot(center.x, center.y + reach);
        brush.Plot(center.x + reach, center.y);
    }
    TraceArcs(brush, YRect::FromSize(center, {1, 1}), radius);
}

void YShapeRaster::FillCircle(const YBrush& brush, YPoint center, int radius) {
    if (!CircleIsVisible(brush, center, radius))
        return;
    // Relative to the centre, so rows and columns serve directly as distances.
    const YRect visible = YRect::Intersect({-radius, -radius, radius, radius}, brush.GetClipRect().Moved(-center));
    for (int row = visible.top; row <= visible.bottom; ++row) {
        const int reach = HalfWidth(radius, row, 0.5f);
        const int first = std::max(-reach, visible.left), last = std::min(reach, visible.right), y = center.y + row;
        const auto soften = [&](int column) { brush.Plot(center.x + column, y, DiscCoverage(radius, column, row)); };
        const bool edgeRow = (row == visible.top && row < 0) || row == visible.bottom;
        // The flat top and bottom rows are soft along their length: radius 5, row 5 has coverages
        // 255, 229 and 156 from the middle outwards. A row of one pixel also belongs here, since
        // the other branch would plot it twice.
        if (edgeRow || last <= first) {
            for (int column = first; column <= last; ++column)
                soften(column);
        } else {
            soften(first);
            brush.Fill({center.x + first + 1, y, center.x + last - 1, y});
            soften(last);
        }
    }
}
