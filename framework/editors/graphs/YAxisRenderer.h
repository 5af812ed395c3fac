#pragma once

#include "gui/controls/content/YContent.h"

#include <memory>
#include <vector>

class YDrawer;

/// Which way an axis runs.
enum class YAxisOrientation { Horizontal = 1, Vertical = 2 };

/// One label of an axis: its text at a normalised position (0 is the axis's minimum, 1 its maximum). `Render` fills the
/// outputs, which stay valid until its next call.
struct YAxisLabel {
    YAxisLabel(double position, YContent content) : content(std::move(content)), position(position) {}

    /// The text, or an image; owners may put any content here.
    YContent content;
    /// Where it was built, 0..1.
    double position = 0;
    /// Output: its pixel along the axis.
    double pixel = 0;
    /// Output: its place in the visible part, 0..1 when it is in view.
    double visiblePosition = 0;
    /// Output: its width on a horizontal axis, its height on a vertical one.
    int extent = 0;
    /// Output: where it is drawn. Across the axis it fills the strip.
    YRect rect;
    /// Normalised positions of minor grid lines in the interval after this label.
    std::vector<double> subPositions;
};

/// A grid line that the renderer asks for.
struct YAxisGridLine {
    double pixel = 0;
    double position = 0;
};

/// What `Render` places. It points into the renderer, and is valid until the renderer renders or rebuilds again.
struct YAxisRenderResult {
    /// In ascending pixel order.
    std::vector<YAxisLabel*> labels;
    /// Minor grid lines, when `gridFromLabels`.
    std::vector<YAxisGridLine> grid;
    /// A copy of the renderer's flag: when clear, the graph subdivides the intervals between labels evenly.
    bool gridFromLabels = false;
};

/// How an axis is placed and drawn; pixels are the drawer's.
struct YAxisSettings {
    /// The least room between neighbouring labels.
    int minimalGap = 10;
    /// `Draw` marks each label with a tick.
    bool ticks = true;
    /// The ticks stand at the top of a horizontal axis and at the left of a vertical one.
    bool otherSide = false;
    int tickLength = 2;
};

/// Places the labels of one axis in a strip beside a graph, and says which grid lines the graph gets. It knows nothing
/// of units beyond its label texts. One renderer must not be rendered by two threads at once, nor rebuilt while it
/// renders: the graph editor renders under its data lock, which an owner that rebuilds from another thread takes too.
class YAxisRenderer {
public:
    virtual ~YAxisRenderer() = default;

    /// Places the labels that fit in `strip` for the visible part of the axis (normalised start and end), and fills
    /// `result`. Leaves `result` as it is when there are no labels.
    virtual void Render(YDrawer& drawer, const YRect& strip, YAxisOrientation orientation, YAxisRenderResult& result,
                        const YAxisSettings& settings, double visibleStart, double visibleEnd) = 0;

    /// Draws the whole axis, unzoomed, into `rect` in the style's small font: a tick for each label and the labels
    /// (right-aligned against the ticks on a vertical axis with its ticks at the right).
    void Draw(YDrawer& drawer, const YRect& rect, YAxisOrientation orientation, const YAxisSettings& settings);
};

/// An axis of labels kept in a list. The two end labels always show, flush with the ends of the strip; the others are
/// tried from the top of the range down, and show where they keep the gap to those already shown.
class YAxisRendererList : public YAxisRenderer {
public:
    /// The text in the small font, on one line, without borders.
    static YContent MakeLabelContent(const YString& text);

    /// Appends a label; owners add them in ascending order.
    YAxisLabel& AddLabel(double position, YContent content);
    YAxisLabel& AddLabel(double position, const YString& text) { return AddLabel(position, MakeLabelContent(text)); }
    void DeleteLabels() { labels_.clear(); }
    const std::vector<std::unique_ptr<YAxisLabel>>& GetLabels() const { return labels_; }

    /// When set, labels that do not fit still draw their grid lines, and sub-positions become grid lines.
    bool GetGridFromLabels() const { return gridFromLabels_; }
    void SetGridFromLabels(bool on) { gridFromLabels_ = on; }

    void Render(YDrawer& drawer, const YRect& strip, YAxisOrientation orientation, YAxisRenderResult& result,
                const YAxisSettings& settings, double visibleStart, double visibleEnd) override;

private:
    std::vector<std::unique_ptr<YAxisLabel>> labels_;
    bool gridFromLabels_ = false;
    /// Kept between renders, so that a paint allocates nothing once it has run.
    std::vector<double> hidden_;
};

/// Every step from minimum to maximum as "N%".
class YAxisRendererPercents : public YAxisRendererList {
public:
    YAxisRendererPercents(int minimum, int maximum, int step) { BuildLabels(minimum, maximum, step); }
    /// Replaces the labels. A step below 1 counts as 1; a minimum above the maximum builds none.
    void BuildLabels(int minimum, int maximum, int step);
};

/// Every step from minimum to maximum as a bare integer.
class YAxisRendererIntegers : public YAxisRendererList {
public:
    YAxisRendererIntegers(int minimum, int maximum, int step) { BuildLabels(minimum, maximum, step); }
    /// Replaces the labels. A step below 1 counts as 1; a minimum above the maximum builds none.
    void BuildLabels(int minimum, int maximum, int step);
};

/// A decibel axis from minimum to maximum (in dB, linear in dB), every step, with 0 dB on the step grid.
class YAxisRendererVolumedBValues : public YAxisRendererList {
public:
    YAxisRendererVolumedBValues(double minimum, double maximum, int step, bool withUnit = true) {
        BuildLabels(minimum, maximum, step, withUnit);
    }
    /// Replaces the labels: "N dB", or bare numbers without the unit. A step below 1 counts as 1.
    void BuildLabels(double minimum, double maximum, int step, bool withUnit = true);
};

/// A level axis on the square root of the amplitude: "silence" at 0, then every 6 dB from -120 dB up to the maximum.
/// Crowded labels still draw their grid lines.
class YAxisRendererVolumedB : public YAxisRendererList {
public:
    explicit YAxisRendererVolumedB(int maximum = 0);
};

/// dB labels on a linear amplitude axis from 0 to `maximum` (a linear level, 1 for 0 dB): 0 dB, -1, -2, -3, -6, -9,
/// -12, -18, -24 dB and so on down to what still has room, with "silence" at 0. Crowded labels still draw their grid
/// lines.
class YAxisRendererVolumedBLinear : public YAxisRendererList {
public:
    explicit YAxisRendererVolumedBLinear(double maximum = 1) { BuildLabels(maximum); }
    /// Replaces the labels. A maximum of 0 or less builds none.
    void BuildLabels(double maximum);
};

/// A frequency axis on a logarithmic scale, between the common logarithms of its ends: 20, 50, 100 … 20k Hz, with
/// minor lines at the round frequencies between them (30 and 40 Hz, 60 to 90 Hz, and so on per decade).
class YAxisRendererFrequencyLog : public YAxisRendererList {
public:
    YAxisRendererFrequencyLog(double logMinimum, double logMaximum);
};
