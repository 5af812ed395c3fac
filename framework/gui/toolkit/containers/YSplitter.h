#pragma once

#include "gui/controls/YPanel.h"

/// A grid of children, with bars between its columns and rows that the user drags.
class YSplitter : public YPanel {
public:
    YSplitter(YControl* parent, const YString& id = {}, bool background = false);

    /// Controls in cells that are dropped stay its children.
    void SetGrid(int columns, int rows);
    /// Takes a child, or null. The child's layout ratios become the weights of its column and row.
    /// Throws `YException` outside the grid.
    void SetCell(int column, int row, YControl* control);
    /// Null for an empty cell, and outside the grid.
    YControl* GetCell(int column, int row) const;
    /// Columns lie along X, and rows along Y.
    int GetBandCount(YAxis axis) const { return int(bands_[axis].size()); }
    double GetBandSize(YAxis axis, int index) const { return bands_[axis].at(size_t(index)); }
    /// The index of the bar between columns and of that between rows; -1 for none. Bar i follows band i.
    YPerAxis<int> HitTestSeparators(YPoint point) const;

    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override;
    void Initialize() override;
    void PaintContent(YDrawer& drawer) override;
    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override;
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

private:
    bool HasCell(int column, int row) const;
    bool IsDragging() const { return dragged_.x >= 0 || dragged_.y >= 0; }
    int GetBarSize(YAxis axis) const;
    int GetMinimum(YAxis axis, int index) const;
    /// From the client rectangle's edge; one past the last band gives where another would start.
    int GetBandStart(YAxis axis, int index) const;
    YRect GetBarRect(YAxis axis, int index) const;
    void FitSizes(YAxis axis, int available);
    void MoveSeparator(YAxis axis, int index, int position);

    /// The sizes of the columns and rows, in pixels.
    YPerAxis<std::vector<double>> bands_;
    /// By row, then column.
    std::vector<std::vector<YControlRef<>>> cells_;
    YPerAxis<int> dragged_{-1, -1}, grabOffset_;
};
