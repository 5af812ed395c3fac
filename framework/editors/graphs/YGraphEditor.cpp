/*
 * Shows graphs that others own over a zoomable area with labelled axes and a grid. The two zoomers
 * hold the view; a change to them ends in `OnZoomChange`, which derives the vertical view, and
 * then in `Arrange`, which recomputes the areas and attaches the graphs again. A paint goes
 * through the axes first, noting label boxes and grid positions, then the graphs, then the label
 * at the mouse. Input passes in a fixed order: view gestures, the graphs, the editor's own wheel
 * and keys, and last the base class.
 */
#include "editors/graphs/YGraphEditor.h"

#include "base/text/YFormatter.h"
#include "base/text/YStringList.h"
#include "base/threads/YLock.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/layouts/YLayoutCorner.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YFont.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/scrolling/YScrollBar.h"
#include "gui/toolkit/scrolling/YZoomer.h"
#include "values/YReadOuts.h"

#include <algorithm>
#include <cmath>

namespace {

/// Below this visible width an axis leaves its renderer for the default labels.
constexpr double kRendererMinimalWidth = 0.1;
// The narrowest view, as a share of the whole range. `ToPixelX` and `ToPixelY` divide by the width
// of the view, so it must stay above zero.
constexpr double kZoomerMinimalWidth = 1e-8;
// So small that in practice only a rectangle without width or height falls below it, as after a
// click without a move.
constexpr double kDragMinimalSide = 1e-50;
/// The digit keys zoom to this power of the whole range: '1' shows all of it, '0' about 7.5%.
constexpr double kDigitZoomBase = 0.75;

// Unscaled sizes.
constexpr int kLabelColumn = 41, kLabelRow = 17, kNoLabels = 5;
// The first is the smallest gap handed to axis renderers; the default labels keep half of it. The
// last two size the boxes in which default labels are centred.
constexpr int kLabelGap = 10, kLabelColumnGap = 4, kDefaultLabelHalfWidth = 60, kDefaultLabelHeight = 20;
// The padding is the sum of both sides, and the extra is what `AdaptSize` adds to the minimum size
// in each direction.
constexpr int kMouseLabelDistance = 20, kMouseLabelPadding = 4, kMinimalGraphHeight = 30, kPreferredExtra = 96;

// Opacities of the shape colour.
constexpr int kAxisOpacity = 150, kMajorGridOpacity = 120, kMinorGridOpacity = 50;

// Weighted brightness in 16-bit fixed point. The weights add up to 65535, so 255 in all three
// channels gives 254 and the result stays within a byte.
int Luminance(YColor color) {
    return (19595 * color.Red() + 38469 * color.Green() + 7471 * color.Blue()) >> 16;
}

/// The room that a text of several lines takes.
YSize MeasureText(const YFont& font, const YString& text) {
    // Width grows to the widest line, while height adds up one line height for each.
    YSize size;
    for (const YString& line : text.Split(u'\n')) {
        size.width = std::max(size.width, font.GetTextWidth(line));
        size.height += font.GetLineHeight();
    }
    return size;
}

/// Spans along one axis that labels already take, so that the default labels never overlap.
class YLabelSpans {
public:
    // Two labels need more than `gap` free steps between their ends: with a gap of 5 and a span of
    // 0 to 29, the next label fits from 35 on.
    explicit YLabelSpans(int gap) : gap_(gap) {}
    bool Fits(int low, int high) const {
        return std::ranges::none_of(spans_,
                                    [&](auto span) { return low <= span.second + gap_ && high >= span.first - gap_; });
    }
    // Takes the span without a test; callers ask `Fits` first, except for the first label of an
    // axis, which has priority.
    void Add(int low, int high) { spans_.emplace_back(low, high); }

private:
    int gap_;
    std::vector<std::pair<int, int>> spans_;
};

} // namespace

/// One axis as a paint sees it.
struct YGraphEditor::AxisStrip {
    YGraphAxis axis;
    YAxisOrientation orientation;
    /// Where its labels go.
    YRect rect;
    // For X and Y this takes in the graph area as well as the labels, because a renderer's grid
    // lines are drawn under the same clip.
    YRect clip;
    // The visible part of the normalised axis, 0 to 1 being all of it.
    View view;
    // Real values at normalised 0 and 1. Unlike `view` it does not change with the zoom; default
    // labels combine both.
    Range range;
    bool labels;
    /// Its labels' alignment across the axis: right for the left labels, left for the right ones.
    YTextFlags alignment;
    // Off for the right axis. It shares the vertical view with the left one, whose strip already
    // draws the horizontal lines.
    bool grid;
};

YGraphEditor::YGraphEditor(YControl* parent, const YString& id) : YControl(parent, id), invalidator_(this) {
    SetControlType(YControlType::Control);
    // No slot may stay empty, since labels call the formatters without a test. `SetFormatter`
    // keeps this rule by putting the default back.
    for (auto& formatter : formatters_)
        formatter = FormatPercentValue;
    pointFormatter_ = FormatPointDefault;

    auto& corner = AddLayout<YLayoutCorner>();
    zoomers_.x = &Create<YZoomer>("ZoomerX", YAxis::X, 0, 1, YZoomerButton::All, kZoomerMinimalWidth);
    zoomers_.y = &Create<YZoomer>("ZoomerY", YAxis::Y, 0, 1, YZoomerButton::All, kZoomerMinimalWidth);
    for (YZoomer* zoomer : {zoomers_.x, zoomers_.y})
        zoomer->changeEvent.Add(this, &YGraphEditor::OnZoomChange);
    // Only the horizontal zoomer can write straight into the view, because it counts in the same
    // direction as its axis. The vertical view is mirrored and has to be computed in
    // `OnZoomChange`.
    zoomers_.x->BindView(&visibleX_.start, &visibleX_.end);
    corner.Place(*zoomers_.x, YLayoutCorner::Target::Bottom);
    corner.Place(*zoomers_.y, YLayoutCorner::Target::Right);
}

YGraphEditor::~YGraphEditor() {
    // The zoomers write into our members until they go.
    zoomers_.x->BindView(nullptr, nullptr);
    // The overlay painters go with the children.
    for (YGraph* graph : graphs_) {
        // Without this the graph would keep a pointer to a destroyed editor and call it when the
        // graph itself goes.
        std::erase(graph->editors_, this);
        graph->overlayPainter_ = nullptr;
    }
    graphs_.clear();
}

// Removes the graph from both lists, so neither side can reach the other afterwards. The painter
// pointer is cleared before the painter is deleted, so that nothing met during the deletion finds
// it still set. `std::erase` drops every entry of the graph, should it have been added twice.
void YGraphEditor::ForgetGraph(YGraph& graph) {
    std::erase(graphs_, &graph);
    std::erase(graph.editors_, this);
    if (YGraph::YOverlayPainter* painter = std::exchange(graph.overlayPainter_, nullptr))
        DeleteChild(*painter);
    // Only a repaint: the owner may be half destroyed, its axis renderers with it.
    YControl::Invalidate();
}

void YGraphEditor::AddGraph(YGraph& graph, bool takeRanges) {
    graphs_.push_back(&graph);
    graph.editors_.push_back(this);
    // The graph is already in the list, so a size of 1 means that it is the first. Later graphs
    // are shown on the axes as they stand, whatever `takeRanges` says.
    if (takeRanges && graphs_.size() == 1)
        graph.GetRanges(rangeX.minimum, rangeX.maximum, rangeY.minimum, rangeY.maximum);
    if (graph.flags.Has(YGraphFlag::Overlay) && !graph.overlayPainter_) {
        auto& painter = Create<YGraph::YOverlayPainter>(&graph, this);
        // The area comes from the last `Arrange`; the next one that finds a change moves the
        // painter along.
        painter.SetPosition(overlayArea_.TopLeft());
        painter.SetCurrentSize(overlayArea_.Size());
        graph.overlayPainter_ = &painter;
    }
    // Called here explicitly, because `Arrange(false)` skips the graphs while the geometry and the
    // view are unchanged, and a new graph would then never learn them.
    graph.Attach(*this);
    UpdateLayout();
}

// Setting an option to the value it has costs no layout. A real change needs one, since the label
// options alter the margins and the zoom options show or hide the zoomers.
void YGraphEditor::SetOption(Option option, bool on) {
    if (options_.Has(option) == on)
        return;
    options_.Set(option, on);
    zoomers_.x->SetVisible(options_.Has(Option::ZoomX));
    zoomers_.y->SetVisible(options_.Has(Option::ZoomY));
    UpdateLayout();
}

// An empty formatter restores the percent format instead of leaving a slot that cannot be called.
void YGraphEditor::SetFormatter(YGraphAxis axis, ValueFormatter formatter) {
    formatters_[size_t(axis)] = formatter ? std::move(formatter) : ValueFormatter(FormatPercentValue);
}

void YGraphEditor::SetPointFormatter(PointFormatter formatter) {
    pointFormatter_ = formatter ? std::move(formatter) : PointFormatter(FormatPointDefault);
}

YString YGraphEditor::FormatPercentValue(const YGraphEditor&, double value) {
    // Values are fractions, so 0.25 is written as 25 percent. The test uses the magnitude, which
    // gives -0.005 the same format as 0.005.
    return std::abs(value) < 0.01 ? Format("{0.2}%", value * 100) : Format("{0.1}%", value * 100);
}

YString YGraphEditor::FormatDecibelValue(const YGraphEditor&, double value) {
    return Format("{+0.2} dB", value);
}

YString YGraphEditor::FormatLogFrequencyValue(const YGraphEditor&, double value) {
    // The axis value is a base-10 logarithm: 3 stands for a frequency of 1000.
    return FormatFrequencyFromLog10(value);
}

YString YGraphEditor::FormatPointDefault(const YGraphEditor& editor, YPointF point) {
    // The line break matters to `MeasureText`, which splits there to size the box.
    return editor.FormatX(point.x) + u"\n" + editor.FormatY(point.y);
}

// Keeps the bare pointer and never deletes it, so a renderer must outlive its use here or be
// replaced by null first. `Invalidate` arranges again, because the labels of a list renderer can
// widen the margin.
void YGraphEditor::SetAxisRenderer(YGraphAxis axis, YAxisRenderer* renderer) {
    renderers_[size_t(axis)] = renderer;
    Invalidate();
}

// Wins over the ordinary renderer for as long as it is set. Null brings the ordinary one back,
// whose pointer was kept all along.
void YGraphEditor::SetAxisRendererOverride(YGraphAxis axis, YAxisRenderer* renderer) {
    overrides_[size_t(axis)] = renderer;
    Invalidate();
}

YAxisRenderer* YGraphEditor::GetAxisRenderer(YGraphAxis axis) const {
    YAxisRenderer* override = overrides_[size_t(axis)];
    return override ? override : renderers_[size_t(axis)];
}

// Label columns grow with their text but do not shrink below the standard width. Unscaled, a
// widest label of 50 pixels gives max(41, 50 + 4) = 54, one of 20 gives 41, and a side without
// labels gets 5.
YGraphEditor::Margins YGraphEditor::GetMargins() const {
    const auto column = [&](Option option, YGraphAxis axis) {
        if (!HasOption(option))
            return ScaleX(kNoLabels);
        return std::max(ScaleX(kLabelColumn), MeasureWidestLabel(axis) + ScaleX(kLabelColumnGap));
    };
    return {.left = column(Option::LeftLabels, YGraphAxis::Y),
            .top = ScaleY(kNoLabels),
            .right = column(Option::RightLabels, YGraphAxis::Right),
            .bottom = ScaleY(HasOption(Option::BottomLabels) ? kLabelRow : kNoLabels)};
}

// Samples the two ends and the middle of the whole range, not of the visible part, so that the
// margin does not jump while the user zooms. Without a style there is no font to measure with, and
// the 0 leaves the column at its standard width.
int YGraphEditor::MeasureWidestLabel(YGraphAxis axis) const {
    const YStyle* style = FindStyle();
    if (!style)
        return 0;
    const YFont& font = style->GetFont(YStdFont::Small);
    const Range& range = axis == YGraphAxis::Right ? rangeRight : rangeY;
    const ValueFormatter& format = formatters_[size_t(axis)];
    int widest = 0;
    for (double value : {range.minimum, range.maximum, range.minimum + range.Span() / 2})
        widest = std::max(widest, font.GetTextWidth(format(*this, value)));
    // Only a list renderer knows its labels in advance; any other kind counts just through the
    // formatted samples above.
    if (const auto* list = dynamic_cast<const YAxisRendererList*>(GetAxisRenderer(axis)))
        for (const auto& label : list->GetLabels())
            if (label->content->text)
                widest = std::max(widest, font.GetTextWidth(*label->content->text));
    return widest;
}

// The view.

void YGraphEditor::SetVisible(YAxis axis, View view) {
    YZoomer& zoomer = *zoomers_[axis];
    // An empty or reversed view is widened to the minimum here, before it reaches the zoomer.
    const double width = std::max(view.Width(), kZoomerMinimalWidth);
    // The vertical zoomer counts from the top, so a view of 0.2 to 0.5 becomes position 0.5 with
    // width 0.3, which `OnZoomChange` turns back into 0.2 to 0.5.
    zoomer.SetAll(0, 1, axis == YAxis::X ? view.start : 1 - view.end, width);
    OnZoomChange();
}

void YGraphEditor::ZoomInAt(YPoint pixel) {
    if (HasOption(Option::ZoomX))
        zoomers_.x->ZoomInAt(PixelToX(pixel.x));
    // Mirrored for the vertical zoomer: a mouse at normalised 0.9, near the top, is 0.1 for it.
    if (HasOption(Option::ZoomY))
        zoomers_.y->ZoomInAt(1 - PixelToY(pixel.y));
    OnZoomChange();
}

void YGraphEditor::ZoomOutAt(YPoint pixel) {
    if (HasOption(Option::ZoomX))
        zoomers_.x->ZoomOutAt(PixelToX(pixel.x));
    if (HasOption(Option::ZoomY))
        zoomers_.y->ZoomOutAt(1 - PixelToY(pixel.y));
    OnZoomChange();
}

// The common end of view changes. The horizontal view is already up to date through the binding,
// so only the vertical one is derived here.
void YGraphEditor::OnZoomChange() {
    // Zoomer Y counts from the top.
    const YZoomer& zoomer = *zoomers_.y;
    // Position 0.1 with a page of 0.3 gives a view of 0.6 to 0.9.
    visibleY_ = {1 - zoomer.GetScrollPosition() - zoomer.GetPageSize(), 1 - zoomer.GetScrollPosition()};
    // Forced, so that graphs are told even if neither the areas nor the view differ from the last
    // time.
    Arrange(true);
    // The base version, since the editor's own `Invalidate` would go through `Arrange` a second
    // time.
    YControl::Invalidate();
}

// Transforms.

double YGraphEditor::PixelToX(double x) const {
    const int width = graphArea_.right - graphArea_.left;
    // With the area from 40 to 240 and a view of 0.5 to 1, pixel 90 gives 0.5 + 0.5 * 50 / 200 =
    // 0.625. Pixels outside the area are not clamped and give values outside the view. A zero
    // width is replaced by 1 to avoid the division by zero.
    return visibleX_.start + visibleX_.Width() * (x - graphArea_.left) / (width != 0 ? width : 1);
}

double YGraphEditor::PixelToY(double y) const {
    const int height = graphArea_.bottom - graphArea_.top;
    // Pixels grow downwards and values upwards, so the distance is taken from the bottom edge.
    return visibleY_.start + visibleY_.Width() * (graphArea_.bottom - y) / (height != 0 ? height : 1);
}

double YGraphEditor::ToPixelX(double normalised) const {
    // The inverse of `PixelToX`: in the same example 0.625 gives 40 + 0.125 * 200 / 0.5 = 90. The
    // result keeps its fraction, so callers choose how to round.
    return graphArea_.left + (normalised - visibleX_.start) * (graphArea_.right - graphArea_.left) / visibleX_.Width();
}

double YGraphEditor::ToPixelY(double normalised) const {
    return graphArea_.bottom -
           (normalised - visibleY_.start) * (graphArea_.bottom - graphArea_.top) / visibleY_.Width();
}

// Snaps to the nearest line recorded by the last paint. Just `PaintRendererAxis` records lines;
// with default labels the list is empty and the value comes back unchanged.
double YGraphEditor::SnapToGrid(const GridValues& grid, double normalised) {
    if (grid.values.empty())
        return normalised;
    // Sorting waits until somebody snaps, so a paint pays nothing for it. The grid is a cache, and
    // therefore changes behind the const reference.
    auto& values = const_cast<std::vector<double>&>(grid.values);
    if (!grid.prepared) {
        // The ends of the whole range are targets too, although the paint skips lines on the edges
        // of the area.
        values.push_back(0);
        values.push_back(1);
        std::ranges::sort(values);
        grid.prepared = true;
    }
    const auto above = std::ranges::lower_bound(values, normalised);
    if (above == values.begin())
        return values.front();
    if (above == values.end())
        return values.back();
    const double upper = *above, lower = *(above - 1);
    // A value halfway goes up: between 0.25 and 0.5, 0.375 becomes 0.5 while 0.3 becomes 0.25.
    return upper - normalised <= normalised - lower ? upper : lower;
}

// Layout.

YSize YGraphEditor::GetContentSize() const {
    // Beside the margins there must be room for one label spacing across and a small graph below
    // it.
    const Margins margins = GetMargins();
    return {ScaleX(labelSpacingX) + margins.left + margins.right,
            ScaleY(kMinimalGraphHeight) + margins.top + margins.bottom};
}

void YGraphEditor::AdaptSize() {
    YControl::AdaptSize();
    // Starts from the minimum plus some extra, so that a freshly adapted editor is not squeezed to
    // its smallest size; a larger current size is kept.
    SetCurrentSize(
        Larger(GetSize(), {minimumSize.width + ScaleX(kPreferredExtra), minimumSize.height + ScaleY(kPreferredExtra)}));
}

void YGraphEditor::Initialize() {
    YControl::Initialize();
    // `Invalidate` does not arrange before initialisation, so the first geometry has to be forced
    // here.
    Arrange(true);
}

void YGraphEditor::Invalidate() {
    // Graphs follow the geometry at every refresh; they recompute only when it changed.
    if (IsInitialized())
        Arrange(false);
    YControl::Invalidate();
}

// Recomputes the areas and tells the graphs. With `attach` false it stops early when the areas and
// both views equal those of the last run, which makes it cheap enough for each refresh.
void YGraphEditor::Arrange(bool attach) {
    const YRect& client = GetClientRect();
    const Margins margins = GetMargins();
    const YRect area{client.left + margins.left, client.top + margins.top, client.right - margins.right,
                     client.bottom - margins.bottom};
    // Larger than the graph area: two pixels more on the left and below, and up to the client's
    // edges at the top and right.
    const YRect overlayArea{area.left - 2, client.top, client.right, area.bottom + 2};
    if (!attach && area == graphArea_ && overlayArea == overlayArea_ && attached_.x == visibleX_ &&
        attached_.y == visibleY_)
        return;
    // All three are stored before the loop. Graphs read the new geometry in `Attach`, and one that
    // calls `Invalidate` from there meets the early return above instead of recursing.
    graphArea_ = area;
    overlayArea_ = overlayArea;
    attached_ = {visibleX_, visibleY_};
    // This walks the list itself, not a copy, so `Attach` must not add or remove graphs.
    for (YGraph* graph : graphs_) {
        graph->Attach(*this);
        if (YGraph::YOverlayPainter* painter = graph->overlayPainter_) {
            painter->SetPosition(overlayArea_.TopLeft());
            painter->SetCurrentSize(overlayArea_.Size());
        }
    }
}

// Input.

bool YGraphEditor::HandleMouseEvent(const YSystemEvent& event) {
    const YPoint point = ToLocal(event);
    // Gestures move both axes at once, hence the test for both options. They come before the
    // graphs, so a drag with Alt works on top of a graph too.
    if (HasOption(Option::ZoomX) && HasOption(Option::ZoomY) && HandleViewGesture(event, point))
        return true;

    if (!graphArea_.IsEmpty()) {
        // A copy, because a handler may add or remove graphs. The first graph in the list is asked
        // first, which matches the paint, where it is drawn last and lies on top among its kind.
        for (YGraph* graph : std::vector(graphs_)) {
            if (!graph->IsVisible() || !graph->IsInteractive() || !graph->HandleMouse(*this, event))
                continue;
            // The base class also sees a mouse event that a graph took, but its answer is ignored.
            // Keys that a graph took stop here.
            if (!event.IsKeyboard())
                YControl::HandleMouseEvent(event);
            return true;
        }
    }
    return HandleOwnEvent(event, point) || YControl::HandleMouseEvent(event);
}

// True ends the event; false passes it on to the graphs, even if the gesture has already changed
// the view.
bool YGraphEditor::HandleViewGesture(const YSystemEvent& event, YPoint point) {
    const bool inArea = graphArea_.Contains(point);
    const YPointF normalised{PixelToX(point.x), PixelToY(point.y)};
    switch (event.kind) {
    case YSystemEvent::LeftDown:
        if (!inArea || !event.Has(YButtons::Alt))
            return false;
        // Corners are kept in normalised coordinates, not pixels, so that they stay on the same
        // data if the view changes during the drag.
        dragStart_ = dragEnd_ = normalised;
        drag_ = event.Has(YButtons::Ctrl) ? Drag::Scroll : Drag::Rectangle;
        YControl::Invalidate();
        return true;
    case YSystemEvent::LeftUp: {
        // Any drag ends here, but only a rectangle has work left. The end of a scroll is passed
        // on, its view having been set during the moves.
        const Drag ended = std::exchange(drag_, Drag::None);
        if (ended != Drag::Rectangle)
            return false;
        YControl::Invalidate();
        // The drag may have gone in any direction, so the corners are sorted first.
        const double left = std::min(dragStart_.x, dragEnd_.x), right = std::max(dragStart_.x, dragEnd_.x);
        const double bottom = std::min(dragStart_.y, dragEnd_.y), top = std::max(dragStart_.y, dragEnd_.y);
        // Too thin to zoom into; the event still counts as handled.
        if (right - left < kDragMinimalSide || top - bottom < kDragMinimalSide)
            return true;
        zoomers_.x->SetAll(0, 1, left, right - left);
        // Mirrored again: a rectangle from 0.6 to 0.9 starts at 0.1 from the top and is 0.3 high.
        zoomers_.y->SetAll(0, 1, 1 - top, top - bottom);
        OnZoomChange();
        return true;
    }
    case YSystemEvent::LeftDoubleClick:
    case YSystemEvent::RightDoubleClick:
        // Falls through to the graphs.
        if (inArea && event.Has(YButtons::Alt))
            event.kind == YSystemEvent::LeftDoubleClick ? ZoomOutAt(point) : ZoomInAt(point);
        return false;
    case YSystemEvent::MouseMove:
        // Needed here as well as in `HandleOwnEvent`, which is not reached when a drag or a graph
        // takes the move; the readout would stand still.
        if (HasOption(Option::CursorReadout))
            YControl::Invalidate();
        if (drag_ == Drag::Scroll) {
            // The view moves against the mouse, so the data follow it: from 0.4 to 0.5 lowers the
            // position by 0.1. The vertical sign is the opposite, as that zoomer counts from the
            // top.
            zoomers_.x->SetScrollPosition(zoomers_.x->GetScrollPosition() + dragStart_.x - normalised.x);
            zoomers_.y->SetScrollPosition(zoomers_.y->GetScrollPosition() + normalised.y - dragStart_.y);
            OnZoomChange();
            // Scrolling changed what lies under the mouse, so the anchor is read again in the new
            // view; the old `normalised` would be out of date. Where the zoomer could not follow
            // any further, the anchor moves with the mouse, and turning back works at once.
            dragStart_ = {PixelToX(point.x), PixelToY(point.y)};
            return true;
        }
        if (drag_ == Drag::Rectangle) {
            // The zoom on release uses this last point, not the position of the button event.
            dragEnd_ = normalised;
            YControl::Invalidate();
            return true;
        }
        return false;
    default: return false;
    }
}

// Handles what neither a gesture nor a graph took. False leaves the event to the base class.
bool YGraphEditor::HandleOwnEvent(const YSystemEvent& event, YPoint point) {
    switch (event.kind) {
    case YSystemEvent::MouseMove:
        // Reached without the gestures when one of the zoom options is off, so the readout needs
        // its repaint here too.
        if (HasOption(Option::CursorReadout))
            YControl::Invalidate();
        return false;
    // Zooms around the mouse. An axis whose zoom option is off stays put, because `ZoomInAt` and
    // `ZoomOutAt` test each one.
    case YSystemEvent::MouseWheel: event.wheel < 0 ? ZoomOutAt(point) : ZoomInAt(point); return true;
    case YSystemEvent::KeyDown:
    case YSystemEvent::KeyUp: {
        const bool horizontal = event.key == YKey::Left || event.key == YKey::Right;
        if (!horizontal && event.key != YKey::Up && event.key != YKey::Down)
            return false;
        // An arrow key belongs to the axis it points along; if that axis does not zoom, the key is
        // left to others.
        const bool zooms = HasOption(horizontal ? Option::ZoomX : Option::ZoomY);
        if (!zooms)
            return false;
        // The release of the key is taken as well, without a step, so that nobody else sees half
        // of the pair.
        if (event.kind == YSystemEvent::KeyDown) {
            YScrollBar& bar = zoomers_[horizontal ? YAxis::X : YAxis::Y]->GetScrollBar();
            // Up steps back because the vertical bar counts from the top: a smaller position shows
            // higher values.
            event.key == YKey::Left || event.key == YKey::Up ? bar.StepBack(true) : bar.StepForward(true);
        }
        return true;
    }
    case YSystemEvent::Character: {
        if (event.character < u'0' || event.character > u'9')
            return false;
        if (!HasOption(Option::ZoomX) && !HasOption(Option::ZoomY))
            return false;
        // '1' to '9' give the powers 0 to 8 and '0' the ninth. For instance '3' shows 0.75 * 0.75
        // = 0.5625 of the range.
        const int power = event.character == u'0' ? 9 : event.character - u'1';
        const double fraction = std::pow(kDigitZoomBase, power);
        for (YAxis axis : kAxes)
            if (HasOption(axis == YAxis::X ? Option::ZoomX : Option::ZoomY))
                zoomers_[axis]->ZoomToFraction(fraction);
        OnZoomChange();
        return true;
    }
    default: return false;
    }
}

void YGraphEditor::CancelMouseCapture() {
    // An unfinished rectangle is dropped without zooming, while a scroll keeps the distance
    // already covered.
    if (std::exchange(drag_, Drag::None) != Drag::None)
        YControl::Invalidate();
    YControl::CancelMouseCapture();
}

void YGraphEditor::MouseLeave() {
    YControl::MouseLeave();
    // The readout shows only while the mouse is over the control, so leaving needs a repaint to
    // take it away.
    if (HasOption(Option::CursorReadout))
        YControl::Invalidate();
}

// A running drag decides first, then the first visible, interactive graph with an opinion, then
// the Alt key, and last the base class.
YControl::Cursor YGraphEditor::GetCursor(YPoint pointInControl) const {
    if (drag_ == Drag::Scroll)
        return YStdCursor::Move;
    if (drag_ == Drag::Rectangle)
        return YStdCursor::Cross;
    for (const YGraph* graph : graphs_)
        if (graph->IsVisible() && graph->IsInteractive())
            if (auto cursor = graph->GetCursor(*this, pointInControl))
                return *cursor;
    // The bits cover the modifier keys as well. Ctrl chooses between the two cursors just as it
    // chooses between scroll and rectangle when a drag starts.
    const uint8_t buttons = QueryMouseButtons();
    if ((buttons & YButtons::Alt) && (HasOption(Option::ZoomX) || HasOption(Option::ZoomY)))
        return (buttons & YButtons::Ctrl) ? YStdCursor::Move : YStdCursor::Cross;
    return YControl::GetCursor(pointInControl);
}

// Help and state.

void YGraphEditor::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    DescribeControl(collector, "Graph editor", "Graph editor will show and edit one or more graphs.");
    const bool zoomsOne = HasOption(Option::ZoomX) || HasOption(Option::ZoomY);
    // The drags need both options, the same condition under which `HandleMouseEvent` looks for
    // gestures, whereas each zoomer depends on its own.
    const bool zoomsBoth = HasOption(Option::ZoomX) && HasOption(Option::ZoomY);
    DescribeGestures(
        collector,
        {zoomsOne ? "<control>Zoomers</control> below and on the right control zoom and position of the view."
                  : nullptr,
         zoomsBoth ? "<control>Mouse wheel</control> zooms in and out at the mouse. <control>Double click using the "
                     "right mouse button while holding Alt</control> zooms in, <control>double click using the left "
                     "mouse button while holding Alt</control> zooms out."
                   : nullptr,
         zoomsBoth ? "<control>Drag a rectangle using the left mouse button while holding Alt</control> zooms into the "
                     "selected rectangle if possible."
                   : nullptr,
         zoomsBoth
             ? "<control>Drag using the left mouse button while holding Alt and Ctrl</control> to scroll the view. "
               "This is not possible when zoomed all the way out."
             : nullptr});
    for (const YGraph* graph : graphs_)
        graph->AppendHelp(collector);
}

// Items are named by position, "graph0", "graph1" and so on, so graphs must be added in the same
// order before the state is loaded.
bool YGraphEditor::StoreState(YXMLItem& element) const {
    bool stored = YControl::StoreState(element);
    for (size_t index = 0; index < graphs_.size(); ++index) {
        const YString name = "graph" + YString::FromInteger(int64_t(index));
        const bool existed = element.HasSubItem(name);
        YXMLItem& item = element.GetOrCreateSubItem(name);
        const bool wrote = graphs_[index]->Store(item);
        stored |= wrote;
        // Removes an item only if it was created just now and is still empty. One that was there
        // before stays, even when the graph wrote nothing.
        if (!wrote && !existed && item.GetAttributes().IsEmpty() && item.GetSubItems().GetCount() == 0)
            element.RemoveSubItem(item);
    }
    return stored;
}

// A graph without an item of its own keeps its present state.
void YGraphEditor::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    for (size_t index = 0; index < graphs_.size(); ++index)
        if (const YXMLItem* item = element.FindSubItem("graph" + YString::FromInteger(int64_t(index))))
            graphs_[index]->Load(*item);
    // Brings the vertical view in line with the zoomers and attaches the graphs again after their
    // data may have changed.
    OnZoomChange();
}

// Painting.

void YGraphEditor::SetHoverText(const YString& text, YColor color) {
    // Lasts for one paint: `PaintContent` clears it before the graphs draw. If several graphs set
    // a text, the one drawn last wins.
    hoverText_ = text;
    hoverColor_ = color;
}

void YGraphEditor::DrawMouseLabel(YDrawer& drawer, const YString& text, YColor color) const {
    const YFont& font = drawer.GetFont();
    YSize size = MeasureText(font, text);
    size.width += ScaleX(kMouseLabelPadding);
    size.height += ScaleY(kMouseLabelPadding);
    const YColor textColor = color.Alpha() != 0 ? color : drawer.GetColor(YStdColor::Shape).Inverted();
    // The frame is a grey as bright as the inverse of the text colour, so dark text gets a light
    // frame and light text a dark one.
    const int level = Luminance(textColor.Inverted());
    const YColor frame = YColor::FromRGB(level, level, level, textColor.Alpha());
    const YRect box =
        YGraph::ComputeLabelRect(GetMousePositionInControl(), size, graphArea_, ScaleX(kMouseLabelDistance));
    YGraph::DrawValueLabel(drawer, text, textColor, frame, font, box);
}

void YGraphEditor::PaintContent(YDrawer& drawer) {
    if (graphArea_.IsEmpty())
        return;
    const YColor shape = drawer.GetColor(YStdColor::Shape);
    const YColor axisColor = shape.WithOpacity(kAxisOpacity);
    if (HasOption(Option::AxisLines))
        PaintAxisLines(drawer, axisColor);

    // These boxes and grid lines describe one paint only. Clearing `prepared` together with the
    // values matters, or `SnapToGrid` would search a new list without sorting it.
    labelRects_.clear();
    for (YAxis axis : kAxes) {
        grids_[axis].values.clear();
        grids_[axis].prepared = false;
    }
    {
        // Held while the axes are painted, so formatters and renderers run under it. It is
        // released before the graphs draw.
        const YMutexLocker lock(dataLock_);
        const YRect& client = GetClientRect();
        const YRect& area = graphArea_;
        // The vertical strips share one view but have different ranges. The clip of the right
        // strip leaves out the graph area, as it holds labels alone.
        const AxisStrip strips[] = {
            {YGraphAxis::X,
             YAxisOrientation::Horizontal,
             {area.left, area.bottom + 1, area.right, client.bottom},
             {area.left, area.top, area.right, client.bottom},
             visibleX_,
             rangeX,
             HasOption(Option::BottomLabels),
             YTextFlags::Left,
             true},
            {YGraphAxis::Y,
             YAxisOrientation::Vertical,
             {client.left, area.top, area.left - ScaleX(kLabelColumnGap), area.bottom},
             {client.left, area.top, area.right, area.bottom},
             visibleY_,
             rangeY,
             HasOption(Option::LeftLabels),
             YTextFlags::Right,
             true},
            {YGraphAxis::Right,
             YAxisOrientation::Vertical,
             {area.right + ScaleX(kLabelColumnGap), area.top, client.right, area.bottom},
             {area.right + 1, area.top, client.right, area.bottom},
             visibleY_,
             rangeRight,
             HasOption(Option::RightLabels),
             YTextFlags::Left,
             false},
        };
        for (const AxisStrip& strip : strips) {
            YAxisRenderer* renderer = GetAxisRenderer(strip.axis);
            // Deep zooms fall back to evenly spread labels. Of the digit keys, '9' shows 0.1001 of
            // the range and still uses the renderer, '0' with 0.075 does not.
            if (renderer && strip.view.Width() > kRendererMinimalWidth)
                PaintRendererAxis(drawer, strip, *renderer);
            else
                PaintDefaultAxis(drawer, strip);
        }
    }
    // Must come between the axes and the graphs: a graph sets the text while drawing, and
    // `PaintMouseLabel` reads it afterwards, on top of everything.
    hoverText_.Clear();
    PaintGraphs(drawer);
    PaintMouseLabel(drawer);
}

void YGraphEditor::PaintAxisLines(YDrawer& drawer, YColor color) const {
    const YRect frame = GetFrameRect();
    if (HasOption(Option::BottomLabels))
        drawer.HorizontalLine(frame.left, frame.bottom, frame.right, color);
    if (HasOption(Option::LeftLabels) || HasOption(Option::RightLabels))
        drawer.VerticalLine(frame.left, frame.top, frame.bottom, color);
}

namespace {

struct GridColors {
    YColor major, minor;
};

GridColors GetGridColors(YDrawer& drawer) {
    // The inverse of the shape colour, so that the grid stands apart from curves in that colour;
    // major and minor lines differ only in opacity.
    const YColor complement = drawer.GetColor(YStdColor::Shape).Inverted();
    return {complement.WithOpacity(kMajorGridOpacity), complement.WithOpacity(kMinorGridOpacity)};
}

} // namespace

// Lets the renderer choose the labels, paints them, then draws and records the grid. A line goes
// into the grid values with its normalised position, which is what makes it a target for
// `SnapToGrid`.
void YGraphEditor::PaintRendererAxis(YDrawer& drawer, const AxisStrip& strip, YAxisRenderer& renderer) {
    const bool horizontal = strip.orientation == YAxisOrientation::Horizontal;
    // The result is reused between axes and paints to save allocations, so leftovers must go
    // first.
    renderResult_.labels.clear();
    renderResult_.grid.clear();
    renderer.Render(drawer, strip.rect, strip.orientation, renderResult_,
                    {.minimalGap = ScaleX(kLabelGap), .ticks = true, .otherSide = false, .tickLength = 2},
                    strip.view.start, strip.view.end);
    const YClipGuard clip(drawer, strip.clip);
    const YColor axisColor = drawer.GetColor(YStdColor::Shape).WithOpacity(kAxisOpacity);
    if (strip.labels) {
        const YTextFlags flags = horizontal ? YTextFlags::Left | YTextFlags::Top : strip.alignment | YTextFlags::Middle;
        for (const YAxisLabel* label : renderResult_.labels) {
            const YContentData& content = *label->content;
            // Plain text is aligned within its rectangle and noted with its measured box. Other
            // content paints itself, and its whole rectangle is noted.
            if (content.image.index() == 0 && content.text) {
                PaintLabel(drawer, drawer.GetFont(content.font), label->rect, *content.text, flags, axisColor);
            } else {
                content.Paint(drawer, label->rect);
                labelRects_.push_back(label->rect);
            }
        }
    }
    if (!strip.grid)
        return;

    const YRect& area = graphArea_;
    const GridColors colors = GetGridColors(drawer);
    std::vector<double>& values = grids_[horizontal ? YAxis::X : YAxis::Y].values;
    // A line stands across its axis: vertical for the horizontal one and the reverse.
    const auto drawLine = [&](int pixel, YColor color) {
        if (horizontal)
            drawer.FillRectangle({pixel, area.top, pixel, area.bottom}, color);
        else
            drawer.FillRectangle({area.left, pixel, area.right, pixel}, color);
    };
    const int low = horizontal ? area.left : area.top, high = horizontal ? area.right : area.bottom;
    // Lines on the edges of the area would only thicken the frame.
    for (const YAxisLabel* label : renderResult_.labels) {
        const int pixel = int(label->pixel);
        if (pixel <= low || pixel >= high)
            continue;
        drawLine(pixel, colors.major);
        values.push_back(label->position);
    }
    // At least 1, which means no minor lines, and keeps the divisions below valid.
    const int subdivisions = std::max(horizontal ? subdivisionsX : subdivisionsY, 1);
    if (!renderResult_.gridFromLabels) {
        const auto& labels = renderResult_.labels;
        // Written as `index + 1 < size` because `size() - 1` would wrap around for an empty list.
        for (size_t index = 0; index + 1 < labels.size(); ++index) {
            const YAxisLabel &from = *labels[index], &to = *labels[index + 1];
            const int p0 = int(from.pixel), p1 = int(to.pixel);
            for (int step = 1; step < subdivisions; ++step) {
                // Labels at 100 and 200 with four subdivisions give lines at 125, 150 and 175. The
                // product is formed before the division, so rounding errors do not add up.
                drawLine(p0 + step * (p1 - p0) / subdivisions, colors.minor);
                values.push_back(from.position + step * (to.position - from.position) / subdivisions);
            }
        }
        // Beyond the outer labels, as when zoomed, the steps of the outer intervals go on to the edges.
        if (labels.size() >= 2) {
            const auto extend = [&](const YAxisLabel& edge, const YAxisLabel& inner) {
                // The sign points outwards: an edge at 200 with its neighbour at 100 steps by +25,
                // one at 100 with its neighbour at 200 by -25.
                const double pixelStep = (edge.pixel - inner.pixel) / subdivisions;
                const double positionStep = (edge.position - inner.position) / subdivisions;
                // Steps below one pixel would merge into a solid area, and a step of 0 would never
                // reach the edge that ends the loop.
                if (std::abs(pixelStep) < 1)
                    return;
                for (int step = 1;; ++step) {
                    const int pixel = int(edge.pixel + step * pixelStep);
                    if (pixel <= low || pixel >= high)
                        break;
                    // Each full interval past the outer label is where the next label would stand,
                    // hence a major line.
                    drawLine(pixel, step % subdivisions == 0 ? colors.major : colors.minor);
                    values.push_back(edge.position + step * positionStep);
                }
            };
            extend(*labels.front(), *labels[1]);
            extend(*labels.back(), *labels[labels.size() - 2]);
        }
    } else {
        for (const YAxisGridLine& line : renderResult_.grid) {
            // The renderer brought its own lines, with their positions, so nothing is derived from
            // the labels.
            drawLine(int(line.pixel), colors.minor);
            values.push_back(line.position);
        }
    }
}

// Labels and lines stand at even distances on the screen. Zooming changes the values written
// there, not their places, and the lines are not recorded for snapping.
void YGraphEditor::PaintDefaultAxis(YDrawer& drawer, const AxisStrip& strip) {
    const bool horizontal = strip.orientation == YAxisOrientation::Horizontal;
    const YRect& area = graphArea_;
    const int length = horizontal ? area.Width() : area.Height();
    const int spacing = horizontal ? ScaleX(labelSpacingX) : ScaleY(labelSpacingY);
    // Whole spacings that fit: 500 pixels at 100 give 5, so labels 1 to 4 lie between the two
    // ends. With 0 only the ends are labelled.
    const int count = spacing > 0 ? length / spacing : 0;
    // From the normalised axis to real values: with a range of -60 to 0, 0.25 becomes -45.
    const auto realAt = [&](double normalised) { return strip.range.minimum + normalised * strip.range.Span(); };
    const auto format = [&](double value) { return formatters_[size_t(strip.axis)](*this, value); };

    if (strip.labels) {
        const YClipGuard clip(drawer, strip.clip);
        const YFont& font = drawer.GetFont(YStdFont::Small);
        const YColor color = drawer.GetColor(YStdColor::Shape).WithOpacity(kAxisOpacity);
        YLabelSpans spans(ScaleX(kLabelGap) / 2);
        const YRect& rect = strip.rect;
        const YString first = format(realAt(strip.view.start)), last = format(realAt(strip.view.end));
        if (horizontal) {
            const int firstWidth = font.GetTextWidth(first), lastWidth = font.GetTextWidth(last);
            // Painted without asking, so in a narrow strip the start of the view is the label that
            // survives; the end and then the inner ones take what room is left.
            PaintLabel(drawer, font, rect, first, YTextFlags::Left | YTextFlags::Middle, color);
            spans.Add(rect.left, rect.left + firstWidth - 1);
            if (spans.Fits(rect.right - lastWidth + 1, rect.right)) {
                PaintLabel(drawer, font, rect, last, YTextFlags::Right | YTextFlags::Middle, color);
                spans.Add(rect.right - lastWidth + 1, rect.right);
            }
            const int halfBox = ScaleX(kDefaultLabelHalfWidth);
            // Positions 0 and `count` are the ends, which have been dealt with.
            for (int index = 1; index < count; ++index) {
                const int center = area.left + index * length / count;
                const YString text = format(realAt(strip.view.start + index * strip.view.Width() / count));
                const int width = font.GetTextWidth(text), low = center - width / 2;
                if (!spans.Fits(low, low + width - 1))
                    continue;
                spans.Add(low, low + width - 1);
                PaintLabel(drawer, font, {center - halfBox, rect.top, center + halfBox, rect.bottom}, text,
                           YTextFlags::Center | YTextFlags::Middle, color);
            }
        } else {
            const int height = font.GetLineHeight();
            PaintLabel(drawer, font, rect, first, strip.alignment | YTextFlags::Bottom, color);
            spans.Add(rect.bottom - height + 1, rect.bottom);
            if (spans.Fits(rect.top, rect.top + height - 1)) {
                PaintLabel(drawer, font, rect, last, strip.alignment | YTextFlags::Top, color);
                spans.Add(rect.top, rect.top + height - 1);
            }
            const int halfBox = ScaleY(kDefaultLabelHeight) / 2;
            for (int index = 1; index < count; ++index) {
                // Counted from the bottom, where the view starts.
                const int center = area.bottom - index * length / count;
                const int low = center - height / 2;
                if (!spans.Fits(low, low + height - 1))
                    continue;
                spans.Add(low, low + height - 1);
                // Formatted after the test, as a vertical label takes one line height whatever its
                // text; across, the width has to be known first.
                const YString text = format(realAt(strip.view.start + index * strip.view.Width() / count));
                PaintLabel(drawer, font, {rect.left, center - halfBox, rect.right, center + halfBox}, text,
                           strip.alignment | YTextFlags::Middle, color);
            }
        }
    }
    if (!strip.grid)
        return;

    const int spacingAcross = horizontal ? ScaleY(labelSpacingY) : ScaleX(labelSpacingX);
    const int subdivisions = std::max(horizontal ? subdivisionsX : subdivisionsY, 1);
    // Adds lines when labels stand further apart here than on the other axis, to keep the cells
    // closer to squares. A spacing of 120 against 40 gives 3; with 4 label intervals and 2
    // subdivisions that makes 24 steps.
    const int ratio = std::max(1, spacingAcross > 0 ? spacing / spacingAcross : 1);
    const int lines = count * subdivisions * ratio;
    if (lines <= 1)
        return;
    const GridColors colors = GetGridColors(drawer);
    const YClipGuard clip(drawer, area);
    for (int line = 1; line < lines; ++line) {
        const YColor color = line % subdivisions == 0 ? colors.major : colors.minor;
        if (horizontal) {
            // Computed from the start for each line, so the rounding of one does not shift the
            // next.
            const int x = area.left + line * length / lines;
            drawer.FillRectangle({x, area.top, x, area.bottom}, color);
        } else {
            const int y = area.bottom - line * length / lines;
            drawer.FillRectangle({area.left, y, area.right, y}, color);
        }
    }
}

// Paints the text and notes its box in `labelRects_`. The box repeats the alignment that the flags
// ask of the drawer, so both must change together.
void YGraphEditor::PaintLabel(YDrawer& drawer, const YFont& font, const YRect& rect, const YString& text,
                              YTextFlags flags, YColor color) {
    const YSize size{font.GetTextWidth(text), font.GetLineHeight()};
    YRect box = YRect::FromSize(rect.TopLeft(), size);
    // Alignment is compared within its own bits, since the flags also carry the vertical one.
    // Without right or centre the box stays at the left, and without middle or bottom at the top.
    const YTextFlags horizontal = flags & YTextFlags::HorizontalMask;
    if (horizontal == YTextFlags::Right)
        box = box.Moved({rect.Width() - size.width, 0});
    else if (horizontal == YTextFlags::Center)
        box = box.Moved({(rect.Width() - size.width) / 2, 0});
    if (HasFlag(flags, YTextFlags::Middle))
        box = box.Moved({0, (rect.Height() - size.height) / 2});
    else if (HasFlag(flags, YTextFlags::Bottom))
        box = box.Moved({0, rect.Height() - size.height});
    drawer.AlignedTextOut(font, rect, text, flags | YTextFlags::SingleLine, color);
    labelRects_.push_back(box);
}

void YGraphEditor::PaintGraphs(YDrawer& drawer) {
    // Two passes put the `OnTop` graphs above the rest. Each runs backwards, so the first graph of
    // the list ends up uppermost. Overlay graphs are left to their own painters.
    for (bool onTop : {false, true})
        for (auto graph = graphs_.rbegin(); graph != graphs_.rend(); ++graph)
            if ((*graph)->IsVisible() && !(*graph)->flags.Has(YGraphFlag::Overlay) &&
                (*graph)->flags.Has(YGraphFlag::OnTop) == onTop)
                (*graph)->Draw(*this, drawer);
}

void YGraphEditor::PaintMouseLabel(YDrawer& drawer) {
    // A text set by a graph takes precedence over the plain readout of the position.
    if (!hoverText_.IsEmpty()) {
        DrawMouseLabel(drawer, hoverText_, hoverColor_);
    } else if (HasOption(Option::CursorReadout) && IsHovered()) {
        const YPoint mouse = GetMousePositionInControl();
        if (graphArea_.Contains(mouse))
            DrawMouseLabel(drawer, FormatPoint({ToRealX(PixelToX(mouse.x)), ToRealY(PixelToY(mouse.y))}),
                           drawer.GetColor(YStdColor::Shape));
    }
    if (drag_ == Drag::Rectangle) {
        // Rounds to the nearest pixel for negative values as well, where a cast would cut towards
        // zero: -2.7 becomes -3, not -2.
        const auto round = [](double pixel) { return int(std::floor(pixel + 0.5)); };
        drawer.DrawSelectionRect({round(ToPixelX(dragStart_.x)), round(ToPixelY(dragStart_.y)),
                                  round(ToPixelX(dragEnd_.x)), round(ToPixelY(dragEnd_.y))},
                                 YStdColor::Blue);
    }
}
