#pragma once

#include "editors/graphs/YGraph.h"

#include <functional>
#include <vector>

/// A curve y = f(x) over the editor's real ranges, sampled at every pixel column, with the area under it lightly
/// filled. The function is called while the editor paints, on the GUI thread: it reads a copy that its owner keeps,
/// never the audio's state under a lock.
class YFunctionGraph : public YGraph {
public:
    using Function = std::function<double(double x)>;

    explicit YFunctionGraph(Function function = {}) : function_(std::move(function)) {}

    bool drawLine = true, drawFill = true;
    /// The fill's alpha, as a part of 256 of the line's.
    int fillFactor = 100;
    /// The curve is clamped into the editor's Y range.
    bool clampToRange = true;

    void SetFunction(Function function) { function_ = std::move(function); }
    /// The value that the curve shows at a real x.
    double Evaluate(const YGraphEditor& editor, double x) const;

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;

private:
    Function function_;
    /// Kept between paints, so that a paint allocates nothing once it has run.
    std::vector<YPointF> line_;
    std::vector<YPoint> fill_;
};

/// Vertical lines across the editor at real x positions, such as a level that moves, drawn at about 39% of the graph's
/// colour. Positions outside the visible part draw nothing.
class YVerticalLinesGraph : public YGraph {
public:
    /// At most this many lines.
    static constexpr int kMaxLines = 8;

    /// Rounds each line to a whole pixel; otherwise it is anti-aliased at its exact place.
    bool snapToPixels = false;

    /// The owner sets these on the GUI thread, then repaints.
    void SetPositions(std::span<const double> positions);
    std::span<const double> GetPositions() const { return {positions_.data(), size_t(count_)}; }

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;

private:
    std::array<double, kMaxLines> positions_{};
    int count_ = 0;
};
