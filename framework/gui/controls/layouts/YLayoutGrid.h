#pragma once

#include "gui/controls/layouts/YLayout.h"

#include <array>

/// A table, filled row by row, that takes a strip at the top of its area.
class YLayoutGrid final : public YLayout {
public:
    static constexpr int kMaximumColumns = 32;

    explicit YLayoutGrid(YControl& owner, int columns = 1, int rows = 0);

    /// Rows share the free height by their cells' layout ratios.
    bool verticalFill = false;
    /// Columns this far apart form a group: where one of them does not stretch, the others take the largest width.
    int columnGroupPeriod = 0;
    /// Above 0, each run of this many columns is as wide as the others, unless its cells need more. Its last column
    /// takes up the slack, whatever the layout ratios. Not for plastic cells.
    int evenColumnRun = 0;

    int GetColumns() const { return columns_; }
    /// Clamped to 1..kMaximumColumns. Controls in dropped columns and rows leave the layout.
    void SetColumns(int columns);
    int GetRowCount() const { return int(rows_.size()); }
    void SetRowCount(int rows);
    /// The next control starts a new last row.
    void AddRow();
    void SkipCells(int count = 1);
    /// Null for an empty cell, and outside the grid.
    YControl* GetCell(int column, int row) const;
    /// Adds rows as needed, and the cell's former control leaves the layout. Throws for a column that there is not.
    void PutInCell(int column, int row, YControl& control);
    /// For the control just added; with `skip`, the next one comes after the columns that it covers.
    void SetSpanAndSkip(YControl& control, int columns, bool skip = true);

    void AddControl(YControl& control) override;
    /// A row that is left empty goes too.
    void Remove(YControl& control) override;
    void LoadFromXML(const YXMLItem& element) override;
    void LoadChildAttributes(YControl& control, const YXMLItem& element) override;
    YRect Arrange(const YRect& area) override;
    void ComputeSize(YLayoutSize& size, SizeComputer computer) override;
    YElasticity GetElasticity() const override;

private:
    struct Row {
        std::array<YControl*, kMaximumColumns> cells{};
        // The working values of a pass.
        int height = 0, ratio = 0;
        bool allPlastic = false;
    };
    struct Column {
        int width = 0, ratio = 0;
    };
    using Columns = std::array<Column, kMaximumColumns>;

    void ClearCell(YControl*& cell);
    int GetColumnSpan(const YControl& control, int column) const;
    int GetCellWidth(const Columns& columns, const YControl& control, int column) const;
    template <class Visitor>
    void ForEachCell(Visitor visit) const;
    void MeasureRows(SizeComputer computer);
    void FillHeight(int height);
    void MeasurePlasticRows(const Columns& columns);
    bool MeasureColumnsForSize(Columns& columns, SizeComputer computer) const;
    Columns MeasureColumnsForArrange() const;
    void ShareWidth(Columns& columns, int width) const;
    Columns MeasureColumnsForRuns() const;
    void ShareWidthAmongRuns(Columns& columns, int width) const;
    void ApplyColumnGroups(Columns& columns) const;
    static void WidenForSpan(std::span<Column> span, int width);

    std::vector<Row> rows_;
    int columns_ = 1;
    int nextRow_ = 0, nextColumn_ = 0;
};
