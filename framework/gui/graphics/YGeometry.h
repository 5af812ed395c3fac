#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

struct YPoint {
    int x = 0, y = 0;

    friend constexpr bool operator==(YPoint, YPoint) = default;
    friend constexpr YPoint operator+(YPoint a, YPoint b) { return {Sum(a.x, b.x), Sum(a.y, b.y)}; }
    friend constexpr YPoint operator-(YPoint a, YPoint b) { return {Sum(a.x, -int64_t{b.x}), Sum(a.y, -int64_t{b.y})}; }
    constexpr YPoint operator-() const { return YPoint{} - *this; }
    constexpr YPoint& operator+=(YPoint other) { return *this = *this + other; }
    constexpr YPoint& operator-=(YPoint other) { return *this = *this - other; }

private:
    /// Saturates, so that an unbounded rectangle can be moved.
    static constexpr int Sum(int64_t a, int64_t b) { return int(std::clamp<int64_t>(a + b, INT_MIN, INT_MAX)); }
};

struct YPointF {
    double x = 0, y = 0;

    friend constexpr bool operator==(YPointF, YPointF) = default;
};

struct YSize {
    int width = 0, height = 0;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    friend constexpr bool operator==(YSize, YSize) = default;
};

/// A rectangle of pixels. All four edges are inclusive: `right` is its last column. Empty by default.
struct YRect {
    int left = 0, top = 0, right = -1, bottom = -1;

    static constexpr YRect FromSize(YSize size) { return {0, 0, size.width - 1, size.height - 1}; }
    static constexpr YRect FromSize(YPoint origin, YSize size) { return FromSize(size).Moved(origin); }

    /// The common area, which may be empty and is not normalised.
    static constexpr YRect Intersect(const YRect& a, const YRect& b) {
        return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    static constexpr YRect Union(const YRect& a, const YRect& b) {
        if (a.IsEmpty() || b.IsEmpty())
            return a.IsEmpty() ? b : a;
        return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
    }

    constexpr int Width() const { return right - left + 1; }
    constexpr int Height() const { return bottom - top + 1; }
    constexpr YSize Size() const { return {Width(), Height()}; }
    constexpr YPoint TopLeft() const { return {left, top}; }
    constexpr YPoint BottomRight() const { return {right, bottom}; }
    constexpr YPoint Center() const { return {int((int64_t{left} + right) / 2), int((int64_t{top} + bottom) / 2)}; }
    constexpr bool IsEmpty() const { return right < left || bottom < top; }

    constexpr bool Contains(YPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool Contains(const YRect& r) const {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
    constexpr bool Intersects(const YRect& other) const { return !Intersect(*this, other).IsEmpty(); }

    [[nodiscard]] constexpr YRect Moved(YPoint by) const { return Between(TopLeft() + by, BottomRight() + by); }
    /// Each edge moved inwards; negative amounts grow the rectangle.
    [[nodiscard]] constexpr YRect Inset(int dx, int dy) const {
        return Between(TopLeft() + YPoint{dx, dy}, BottomRight() - YPoint{dx, dy});
    }
    /// With its edges in order.
    [[nodiscard]] constexpr YRect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    friend constexpr bool operator==(const YRect&, const YRect&) = default;

private:
    static constexpr YRect Between(YPoint a, YPoint b) { return {a.x, a.y, b.x, b.y}; }
};

/// Real coordinates closer than this count as equal.
inline constexpr double kCoordinateTolerance = 1e-50;

struct YRectF {
    double left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool ContainsPoint(YPointF p) const {
        return p.x >= left - kCoordinateTolerance && p.x <= right + kCoordinateTolerance &&
               p.y >= top - kCoordinateTolerance && p.y <= bottom + kCoordinateTolerance;
    }
    friend constexpr bool operator==(const YRectF&, const YRectF&) = default;
};

/// `size` grown or shrunk, in proportion, until it touches the box. Unchanged when either has no area.
YSize ScaleToFit(YSize size, YSize box);

/// Cuts a segment to a rectangle and makes `a` its left end. False when nothing of it is inside.
bool ClipLineToRect(const YRect& rect, YPoint& a, YPoint& b);
/// The same in reals. A rectangle without width or height, or an end that is not finite, leaves nothing.
bool ClipLineToRectF(const YRectF& rect, YPointF& a, YPointF& b);
