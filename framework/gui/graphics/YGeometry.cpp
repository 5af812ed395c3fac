#include "gui/graphics/YGeometry.h"

#include <cmath>

namespace {

template <class Number>
struct End {
    Number x, y;
};

/// Cuts against the sides, then against the top and bottom. Products come before divisions, for the integers' sake.
template <class Number, class Rect>
bool ClipSegment(const Rect& rect, End<Number>& a, End<Number>& b) {
    const auto bothOutside = [&] {
        return b.x < rect.left || a.x > rect.right || std::max(a.y, b.y) < rect.top || std::min(a.y, b.y) > rect.bottom;
    };
    if (b.x < a.x)
        std::swap(a, b);
    if (bothOutside())
        return false;
    if (a.x < rect.left)
        a = {Number(rect.left), a.y + (b.y - a.y) * (rect.left - a.x) / (b.x - a.x)};
    if (b.x > rect.right)
        b = {Number(rect.right), b.y - (b.y - a.y) * (b.x - rect.right) / (b.x - a.x)};
    if (bothOutside())
        return false;

    const auto moveToRow = [&](End<Number>& end, Number y) {
        end = {end.x + (y - end.y) * (b.x - a.x) / (b.y - a.y), y};
    };
    if (a.y < rect.top || b.y < rect.top)
        moveToRow(a.y < rect.top ? a : b, rect.top);
    if (a.y > rect.bottom || b.y > rect.bottom)
        moveToRow(a.y > rect.bottom ? a : b, rect.bottom);
    return true;
}

/// Limited so that the product of two differences fits 64 bits.
End<int64_t> Widen(YPoint point) {
    constexpr int kLimit = 1 << 30;
    return {std::clamp(point.x, -kLimit, kLimit), std::clamp(point.y, -kLimit, kLimit)};
}

} // namespace

YSize ScaleToFit(YSize size, YSize box) {
    if (size.IsEmpty() || box.IsEmpty())
        return size;
    // In integers, so that the side that touches the box is never rounded one short of it.
    const int64_t atFullHeight = int64_t{size.width} * box.height, atFullWidth = int64_t{size.height} * box.width;
    if (atFullHeight <= atFullWidth)
        return {int(atFullHeight / size.height), box.height};
    return {box.width, int(atFullWidth / size.width)};
}

bool ClipLineToRect(const YRect& rect, YPoint& a, YPoint& b) {
    End<int64_t> first = Widen(a), second = Widen(b);
    if (rect.IsEmpty() || !ClipSegment(rect, first, second))
        return false;
    a = {int(first.x), int(first.y)};
    b = {int(second.x), int(second.y)};
    return true;
}

bool ClipLineToRectF(const YRectF& rect, YPointF& a, YPointF& b) {
    End<double> first{a.x, a.y}, second{b.x, b.y};
    const auto finite = [&] { return std::isfinite(first.x + first.y + second.x + second.y); };
    const bool hasArea = rect.left + kCoordinateTolerance < rect.right && rect.top + kCoordinateTolerance < rect.bottom;
    if (!hasArea || !finite() || !ClipSegment(rect, first, second) || !finite())
        return false;
    // Rounding can leave the end of a very long segment far outside.
    const auto inside = [&](End<double> end) {
        return YPointF{std::clamp(end.x, rect.left, rect.right), std::clamp(end.y, rect.top, rect.bottom)};
    };
    a = inside(first);
    b = inside(second);
    return true;
}
