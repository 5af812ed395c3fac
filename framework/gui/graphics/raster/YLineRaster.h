#pragma once

#include "gui/graphics/YGeometry.h"

#include <cmath>
#include <cstdlib>

/// Anti-aliased lines, one pixel wide. Both call `plot(x, y, coverage)`, which must itself keep to the clip rectangle:
/// the soft edge of a line may lie one pixel outside it.
namespace YLineRaster {

/// Bresenham's midpoint walk. The pixel that it picks shares its coverage with the neighbour on the true line's side.
template <class Plot>
void Trace(const YRect& clip, YPoint from, YPoint to, Plot plot) {
    if (!ClipLineToRect(clip, from, to))
        return;
    const YPoint delta = to - from;
    const YPoint stepX{delta.x < 0 ? -1 : 1, 0}, stepY{0, delta.y < 0 ? -1 : 1};
    const bool shallow = std::abs(delta.y) < std::abs(delta.x);
    const YPoint along = shallow ? stepX : stepY, across = shallow ? stepY : stepX;
    const int length = std::abs(shallow ? delta.x : delta.y), rise = std::abs(shallow ? delta.y : delta.x);

    YPoint point = from;
    int drift = 0; // The true line's distance from `point`, in pixels times `length`.
    for (int i = 0; i < length; ++i) {
        const int share = 256 * drift / length;
        plot(point.x, point.y, 255 - std::abs(share));
        if (share != 0) {
            const YPoint side = share > 0 ? point + across : point - across;
            plot(side.x, side.y, std::abs(share));
        }
        drift += rise;
        if (2 * drift >= length) {
            drift -= length;
            point += across;
        }
        point += along;
    }
    plot(to.x, to.y, 255);
}

/// Spreads one sample over the four pixels around it.
template <class Plot>
void Splat(YPointF sample, Plot& plot) {
    const int x = int(sample.x), y = int(sample.y);
    const int right = int(255 * (sample.x - x)), down = int(255 * (sample.y - y));
    const auto touch = [&](int dx, int dy, int weight) {
        if (weight >> 8 > 0)
            plot(x + dx, y + dy, weight >> 8);
    };
    touch(1, 1, down * (right + 1));
    touch(1, 0, (255 - down) * (right + 1));
    touch(0, 1, down * (256 - right));
    touch(0, 0, (255 - down) * (256 - right));
}

/// Samples the line once for each pixel of its length, from its left end, or from its top when it is all but upright.
template <class Plot>
void TraceF(const YRect& clip, YPointF from, YPointF to, Plot plot) {
    if (!ClipLineToRectF({double(clip.left), double(clip.top), double(clip.right), double(clip.bottom)}, from, to))
        return;
    constexpr double kUpright = 0.001;
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::sqrt(dx * dx + dy * dy);
    YPointF step = length > 0 ? YPointF{dx / length, dy / length} : YPointF{1, 0};
    const bool upright = std::abs(step.x) < kUpright;
    if (upright ? to.y < from.y : step.x < 0) {
        std::swap(from, to);
        step = {-step.x, -step.y};
    }
    for (YPointF at = from; upright ? at.y <= to.y : at.x <= to.x; at = {at.x + step.x, at.y + step.y})
        Splat(at, plot);
}

} // namespace YLineRaster
