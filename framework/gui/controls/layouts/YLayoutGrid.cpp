#include "gui/controls/layouts/YLayoutGrid.h"

#include "base/YException.h"
#include "base/xml/YXMLItem.h"

namespace {

bool CountsForRowHeight(const YControl* cell) {
    return cell && cell->IsVisible() && cell->layoutSpan.y <= 1;
}

int GetOuterWidth(const YControl& cell) {
    return cell.GetWidth() + 2 * cell.layoutBorder.x;
}

} // namespace

YLayoutGrid::YLayoutGrid(YControl& owner, int columns, int rows) : YLayout(owner) {
    SetColumns(columns);
    SetRowCount(rows);
}

void YLayoutGrid::ClearCell(YControl*& cell) {
    if (cell)
        YLayout::Remove(*std::exchange(cell, nullptr));
}

void YLayoutGrid::SetColumns(int columns) {
    columns_ = std::clamp(columns, 1, kMaximumColumns);
    for (Row& row : rows_)
        for (YControl*& cell : std::span(row.cells).subspan(size_t(columns_)))
            ClearCell(cell);
    if (nextColumn_ >= columns_) {
        nextColumn_ = 0;
        ++nextRow_;
    }
}

void YLayoutGrid::SetRowCount(int rows) {
    rows = std::max(rows, 0);
    for (int row = rows; row < GetRowCount(); ++row)
        for (YControl*& cell : rows_[row].cells)
            ClearCell(cell);
    rows_.resize(size_t(rows));
    if (nextRow_ >= rows) {
        nextRow_ = rows;
        nextColumn_ = 0;
    }
}

void YLayoutGrid::AddRow() {
    nextRow_ = GetRowCount();
    nextColumn_ = 0;
    rows_.emplace_back();
}

void YLayoutGrid::SkipCells(int count) {
    for (; count > 0; --count) {
        if (nextRow_ >= GetRowCount())
            rows_.resize(size_t(nextRow_) + 1);
        if (++nextColumn_ == columns_) {
            nextColumn_ = 0;
            ++nextRow_;
        }
    }
}

YControl* YLayoutGrid::GetCell(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < GetRowCount() ? rows_[row].cells[column] : nullptr;
}

void YLayoutGrid::PutInCell(int column, int row, YControl& control) {
    if (column < 0 || column >= columns_ || row < 0)
        ThrowIndexOutOfRange();
    // Cells are cleared, not removed, so that no row goes while one is being written.
    if (control.GetOwnerLayout() == this)
        for (Row& each : rows_)
            if (const auto cell = std::ranges::find(each.cells, &control); cell != each.cells.end())
                ClearCell(*cell);
    if (row >= GetRowCount())
        rows_.resize(size_t(row) + 1);
    ClearCell(rows_[row].cells[column]);
    Add(control);
    control.layoutSpan = {1, 1};
    rows_[row].cells[column] = &control;
}

void YLayoutGrid::SetSpanAndSkip(YControl& control, int columns, bool skip) {
    control.layoutSpan.x = std::clamp(columns, 1, kMaximumColumns);
    if (skip)
        SkipCells(control.layoutSpan.x - 1);
}

void YLayoutGrid::AddControl(YControl& control) {
    PutInCell(nextColumn_, nextRow_, control);
    SkipCells();
}

void YLayoutGrid::Remove(YControl& control) {
    for (int row = 0; row < GetRowCount(); ++row) {
        auto& cells = rows_[row].cells;
        const auto cell = std::ranges::find(cells, &control);
        if (cell == cells.end())
            continue;
        ClearCell(*cell);
        if (std::ranges::count(cells, nullptr) == kMaximumColumns) {
            rows_.erase(rows_.begin() + row);
            if (row < nextRow_)
                --nextRow_;
            else if (row == nextRow_)
                nextColumn_ = 0;
        }
        return;
    }
}

void YLayoutGrid::LoadFromXML(const YXMLItem& element) {
    YLayout::LoadFromXML(element);
    SetColumns(element.GetAttributeInt("columns", columns_));
    SetRowCount(element.GetAttributeInt("rows", GetRowCount()));
    verticalFill = element.GetAttributeInt("verticalfill", verticalFill) != 0;
    columnGroupPeriod = element.GetAttributeInt("columnspancount", columnGroupPeriod);
}

void YLayoutGrid::LoadChildAttributes(YControl& control, const YXMLItem& element) {
    SetSpanAndSkip(control, element.GetAttributeInt("hspan", 1));
    control.layoutSpan.y = element.GetAttributeInt("vspan", 1);
}

int YLayoutGrid::GetColumnSpan(const YControl& control, int column) const {
    return std::clamp(control.layoutSpan.x, 1, columns_ - column);
}

void YLayoutGrid::MeasureRows(SizeComputer computer) {
    for (Row& row : rows_) {
        row.height = row.ratio = 0;
        row.allPlastic = true;
        for (const YControl* cell : row.cells) {
            if (!CountsForRowHeight(cell))
                continue;
            row.height = std::max(row.height, Measure(*cell, YAxis::Y, computer));
            row.ratio = std::max(row.ratio, cell->layoutRatio.y);
            row.allPlastic = row.allPlastic && cell->plastic;
        }
    }
}

void YLayoutGrid::FillHeight(int height) {
    int free = height + GetSpacing(), ratios = 0;
    for (const Row& row : rows_) {
        ratios += row.ratio;
        if (row.ratio != 0 || row.height > 0)
            free -= (row.ratio == 0 ? row.height : 0) + GetSpacing();
    }
    for (Row& row : rows_) {
        if (row.ratio == 0)
            continue;
        row.height = ShareOf(free, row.ratio, ratios);
        free -= row.height;
        ratios -= row.ratio;
    }
}

/// A row of plastic cells alone gets its height from the columns' widths.
void YLayoutGrid::MeasurePlasticRows(const Columns& columns) {
    for (Row& row : rows_) {
        if (!row.allPlastic)
            continue;
        row.height = 0;
        for (int column = 0; column < columns_; ++column)
            if (const YControl* cell = row.cells[column]; CountsForRowHeight(cell))
                row.height =
                    std::max(row.height, cell->ComputePlasticExtent(YAxis::X, GetCellWidth(columns, *cell, column)));
    }
}

int YLayoutGrid::GetCellWidth(const Columns& columns, const YControl& control, int column) const {
    int width = -GetSpacing();
    for (const Column& covered : std::span(columns).subspan(size_t(column), size_t(GetColumnSpan(control, column))))
        width += covered.width + GetSpacing();
    return width;
}

/// Stretching columns take what a spanning cell lacks by their ratios; where there are none, all take equal parts.
void YLayoutGrid::WidenForSpan(std::span<Column> span, int width) {
    int upToFirstStretch = 0, fixed = 0, ratios = 0;
    for (const Column& column : span) {
        if (ratios == 0)
            upToFirstStretch += column.width;
        if (column.ratio == 0)
            fixed += column.width;
        ratios += column.ratio;
    }
    if (upToFirstStretch >= width)
        return;

    const int lack = width - fixed, count = int(span.size());
    for (Column& column : span)
        column.width =
            ratios == 0 ? column.width + lack / count : std::max(column.width, ShareOf(lack, column.ratio, ratios));
    if (ratios == 0)
        span.front().width += lack % count;
}

void YLayoutGrid::ApplyColumnGroups(Columns& columns) const {
    if (columnGroupPeriod >= columns_)
        return;
    for (int first = 0; first < columnGroupPeriod; ++first) {
        int widest = 0;
        bool anyFixed = false;
        for (int column = first; column < columns_; column += columnGroupPeriod) {
            widest = std::max(widest, columns[column].width);
            anyFixed = anyFixed || columns[column].ratio < 1;
        }
        for (int column = first; anyFixed && column < columns_; column += columnGroupPeriod)
            if (columns[column].ratio > 0)
                columns[column] = {.width = widest};
    }
}

/// Calls `visit(control, row, column, span)` for the cells that hold a control, column by column.
template <class Visitor>
void YLayoutGrid::ForEachCell(Visitor visit) const {
    for (int column = 0; column < columns_; ++column)
        for (const Row& row : rows_)
            if (const YControl* cell = row.cells[column])
                visit(*cell, row, column, GetColumnSpan(*cell, column));
}

/// False when no cell has a say in the widths.
bool YLayoutGrid::MeasureColumnsForSize(Columns& columns, SizeComputer computer) const {
    bool anyCell = false;
    ForEachCell([&](const YControl& cell, const Row& row, int index, int span) {
        if (row.allPlastic || !cell.IsVisible())
            return;
        anyCell = true;
        Column& column = columns[index];
        if (span == 1 && cell.plastic)
            column.width = std::max(column.width, cell.ComputePlasticExtent(YAxis::Y, row.height));
        else if (span == 1)
            column = {std::max(column.width, Measure(cell, YAxis::X, computer)),
                      std::max(column.ratio, cell.layoutRatio.x)};
    });
    ForEachCell([&](const YControl& cell, const Row& row, int index, int span) {
        if (!row.allPlastic && cell.IsVisible() && span > 1)
            WidenForSpan(std::span(columns).subspan(size_t(index), size_t(span)), Measure(cell, YAxis::X, computer));
    });

    // Stretching columns keep the proportions of their ratios.
    int ratios = 0, shared = 0;
    for (const Column& column : columns)
        ratios += column.ratio;
    for (const Column& column : columns)
        shared = std::max(shared, ShareOf(column.width, ratios, column.ratio));
    for (Column& column : columns)
        if (column.ratio > 0)
            column.width = ShareOf(shared, column.ratio, ratios);
    return anyCell;
}

YLayoutGrid::Columns YLayoutGrid::MeasureColumnsForArrange() const {
    const auto getWidth = [](const YControl& cell, const Row& row) {
        return cell.plastic ? cell.ComputePlasticExtent(YAxis::Y, row.height) : GetOuterWidth(cell);
    };
    Columns columns;
    std::array<bool, kMaximumColumns> startsSpan{};
    ForEachCell([&](const YControl& cell, const Row& row, int index, int span) {
        if (row.allPlastic)
            return;
        if (span > 1)
            startsSpan[index] = true;
        else if (cell.plastic || cell.layoutRatio.x == 0)
            columns[index].width = std::max(columns[index].width, getWidth(cell, row));
        else
            columns[index].ratio = std::max(columns[index].ratio, cell.layoutRatio.x);
    });

    // A column that no cell has sized takes up the slack.
    constexpr int kDefaultRatio = 100;
    for (int index = 0; index < columns_; ++index)
        if (columns[index].width == 0 && columns[index].ratio == 0 &&
            (startsSpan[index] || (index > 0 && columns[index - 1].width > 0)))
            columns[index].ratio = kDefaultRatio;

    ForEachCell([&](const YControl& cell, const Row& row, int index, int span) {
        if (span > 1 && cell.layoutRatio.x == 0)
            WidenForSpan(std::span(columns).subspan(size_t(index), size_t(span)), getWidth(cell, row));
    });
    return columns;
}

void YLayoutGrid::ShareWidth(Columns& columns, int width) const {
    int free = width - (columns_ - 1) * GetSpacing(), ratios = 0;
    for (const Column& column : columns) {
        ratios += column.ratio;
        if (column.ratio == 0)
            free -= column.width;
    }
    for (Column& column : columns) {
        if (column.ratio == 0)
            continue;
        column.width = std::max(column.width, ShareOf(free, column.ratio, ratios));
        free -= column.width;
        ratios -= column.ratio;
    }
}

YLayoutGrid::Columns YLayoutGrid::MeasureColumnsForRuns() const {
    Columns columns;
    // Narrow cells first, as a wider one may then fit as it is.
    for (int covered = 1; covered <= columns_; ++covered) {
        ForEachCell([&](const YControl& cell, const Row&, int index, int span) {
            if (span == covered && cell.IsVisible())
                columns[index + span - 1].width +=
                    std::max(Measure(cell, YAxis::X, SizeComputer::Minimal) - GetCellWidth(columns, cell, index), 0);
        });
    }
    return columns;
}

void YLayoutGrid::ShareWidthAmongRuns(Columns& columns, int width) const {
    struct Run {
        int width = 0;
        Column* last = nullptr;
    };
    std::vector<Run> runs;
    for (int index = 0; index < columns_; ++index) {
        if (index % evenColumnRun == 0)
            runs.emplace_back();
        runs.back() = {runs.back().width + columns[index].width, &columns[index]};
    }
    // The widest first: what one needs beyond its share is taken from the others alike.
    std::ranges::stable_sort(runs, std::greater(), &Run::width);
    int free = width - (columns_ - 1) * GetSpacing(), waiting = int(runs.size());
    for (const Run& run : runs) {
        const int share = std::max(run.width, free / waiting--);
        run.last->width += share - run.width;
        free -= share;
    }
}

YRect YLayoutGrid::Arrange(const YRect& area) {
    MeasureRows(SizeComputer::Current);
    if (verticalFill)
        FillHeight(area.Height());
    Columns columns;
    if (evenColumnRun > 0) {
        columns = MeasureColumnsForRuns();
        ShareWidthAmongRuns(columns, area.Width());
    } else {
        columns = MeasureColumnsForArrange();
        ApplyColumnGroups(columns);
        ShareWidth(columns, area.Width());
    }
    MeasurePlasticRows(columns);

    const int spacing = GetSpacing();
    YPoint corner = area.TopLeft();
    for (int row = 0; row < GetRowCount(); ++row) {
        if (rows_[row].height <= 0)
            continue;
        corner.x = area.left;
        for (int column = 0; column < columns_; ++column) {
            if (YControl* cell = rows_[row].cells[column]) {
                int height = -spacing;
                for (const Row& covered : std::span(rows_).subspan(
                         size_t(row), size_t(std::clamp(cell->layoutSpan.y, 1, GetRowCount() - row))))
                    height += covered.height + spacing;
                cell->PlaceInRect(YRect::FromSize(corner, {GetCellWidth(columns, *cell, column), height}));
            }
            corner.x += columns[column].width + spacing;
        }
        corner.y += rows_[row].height + spacing;
    }
    return {area.left, corner.y, area.right, area.bottom};
}

void YLayoutGrid::ComputeSize(YLayoutSize& size, SizeComputer computer) {
    MeasureRows(computer);
    Columns columns;
    if (evenColumnRun > 0)
        columns = MeasureColumnsForRuns();
    else if (!MeasureColumnsForSize(columns, computer))
        return;
    MeasurePlasticRows(columns);
    ApplyColumnGroups(columns);

    const int spacing = GetSpacing();
    YSize total{(columns_ - 1) * spacing, -spacing};
    for (const Column& column : columns)
        total.width += column.width;
    for (const Row& row : rows_)
        if (row.height > 0)
            total.height += row.height + spacing;

    const int excess = size.TakeStrip(YAxis::Y, std::max(total.height, 0) + spacing);
    size.lowGap = {0, std::max(std::min(excess, spacing), 0)};
    size.highGap.width = 0;
    size.need.width = std::max(size.need.width, total.width);
}

YElasticity YLayoutGrid::GetElasticity() const {
    YElasticity elasticity;
    for (const YControl* item : GetItems())
        elasticity = elasticity | GetStretch(*item);
    return {elasticity.x, elasticity.y && verticalFill};
}
