#pragma once

#include "gui/graphics/YGeometry.h"

// Lets a rule that holds both across and down be written once.

enum class YAxis { X, Y };
inline constexpr YAxis kAxes[] = {YAxis::X, YAxis::Y};

constexpr YAxis Across(YAxis axis) {
    return axis == YAxis::X ? YAxis::Y : YAxis::X;
}

/// One value for each axis.
template <class T>
struct YPerAxis {
    T x{}, y{};

    constexpr T& operator[](YAxis axis) { return axis == YAxis::X ? x : y; }
    constexpr const T& operator[](YAxis axis) const { return axis == YAxis::X ? x : y; }
    friend constexpr bool operator==(const YPerAxis&, const YPerAxis&) = default;
};

/// The axes along which a control gains from more room.
using YElasticity = YPerAxis<bool>;
constexpr YElasticity operator|(YElasticity a, YElasticity b) {
    return {a.x || b.x, a.y || b.y};
}

constexpr int& Along(YSize& size, YAxis axis) {
    return axis == YAxis::X ? size.width : size.height;
}
constexpr int Along(const YSize& size, YAxis axis) {
    return axis == YAxis::X ? size.width : size.height;
}
constexpr int& Along(YPoint& point, YAxis axis) {
    return axis == YAxis::X ? point.x : point.y;
}
constexpr int Along(const YPoint& point, YAxis axis) {
    return axis == YAxis::X ? point.x : point.y;
}

/// The left or top edge.
constexpr int& Low(YRect& rect, YAxis axis) {
    return axis == YAxis::X ? rect.left : rect.top;
}
constexpr int Low(const YRect& rect, YAxis axis) {
    return axis == YAxis::X ? rect.left : rect.top;
}
/// The right or bottom edge.
constexpr int& High(YRect& rect, YAxis axis) {
    return axis == YAxis::X ? rect.right : rect.bottom;
}
constexpr int High(const YRect& rect, YAxis axis) {
    return axis == YAxis::X ? rect.right : rect.bottom;
}

constexpr YSize Larger(YSize a, YSize b) {
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

/// `total * part / whole`, truncated, for sharing out pixels by weight. 0 when there is no weight.
constexpr int ShareOf(int total, int part, int whole) {
    return whole > 0 ? int(int64_t{total} * part / whole) : 0;
}
