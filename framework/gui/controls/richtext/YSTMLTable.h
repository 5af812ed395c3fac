#pragma once

#include "gui/controls/YControlIds.h"
#include "gui/controls/richtext/YSTMLItem.h"

/// <td>. Without a "width" it gets an equal share of what the other cells leave.
class YSTMLTableCell final : public YSTMLContainer {
public:
    YSTMLTableCell() = default;
    explicit YSTMLTableCell(const YSTMLAttributes& attributes);
    /// A cell as wide as its content.
    explicit YSTMLTableCell(YVerticalObjectLayout align) : verticalAlign_(align), autosize_(true) {}

    YSize Measure(const YSTMLContext& context, int maximalWidth) override;
    int GetMinimalWidth(const YSTMLContext& context) override;
    int GetMinimalHeight(const YSTMLContext& context) override;
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) override;

private:
    friend class YSTMLTableRow;

    int ComputeHeight(const YSTMLContext& context, int width, int height) override;
    int GetInset() const { return padding_ + border_.width; }
    bool TakesShare() const { return width_.IsPercent() && !autosize_; }

    YSTMLSize width_{YSTMLSize::Kind::Percent};
    int computedWidth_ = 0; ///< What the row gave it last, its inset included.
    int padding_ = 2;
    Border border_;
    YVerticalObjectLayout verticalAlign_ = YVerticalObjectLayout::Top;
    bool autosize_ = false;
};

/// <tr>: cells side by side. Rows know nothing of each other; columns line up by having the same widths.
class YSTMLTableRow final : public YSTMLItem {
public:
    YSTMLTableRow() = default;
    explicit YSTMLTableRow(const YSTMLAttributes& attributes);

    YSTMLTableCell& Add(std::unique_ptr<YSTMLTableCell> cell) { return *cells_.emplace_back(std::move(cell)); }
    /// Null while it has none.
    YSTMLTableCell* GetLastCell() const { return cells_.empty() ? nullptr : cells_.back().get(); }

    YSize Measure(const YSTMLContext& context, int maximalWidth) override;
    int GetMinimalWidth(const YSTMLContext& context) override;
    int GetMinimalHeight(const YSTMLContext& context) override;
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) override;
    bool CanWrap() const override;

private:
    int ComputeHeight(const YSTMLContext& context, int width, int height) override;
    int GetInset() const { return padding_ + border_.width; }
    bool HasFixedHeight() const { return height_.IsSet() && !height_.IsPercent(); }
    /// The width that is not the cells': the row's inset, and the spaces between them.
    int GetFrameWidth() const;
    /// Sizes the cells that take no share and answers their sum; gives the unclaimed percentage to those without one.
    int ComputeFixedWidths(const YSTMLContext& context);
    /// Sizes all cells for a row of that width, and answers the sum of the fixed ones.
    int ComputeCellWidths(const YSTMLContext& context, int width);

    std::vector<std::unique_ptr<YSTMLTableCell>> cells_;
    YSTMLSize height_;
    int padding_ = 0, cellSpacing_ = 0;
    Border border_;
};
