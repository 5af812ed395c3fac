#pragma once

#include "editors/graphs/YAxisRenderer.h"
#include "editors/graphs/YGraph.h"

#include <array>
#include <functional>
#include <vector>

class YSynchronizer;
class YZoomer;

/// The axes that carry labels: the bottom one, the left one and the right one, which shares the left one's view.
enum class YGraphAxis { X, Y, Right };

enum class YGraphEditorOption : uint16_t {
    /// Zoomer X is shown, and the view may zoom along X.
    ZoomX = 1,
    ZoomY = 2,
    BottomLabels = 4,
    LeftLabels = 8,
    AxisLines = 16,
    /// The value under the mouse is shown beside it.
    CursorReadout = 32,
    RightLabels = 64,
};
Y_DECLARE_FLAGS(YGraphEditorOption);

/// The control under every curve, bar and picture display: it holds a list of `YGraph` layers that it does not own,
/// gives them one coordinate frame, draws a grid and axis labels, and lets the user zoom and scroll with two zoomers,
/// the wheel, the digit keys and Alt-drags.
///
/// Coordinates: each axis of the data runs over 0..1 ("normalised"); the zoomers choose the visible part of that square
/// (`GetVisibleX`, `GetVisibleY`), which fills the graph area (`GetGraphArea`, editor pixels, inclusive). The owner
/// says which real values the ends of each axis stand for (`rangeX`, `rangeY`, `rangeRight`), for the labels and the
/// cursor read-out, and may hand it axis renderers, which place labels and grid lines; without one an axis gets
/// evenly spaced labels from its formatter.
///
/// GUI thread only. Other threads repaint through `GetInvalidator` or an overlay painter's invalidator.
class YGraphEditor : public YControl {
    friend class YGraph;

public:
    using Option = YGraphEditorOption;
    /// The text of a real value on an axis.
    using ValueFormatter = std::function<YString(const YGraphEditor& editor, double value)>;
    /// The text of a real point, for the cursor read-out.
    using PointFormatter = std::function<YString(const YGraphEditor& editor, YPointF point)>;
    /// The real values at the ends of an axis.
    struct Range {
        double minimum = 0, maximum = 1;
        double Span() const { return maximum - minimum; }
        friend bool operator==(const Range&, const Range&) = default;
    };
    /// A part of the normalised square, 0..1.
    struct View {
        double start = 0, end = 1;
        double Width() const { return end - start; }
        friend bool operator==(const View&, const View&) = default;
    };
    /// Room between the client rectangle's edges and the graph area, in pixels.
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
        friend bool operator==(const Margins&, const Margins&) = default;
    };

    /// With zoom on both axes, bottom and left labels and axis lines; the XML element is "grapheditor".
    explicit YGraphEditor(YControl* parent, const YString& id = {});
    ~YGraphEditor() override;

    /// Real values at the ends of the axes; set them before the first paint.
    Range rangeX, rangeY, rangeRight;
    /// The distance between default labels, in unscaled units; `labelSpacingX` is also the graph's least width.
    int labelSpacingX = 60, labelSpacingY = 30;
    /// Grid steps in each interval between labels.
    int subdivisionsX = 4, subdivisionsY = 4;

    // Graphs.

    /// Appends a graph, which should outlive the editor's window: the window stores the graphs' state when it closes,
    /// so keep it there with `KeepAlive`, or longer. A graph destroyed earlier leaves the editor. With `takeRanges`,
    /// the first graph's ranges become `rangeX` and `rangeY`. An overlay graph gets its painter here.
    void AddGraph(YGraph& graph, bool takeRanges = false);
    /// In the order they were added; the first is painted on top and gets the mouse first.
    const std::vector<YGraph*>& GetGraphs() const { return graphs_; }

    // Options.

    /// The options now on.
    YFlags<Option> GetOptions() const { return options_; }
    /// Whether that option is on.
    bool HasOption(Option option) const { return options_.Has(option); }
    /// Shows or hides the zoomers and labels at once.
    void SetOption(Option option, bool on);

    // Labels.

    /// Null goes back to `FormatPercentValue`.
    void SetFormatter(YGraphAxis axis, ValueFormatter formatter);
    /// Null goes back to `FormatPointDefault`.
    void SetPointFormatter(PointFormatter formatter);
    /// The text of a real value of the bottom axis, through its formatter.
    YString FormatX(double value) const { return formatters_[0](*this, value); }
    /// The same for the left axis.
    YString FormatY(double value) const { return formatters_[1](*this, value); }
    /// The same for the right axis.
    YString FormatRight(double value) const { return formatters_[2](*this, value); }
    /// The text of a real point, through the point formatter.
    YString FormatPoint(YPointF point) const { return pointFormatter_(*this, point); }

    /// 0.5 is "50.0%"; below 0.01 two decimals: "0.50%".
    static YString FormatPercentValue(const YGraphEditor& editor, double value);
    /// "+3.00 dB".
    static YString FormatDecibelValue(const YGraphEditor& editor, double value);
    /// The value is a common logarithm of hertz: 3 is "1000 Hz".
    static YString FormatLogFrequencyValue(const YGraphEditor& editor, double value);
    /// The X text, a line feed, the Y text.
    static YString FormatPointDefault(const YGraphEditor& editor, YPointF point);

    /// Not owned; null for the default labels. An override, when set, is used in place of the plain renderer.
    void SetAxisRenderer(YGraphAxis axis, YAxisRenderer* renderer);
    /// For a graph that shows other units for a while; null goes back to the plain renderer.
    void SetAxisRendererOverride(YGraphAxis axis, YAxisRenderer* renderer);
    /// The override if set, else the plain one; may be null.
    YAxisRenderer* GetAxisRenderer(YGraphAxis axis) const;
    /// Held while the axis renderers are used in a paint, so that another thread may rebuild their labels under it.
    void SetDataLock(YSynchronizer* lock) { dataLock_ = lock; }

    // Geometry, in the editor's pixels.

    /// Where the graphs draw; empty when the control is smaller than its margins.
    const YRect& GetGraphArea() const { return graphArea_; }
    /// The graph area grown by one pixel.
    YRect GetFrameRect() const { return graphArea_.Inset(-1, -1); }
    /// What an overlay painter covers.
    const YRect& GetOverlayArea() const { return overlayArea_; }
    /// Scaled: 41 for a label column, or more when its labels are wider; 17 for the bottom labels; else 5.
    Margins GetMargins() const;

    // The view.

    /// The visible part of the bottom axis, normalised.
    const View& GetVisibleX() const { return visibleX_; }
    /// The visible part of the left axis, normalised; it counts upwards.
    const View& GetVisibleY() const { return visibleY_; }
    /// Sets the zoomers to show that part of an axis (Y counts upwards), then updates the graphs.
    void SetVisible(YAxis axis, View view);
    /// "ZoomerX", along the bottom.
    YZoomer& GetZoomerX() const { return *zoomers_.x; }
    /// "ZoomerY", down the right; its position counts from the top.
    YZoomer& GetZoomerY() const { return *zoomers_.y; }
    /// Zooms in by the zoomers' factor about a pixel of the editor, on each axis that may zoom.
    void ZoomInAt(YPoint pixel);
    /// Zooms out the same way.
    void ZoomOutAt(YPoint pixel);
    /// Reads the zoomers into the view, lays out again and updates every graph; the zoomers' change events call it.
    void OnZoomChange();

    // Transforms. "Normalised" is 0..1 over the whole range of an axis; pixels are the editor's.

    /// The normalised X under a pixel column.
    double PixelToX(double x) const;
    /// The normalised Y under a pixel row.
    double PixelToY(double y) const;
    /// The pixel column of a normalised X, not rounded.
    double ToPixelX(double normalised) const;
    /// The pixel row of a normalised Y, not rounded.
    double ToPixelY(double normalised) const;
    /// The real value of a normalised X, by `rangeX`.
    double ToRealX(double normalised) const { return rangeX.minimum + normalised * rangeX.Span(); }
    /// The real value of a normalised Y, by `rangeY`.
    double ToRealY(double normalised) const { return rangeY.minimum + normalised * rangeY.Span(); }
    /// The normalised X of a real value.
    double FromRealX(double real) const { return (real - rangeX.minimum) / rangeX.Span(); }
    /// The normalised Y of a real value.
    double FromRealY(double real) const { return (real - rangeY.minimum) / rangeY.Span(); }

    /// The grid line nearest to a normalised value, among those of the last paint and the ends 0 and 1; the value
    /// itself when the last paint drew no renderer's grid on that axis. The upper one wins a tie.
    double SnapToGridX(double normalised) const { return SnapToGrid(grids_.x, normalised); }
    /// The same for Y.
    double SnapToGridY(double normalised) const { return SnapToGrid(grids_.y, normalised); }
    /// The normalised positions of the grid lines of the last paint; empty with the default labels.
    const std::vector<double>& GetGridValues(YAxis axis) const { return grids_[axis].values; }

    /// Where the last paint drew the texts of the axis labels.
    const std::vector<YRect>& GetLabelRects() const { return labelRects_; }

    // For graphs while they draw.

    /// Shown at the mouse in place of the cursor read-out, for this paint only.
    void SetHoverText(const YString& text, YColor color = {});
    /// A framed text beside the mouse. A colour with alpha 0 is the complement of the shape colour.
    void DrawMouseLabel(YDrawer& drawer, const YString& text, YColor color) const;
    /// Repaints the editor from any thread.
    YControlInvalidator& GetInvalidator() { return invalidator_; }

    // YControl.

    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {true, true}; }
    void AdaptSize() override;
    void Initialize() override;
    void Invalidate() override;
    void PaintContent(YDrawer& drawer) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override;
    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;
    void CancelMouseCapture() override;
    /// The read-out goes with the pointer.
    void MouseLeave() override;

private:
    enum class Drag { None, Rectangle, Scroll };
    struct GridValues {
        std::vector<double> values;
        /// Sorted, with 0 and 1, since the last paint.
        mutable bool prepared = false;
    };
    struct AxisStrip;

    /// Places the graph area; the graphs are told when it or the view changed, or always with `attach`.
    void Arrange(bool attach);
    /// Takes a graph that is being destroyed out of the list, with its overlay painter.
    void ForgetGraph(YGraph& graph);
    /// The widest text that the labels of a side column may show: the renderer's, and the formatter's at the ends.
    int MeasureWidestLabel(YGraphAxis axis) const;
    bool HandleViewGesture(const YSystemEvent& event, YPoint point);
    bool HandleOwnEvent(const YSystemEvent& event, YPoint point);
    static double SnapToGrid(const GridValues& grid, double normalised);

    void PaintAxisLines(YDrawer& drawer, YColor color) const;
    void PaintRendererAxis(YDrawer& drawer, const AxisStrip& strip, YAxisRenderer& renderer);
    void PaintDefaultAxis(YDrawer& drawer, const AxisStrip& strip);
    void PaintGraphs(YDrawer& drawer);
    /// Draws a one-line label and remembers where its text went.
    void PaintLabel(YDrawer& drawer, const YFont& font, const YRect& rect, const YString& text, YTextFlags flags,
                    YColor color);
    void PaintMouseLabel(YDrawer& drawer);

    std::vector<YGraph*> graphs_;
    YRect graphArea_{0, 0, -1, -1}, overlayArea_{0, 0, -1, -1};
    YFlags<Option> options_{Option::ZoomX, Option::ZoomY, Option::BottomLabels, Option::LeftLabels, Option::AxisLines};
    std::array<ValueFormatter, 3> formatters_;
    PointFormatter pointFormatter_;
    std::array<YAxisRenderer*, 3> renderers_{}, overrides_{};
    YSynchronizer* dataLock_ = nullptr;
    View visibleX_, visibleY_;
    /// The view that the graphs were last told of.
    YPerAxis<View> attached_;
    YPerAxis<YZoomer*> zoomers_{};
    YPerAxis<GridValues> grids_;
    YAxisRenderResult renderResult_;
    Drag drag_ = Drag::None;
    YPointF dragStart_, dragEnd_;
    std::vector<YRect> labelRects_;
    YString hoverText_;
    YColor hoverColor_;
    YControlInvalidator invalidator_;
};
