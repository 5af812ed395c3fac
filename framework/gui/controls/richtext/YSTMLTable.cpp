/*
 * Lays out table rows and their cells. A row first settles the cells with a width of their own,
 * then divides what is left among the others by percentage, and keeps the results in the cells.
 * Layout has to come before Paint, which uses these widths and the heights stored in the cells.
 * Measuring overwrites the widths for the limit it was given, so a row must be laid out again
 * before it is painted. Sums are formed in 64 bits where needed and limited afterwards.
 */
#include "gui/controls/richtext/YSTMLTable.h"

#include "gui/controls/richtext/YSTMLAttributes.h"

namespace {

/// The width of which `percent` is at least `needed`; 0 for a cell that has no share.
int GetWholeFor(int needed, int percent) {
    // Rounds up, as rounding down could leave the cell a pixel short: 10 at 30% gives 1029 / 30 =
    // 34, whose share is 10, while the share of 33 is only 9.
    return percent > 0 ? LimitSTMLExtent((int64_t{needed} * 100 + percent - 1) / percent) : 0;
}

} // namespace

YSTMLTableCell::YSTMLTableCell(const YSTMLAttributes& attributes) {
    attributes.Read(u"width"_y, width_);
    attributes.Read(u"valign"_y, verticalAlign_, kVerticalObjectLayouts);
    attributes.Read(u"padding"_y, padding_);
    attributes.Read(u"autosize"_y, autosize_);
    attributes.Read(u"border"_y, border_.width);
    attributes.Read(u"borderalpha"_y, border_.alpha, 16);
    LoadBackground(attributes);
}

int YSTMLTableCell::ComputeHeight(const YSTMLContext& context, int width, int height) {
    const int frame = 2 * GetInset();
    // The content is laid out in the space within the insets, and the frame is added back to give
    // the cell's outer height.
    return YSTMLContainer::ComputeHeight(context, width - frame, height - frame) + frame;
}

YSize YSTMLTableCell::Measure(const YSTMLContext& context, int maximalWidth) {
    const int frame = 2 * GetInset();
    const YSize content = YSTMLContainer::Measure(context, maximalWidth - frame);
    return {content.width + frame, content.height + frame};
}

int YSTMLTableCell::GetMinimalWidth(const YSTMLContext& context) {
    // A fixed width from the mark-up is that of the content; the insets come on top.
    return std::max(YSTMLContainer::GetMinimalWidth(context), width_.GetFixed(context.drawer, YAxis::X)) +
           2 * GetInset();
}

int YSTMLTableCell::GetMinimalHeight(const YSTMLContext& context) {
    return YSTMLContainer::GetMinimalHeight(context) + 2 * GetInset();
}

void YSTMLTableCell::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) {
    inverted = PaintBackground(context, rect, inverted, border_);
    YRect content = rect.Inset(GetInset(), GetInset());
    // The distance from the content's first row to its last. It relies on the height that Layout
    // stored.
    const int span = GetHeight() - 2 * GetInset() - 1;
    // In a cell from 0 to 99 without insets, content of height 20 starts at 49 - 9 = 40 if centred
    // and at 99 - 19 = 80 at the bottom. Content that is too high starts at the upper inset, so
    // that only its end runs over.
    if (verticalAlign_ == YVerticalObjectLayout::Center)
        content.top = std::max(content.top, (rect.top + rect.bottom) / 2 - span / 2);
    else if (verticalAlign_ == YVerticalObjectLayout::Bottom)
        content.top = std::max(content.top, content.bottom - span);
    YSTMLContainer::Paint(context, content, inverted);
}

YSTMLTableRow::YSTMLTableRow(const YSTMLAttributes& attributes) {
    attributes.Read(u"height"_y, height_);
    attributes.Read(u"padding"_y, padding_);
    attributes.Read(u"cellspaces"_y, cellSpacing_);
    attributes.Read(u"border"_y, border_.width);
    attributes.Read(u"borderalpha"_y, border_.alpha, 16);
}

int YSTMLTableRow::GetFrameWidth() const {
    // There is one space fewer than there are cells, and none in an empty row. Three cells with
    // spacing 4 and inset 2 give 2 * 4 + 2 * 2 = 12.
    return LimitSTMLExtent(cellSpacing_ * std::max<int64_t>(std::ssize(cells_) - 1, 0) + 2 * GetInset());
}

// Returns the sum of the widths that do not depend on the row, and also gives a percentage to each
// sharing cell that has none. These percentages stay in the cells, so later calls find them
// already set.
int YSTMLTableRow::ComputeFixedWidths(const YSTMLContext& context) {
    int64_t fixed = 0, percentLeft = 100, unassigned = 0;
    for (const auto& cell : cells_) {
        if (cell->TakesShare()) {
            percentLeft -= cell->width_.value;
            unassigned += cell->width_.value == 0;
            continue;
        }
        // An autosize cell takes the width its content has when nothing limits it.
        const int inner = cell->autosize_ ? cell->Measure(context, kSTMLUnbounded).width
                                          : cell->width_.GetFixed(context.drawer, YAxis::X);
        cell->computedWidth_ = LimitSTMLExtent(inner + 2 * cell->GetInset());
        fixed += cell->computedWidth_;
    }
    for (const auto& cell : cells_) {
        if (cell->TakesShare() && cell->width_.value == 0) {
            // Dividing what is left by the cells still waiting spreads the rounding: three cells
            // without a percentage get 33, 67 / 2 = 33 and 34, which makes 100 in total.
            cell->width_.value = LimitSTMLExtent(percentLeft / unassigned--);
            percentLeft -= cell->width_.value;
        }
    }
    return LimitSTMLExtent(fixed);
}

int YSTMLTableRow::ComputeCellWidths(const YSTMLContext& context, int width) {
    const int fixed = ComputeFixedWidths(context);
    // A row 300 wide with a frame of 20 and fixed cells of 80 leaves 200 to share, so a cell with
    // 50% becomes 100 wide.
    const int shared = LimitSTMLExtent(int64_t{width} - GetFrameWidth() - fixed);
    for (const auto& cell : cells_)
        if (cell->TakesShare())
            cell->computedWidth_ = cell->width_.GetShareOf(shared);
    return fixed;
}

int YSTMLTableRow::ComputeHeight(const YSTMLContext& context, int width, int height) {
    // Has to come first, because the cells' heights depend on their widths.
    ComputeCellWidths(context, width);
    int highest = 0;
    for (const auto& cell : cells_)
        highest = std::max(highest, cell->Layout(context, cell->computedWidth_, height - 2 * GetInset()));
    // The tallest cell sets the least height; the mark-up can only make the row higher.
    return height_.Resolve(context.drawer, YAxis::Y, highest + 2 * GetInset(), height);
}

YSize YSTMLTableRow::Measure(const YSTMLContext& context, int maximalWidth) {
    // With a fixed height the cells need not be measured for theirs, and the row reports its
    // minimal width.
    if (HasFixedHeight())
        return {GetMinimalWidth(context), height_.GetFixed(context.drawer, YAxis::Y)};
    const int fixed = ComputeCellWidths(context, maximalWidth);
    int shared = 0, highest = 0;
    for (const auto& cell : cells_) {
        const YSize size = cell->Measure(context, cell->computedWidth_);
        highest = std::max(highest, size.height);
        // The shared part must be wide enough for the most demanding cell: one that needs 10 at
        // 25% asks for 40 in all. Taking the maximum satisfies the others as well.
        if (cell->TakesShare())
            shared = std::max(shared, GetWholeFor(size.width, cell->width_.value));
    }
    return {GetFrameWidth() + fixed + shared, highest + 2 * GetInset()};
}

int YSTMLTableRow::GetMinimalWidth(const YSTMLContext& context) {
    // Needed before the loop even apart from its result, as it sets the percentages that the loop
    // reads.
    const int fixed = ComputeFixedWidths(context);
    int shared = 0;
    for (const auto& cell : cells_)
        if (cell->TakesShare())
            shared = std::max(shared, GetWholeFor(cell->GetMinimalWidth(context), cell->width_.value));
    return GetFrameWidth() + fixed + shared;
}

int YSTMLTableRow::GetMinimalHeight(const YSTMLContext& context) {
    // A fixed height is reported as it stands, without looking at the cells.
    if (HasFixedHeight())
        return height_.GetFixed(context.drawer, YAxis::Y);
    int highest = 0;
    for (const auto& cell : cells_)
        highest = std::max(highest, cell->GetMinimalHeight(context));
    return highest + 2 * GetInset();
}

void YSTMLTableRow::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) {
    inverted = PaintBackground(context, rect, inverted, border_);
    const YRect inner = rect.Inset(GetInset(), GetInset());
    int left = inner.left;
    for (const auto& cell : cells_) {
        // The first column after the cell, hence the -1 for the inclusive edge. A cell 30 wide at
        // 10 covers 10 to 39, and with a spacing of 2 the next one starts at 42. Each cell gets
        // the row's full inner height.
        const int next = LimitSTMLExtent(left + cell->computedWidth_);
        if (next > left)
            cell->Paint(context, {left, inner.top, next - 1, inner.bottom}, inverted);
        left = next + cellSpacing_;
    }
}

// One cell that can wrap is enough, since the height of the row may then change with its width.
bool YSTMLTableRow::CanWrap() const {
    return std::ranges::any_of(cells_, &YSTMLItem::CanWrap);
}
