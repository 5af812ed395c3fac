/*
 * Lays children out in a grid whose column and row sizes are kept as fractional pixels in
 * `bands_`. A layout pass scales these sizes to the client area, raises them to the children's
 * minima and places the children from the running sums. Dragging a bar shifts size between its two
 * neighbours and asks for a new layout. Painting, hit testing and placement share `GetBandStart`,
 * so they agree on where bars lie. The same sizes are what the stored state holds.
 */
#include "gui/toolkit/containers/YSplitter.h"

#include "base/YException.h"
#include "base/xml/YXMLItem.h"
#include "gui/toolkit/YControlHelp.h"

#include <numeric>

namespace {

constexpr int kMaximumBands = 64;
constexpr double kNewBandSize = 100, kLargestBandSize = 1e6;

// Gives "columns0" or "row1", for instance. `StoreState` and `LoadState` both use these keys, so
// changing one spelling loses sizes stored before.
YString GetBandKey(YAxis axis, int index) {
    return (axis == YAxis::X ? "columns" : "row") + YString::FromInteger(index);
}

/// Also takes NaN into the range.
double ClampBandSize(double size) {
    // NaN fails the comparison and so ends up as 1, together with whatever is too small. Sizes of
    // at least 1 also keep the total in `FitSizes` from being zero.
    return size > 1 ? std::min(size, kLargestBandSize) : 1;
}

} // namespace

YSplitter::YSplitter(YControl* parent, const YString& id, bool background) : YPanel(parent, id) {
    if (!background)
        SetControlType(YControlType::NoBackground);
    sizeToChildren = false;
    helpContainer = true;
    SetSizeByStyle();
}

void YSplitter::SetGrid(int columns, int rows) {
    // Bands that remain keep their size, and just the added ones start at the default. A count of
    // 0 is allowed and leaves no cells.
    bands_.x.resize(size_t(std::clamp(columns, 0, kMaximumBands)), kNewBandSize);
    bands_.y.resize(size_t(std::clamp(rows, 0, kMaximumBands)), kNewBandSize);
    cells_.resize(bands_.y.size());
    for (auto& row : cells_)
        row.resize(bands_.x.size());
    // A drag in progress could refer to a bar that no longer exists.
    dragged_ = {-1, -1};
    UpdateLayout();
}

bool YSplitter::HasCell(int column, int row) const {
    return column >= 0 && column < GetBandCount(YAxis::X) && row >= 0 && row < GetBandCount(YAxis::Y);
}

void YSplitter::SetCell(int column, int row, YControl* control) {
    if (!HasCell(column, row))
        ThrowIndexOutOfRange();
    cells_[size_t(row)][size_t(column)] = control;
    if (!control)
        return;
    // The control set last decides for its whole column and row, also over a size the user
    // dragged. A ratio of 0 becomes 1.
    bands_.x[size_t(column)] = ClampBandSize(control->layoutRatio.x);
    bands_.y[size_t(row)] = ClampBandSize(control->layoutRatio.y);
    // `GetMinimum` reads `minimumSize`, which has to be up to date for that.
    control->ComputeMinimalSize();
}

YControl* YSplitter::GetCell(int column, int row) const {
    return HasCell(column, row) ? cells_[size_t(row)][size_t(column)].Get() : nullptr;
}

int YSplitter::GetBarSize(YAxis axis) const {
    return GetMetric(axis == YAxis::X ? YStdSize::VSplitterSize : YStdSize::HSplitterSize);
}

int YSplitter::GetMinimum(YAxis axis, int index) const {
    int largest = 0;
    for (int other = 0; other < GetBandCount(Across(axis)); ++other)
        if (const YControl* control = axis == YAxis::X ? GetCell(index, other) : GetCell(other, index))
            largest = std::max(largest, Along(control->minimumSize, axis));
    // A band without controls still gets 1, which matches the lower limit of `ClampBandSize`.
    return largest + 1;
}

int YSplitter::GetBandStart(YAxis axis, int index) const {
    // Sizes that add up to a whole number must not lose a pixel to rounding.
    constexpr double kRoundingAllowance = 1e-6;
    // With bands of 100 and bars of 4, band 2 starts at 200 + 2 * 4 = 208. The sum is cut to an
    // integer once, at the end, so fractions do not pile up from band to band.
    return int(std::accumulate(bands_[axis].begin(), bands_[axis].begin() + index, kRoundingAllowance)) +
           index * GetBarSize(axis);
}

YRect YSplitter::GetBarRect(YAxis axis, int index) const {
    YRect rect = GetClientRect();
    // The bar fills the pixels just before the next band. With bands of 100, a bar of 4 and an
    // edge at 0, band 1 starts at 104 and bar 0 covers 100 to 103. `High` must be set first,
    // because it needs the old `Low`.
    High(rect, axis) = Low(rect, axis) + GetBandStart(axis, index + 1) - 1;
    Low(rect, axis) = High(rect, axis) - GetBarSize(axis) + 1;
    return rect;
}

YPerAxis<int> YSplitter::HitTestSeparators(YPoint point) const {
    YPerAxis<int> hit{-1, -1};
    for (YAxis axis : kAxes)
        for (int index = 0; index + 1 < GetBandCount(axis); ++index)
            if (GetBarRect(axis, index).Contains(point))
                hit[axis] = index;
    // Both axes are set where two bars cross, which lets one drag move both.
    return hit;
}

// Scales the bands in proportion, then takes what some lack from those with room to spare. Sizes
// 100 and 300 in 200 pixels become 50 and 150; with minima of 80 and 60, the first lacks 30, so
// the result is 80 and 120.
void YSplitter::FitSizes(YAxis axis, int available) {
    // Without room, the proportions are kept for later.
    std::vector<double>& sizes = bands_[axis];
    if (available < GetBandCount(axis))
        return;
    const double total = std::accumulate(sizes.begin(), sizes.end(), 0.0);
    double deficit = 0, surplus = 0;
    for (int index = 0; double& size : sizes) {
        size = ClampBandSize(size * available / total);
        const double excess = size - GetMinimum(axis, index++);
        (excess < 0 ? deficit : surplus) += std::abs(excess);
    }
    constexpr double kNegligible = 1e-6;
    // The minima cannot all be met, so the bands stay purely proportional.
    if (deficit > surplus + kNegligible)
        return;
    for (int index = 0; double& size : sizes) {
        // For a band below its minimum this is negative, so the subtraction raises it to the
        // minimum. Earlier bands with room pay first, until the deficit is used up.
        const double given = std::min(size - GetMinimum(axis, index++), deficit);
        size -= given;
        deficit -= std::max(given, 0.0);
    }
}

void YSplitter::MoveSeparator(YAxis axis, int index, int position) {
    double &before = bands_[axis][size_t(index)], &after = bands_[axis][size_t(index) + 1];
    const double both = before + after, wanted = position - Low(GetClientRect(), axis) - GetBandStart(axis, index);
    // Moves size between the two neighbours, so later bands stay put. With both at 100, minima of
    // 20 and a start at 0, position 150 gives 150 and 50, while 195 is held at 180 and 20. If the
    // minima conflict, that of the band before wins.
    before = std::max<double>(GetMinimum(axis, index), std::min(wanted, both - GetMinimum(axis, index + 1)));
    after = ClampBandSize(both - before);
}

void YSplitter::LoadFromXML(const YXMLItem& element) {
    YPanel::LoadFromXML(element);
    if (const YString* flag = element.FindAttribute("background"))
        SetControlType(flag->ToInteger() != 0 ? YControlType::Control : YControlType::NoBackground);
    SetGrid(element.GetAttributeInt("columns", 1), element.GetAttributeInt("rows", 1));

    const int columns = GetBandCount(YAxis::X), cells = columns * GetBandCount(YAxis::Y);
    int cell = 0;
    // Children fill the grid row by row: with two columns, the third goes to column 0 of row 1.
    // Frame decorations use up no cell, and children beyond the last cell are left out of the
    // grid.
    for (size_t index = 0; index < GetChildren().size() && cell < cells; ++index) {
        if (YControl* child = GetChildren()[index].get(); !child->frameDecoration) {
            SetCell(cell % columns, cell / columns, child);
            ++cell;
        }
    }
}

YSize YSplitter::GetContentSize() const {
    YSize size;
    for (YAxis axis : kAxes)
        for (int index = 0; index < GetBandCount(axis); ++index)
            Along(size, axis) += GetMinimum(axis, index) + (index > 0 ? GetBarSize(axis) : 0);
    return size;
}

YElasticity YSplitter::GetElasticity() const {
    // Hidden controls do not count here, although `GetMinimum` still reserves room for them.
    YElasticity elasticity;
    for (const auto& row : cells_)
        for (const YControl* control : row)
            if (control && control->IsVisible())
                elasticity = elasticity | YElasticity{control->layoutRatio.x > 0, control->layoutRatio.y > 0};
    return elasticity;
}

void YSplitter::Initialize() {
    YPanel::Initialize();
    // Bars have a fixed size, so their room is deducted before the bands share the rest. The bands
    // must be fitted before the children are placed from them.
    for (YAxis axis : kAxes)
        FitSizes(axis, Along(GetClientRect().Size(), axis) - (GetBandCount(axis) - 1) * GetBarSize(axis));

    const auto getEnd = [this](YAxis axis, int index) { return GetBandStart(axis, index + 1) - GetBarSize(axis) - 1; };
    for (int row = 0; row < GetBandCount(YAxis::Y); ++row)
        for (int column = 0; column < GetBandCount(YAxis::X); ++column)
            if (YControl* control = GetCell(column, row))
                control->PlaceInRect({GetBandStart(YAxis::X, column), GetBandStart(YAxis::Y, row),
                                      getEnd(YAxis::X, column), getEnd(YAxis::Y, row)});
}

void YSplitter::PaintContent(YDrawer& drawer) {
    for (YAxis axis : kAxes)
        for (int index = 0; index + 1 < GetBandCount(axis); ++index)
            GetStyle().DrawSplitter(*this, drawer, GetBarRect(axis, index), axis == YAxis::X, index == dragged_[axis]);
}

void YSplitter::AppendHelp(YXMLItem& collector) const {
    YPanel::AppendHelp(collector);
    DescribeControl(collector, "Splitter",
                    "Splitter is typically used to subdivide an area between multiple editors. ");
    DescribeGestures(collector,
                     {"<control>Drag a separator</control> to resize a row or column.",
                      "<control>Drag a crossing of two separators</control> to resize all affected rows and columns."});
}

bool YSplitter::HandleMouseEvent(const YSystemEvent& event) {
    const YPoint point = ToLocal(event);
    switch (event.kind) {
    // The offset within the bar is remembered so that the bar does not jump to the pointer.
    // Gripped at 102 with its edge at 100, it moves to 118 when the pointer is at 120.
    case YSystemEvent::LeftDown:
        dragged_ = HitTestSeparators(point);
        for (YAxis axis : kAxes)
            if (dragged_[axis] >= 0)
                grabOffset_[axis] = Along(point, axis) - Low(GetBarRect(axis, dragged_[axis]), axis);
        Invalidate();
        return true;
    case YSystemEvent::MouseMove:
        for (YAxis axis : kAxes)
            if (dragged_[axis] >= 0)
                MoveSeparator(axis, dragged_[axis], Along(point, axis) - grabOffset_[axis]);
        if (IsDragging())
            UpdateLayout();
        return true;
    case YSystemEvent::LeftUp:
    case YSystemEvent::MouseLeave:
        // This test reads `dragged_`, so it has to come before the reset.
        if (IsDragging())
            Invalidate();
        dragged_ = {-1, -1};
        return true;
    default: return YPanel::HandleMouseEvent(event);
    }
}

YControl::Cursor YSplitter::GetCursor(YPoint pointInControl) const {
    // During a drag the cursor follows the gripped bars, even when the pointer has strayed off
    // them.
    const YPerAxis<int> bars = IsDragging() ? dragged_ : HitTestSeparators(pointInControl);
    if (bars.x >= 0)
        return bars.y >= 0 ? YStdCursor::Size : YStdCursor::ArrowLR;
    return bars.y >= 0 ? YStdCursor::ArrowUD : YPanel::GetCursor(pointInControl);
}

bool YSplitter::StoreState(YXMLItem& element) const {
    YPanel::StoreState(element);
    for (YAxis axis : {YAxis::Y, YAxis::X})
        for (int index = 0; double size : bands_[axis])
            element.SetAttributeDouble(GetBandKey(axis, index++), size);
    return true;
}

void YSplitter::LoadState(const YXMLItem& element) {
    YPanel::LoadState(element);
    for (YAxis axis : kAxes)
        for (int index = 0; double& size : bands_[axis])
            size = ClampBandSize(element.GetAttributeDouble(GetBandKey(axis, index++), size));
}
