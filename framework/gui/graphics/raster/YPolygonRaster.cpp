#include "gui/graphics/raster/YPolygonRaster.h"

#include <utility>

namespace {

/// An edge that is not horizontal. It is active on every row from its upper to its lower end.
struct YPolygonEdge {
    YPoint upper, lower;
    bool upward; ///< In the order of the vertices.
    int x;       ///< On the current row.

    void MoveToRow(int y) {
        x = int(upper.x + (int64_t{lower.x} - upper.x) * (int64_t{y} - upper.y) / (int64_t{lower.y} - upper.y));
    }
};

/// Sorted by their upper ends, from the top left.
std::vector<YPolygonEdge> ListEdges(std::span<const YPoint> points) {
    const auto limit = [](YPoint point) {
        constexpr int kLimit = 1 << 30; // The product of two differences fits 64 bits.
        return YPoint{std::clamp(point.x, -kLimit, kLimit), std::clamp(point.y, -kLimit, kLimit)};
    };
    std::vector<YPolygonEdge> edges;
    for (size_t i = 0; i < points.size(); ++i) {
        const YPoint from = limit(i > 0 ? points[i - 1] : points.back()), to = limit(points[i]);
        if (to.y < from.y)
            edges.push_back({to, from, true, to.x});
        else if (to.y > from.y)
            edges.push_back({from, to, false, from.x});
    }
    std::ranges::stable_sort(edges, {}, [](const YPolygonEdge& edge) { return std::pair(edge.upper.y, edge.x); });
    return edges;
}

/// An insertion sort: stable, and one pass when no edges have crossed since the last row.
void SortByX(std::vector<YPolygonEdge>& edges) {
    for (size_t i = 1; i < edges.size(); ++i)
        for (size_t j = i; j > 0 && edges[j].x < edges[j - 1].x; --j)
            std::swap(edges[j], edges[j - 1]);
}

/// The edge that closes the span which `edges[open]` opens: the first that runs the other way, or the last of several
/// in a row that do. Two opposite edges that meet in a vertex inside the span do not close it.
size_t FindClosingEdge(std::span<const YPolygonEdge> edges, size_t open) {
    const size_t count = edges.size();
    const bool upward = edges[open].upward;
    size_t close = open + 1;
    while (close + 1 < count) {
        const YPolygonEdge &edge = edges[close], &next = edges[close + 1];
        if (close + 2 < count && edge.x == next.x && edge.upward != next.upward)
            close += 2;
        else if (edge.upward == upward)
            ++close;
        else
            break;
    }
    if (close < count && edges[close].x != edges[close - 1].x)
        while (close + 2 < count && edges[close + 1].upward != upward)
            ++close;
    return std::min(close, count - 1);
}

void FillRow(const YBrush& brush, std::span<const YPolygonEdge> edges, int y) {
    const YRect& clip = brush.GetClipRect();
    int start = clip.left;
    for (size_t open = 0; open < edges.size();) {
        const size_t close = FindClosingEdge(edges, open);
        start = std::max(start, edges[open].x);
        if (start <= clip.right && edges[close].x >= clip.left) {
            const int end = std::clamp(edges[close].x, start, clip.right);
            brush.Fill({start, y, end, y});
            start = end + 1;
        }
        open = close + 1;
    }
}

} // namespace

void YPolygonRaster::Fill(const YBrush& brush, std::span<const YPoint> points) {
    const YRect& clip = brush.GetClipRect();
    const std::vector<YPolygonEdge> edges = ListEdges(points);
    if (edges.empty() || clip.IsEmpty())
        return;

    // Edges that coincide on a row keep their order from the rows before, so the walk starts above the clip rectangle.
    constexpr int kRunUp = 1024;
    std::vector<YPolygonEdge> active;
    auto waiting = edges.begin();
    for (int y = std::max(waiting->upper.y, clip.top - kRunUp); y <= clip.bottom; ++y) {
        for (; waiting != edges.end() && waiting->upper.y <= y; ++waiting)
            active.push_back(*waiting);
        std::erase_if(active, [y](const YPolygonEdge& edge) { return edge.lower.y < y; });
        if (active.empty())
            return;
        for (YPolygonEdge& edge : active)
            edge.MoveToRow(y);
        SortByX(active);
        if (y >= clip.top)
            FillRow(brush, active, y);
    }
}
