// Where a list box's items lie, how it scrolls, and how it paints them.

#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/toolkit/lists/YItemPaintGuard.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/scrolling/YScrollBar.h"

namespace {

/// At both sides of a check box.
constexpr int kListCheckBoxMargin = 4;

// Rounds up to a multiple: 7 items in rows of 3 give 9. The row length must be at least 1.
// UpdateFixedRows uses it for pixels as well.
int RoundUpToRows(int count, int rowLength) {
    return (count + rowLength - 1) / rowLength * rowLength;
}

} // namespace

int YListBox::GetItemHeight() const {
    return itemHeight_ ? *itemHeight_ : GetMetric(YStdSize::DefaultListBoxItemHeight);
}

void YListBox::SetItemHeight(int height) {
    height = std::clamp(height, 0, kMaximumItemExtent);
    // An unset height differs from every number, so the first explicit height lays the list out
    // even if it equals the style's.
    if (std::exchange(itemHeight_, height) != height)
        Invalidate();
}

void YListBox::SetColumnCount(int count) {
    // At least 1, as the count is a divisor in the layout; the same holds for the column width.
    columnCount_ = std::clamp(count, 1, kMaximumItemExtent);
    Invalidate();
}

void YListBox::SetColumnWidth(int pixels) {
    // Does not lay out by itself. Unless the column count is computed, the next Invalidate with a
    // width replaces this value by the width divided by the count.
    columnWidth_ = std::clamp(pixels, 1, kMaximumItemExtent);
}

void YListBox::SetComputeColumnCount(bool compute) {
    computeColumnCount_ = compute;
    Invalidate();
}

// 0 is the mark for measured items that the other methods test. A small height that scales down to
// nothing is therefore raised to 1.
int YListBox::GetRowHeight() const {
    // The style has already scaled its own height.
    return GetItemHeight() == 0 ? 0 : std::max(itemHeight_ ? ScaleY(*itemHeight_) : GetItemHeight(), 1);
}

// Measured items follow each other down a column, so there a step of one row is a step of one
// item.
int YListBox::GetRowLength() const {
    return GetRowHeight() > 0 ? columnCount_ : 1;
}

int YListBox::GetCheckBoxRoom() const {
    return GetMetric(YStdSize::ListBoxItemCheckBoxSize) + 2 * kListCheckBoxMargin;
}

// The height is 0 for measured items, as GetRowHeight is 0 for them.
YSize YListBox::GetContentSize() const {
    // A count that follows from the width must not feed back into it.
    return {GetCheckBoxRoom() * (computeColumnCount_ ? 1 : columnCount_),
            GetRowHeight() * std::clamp(minimumVisibleRows, 0, kMaximumItemExtent)};
}

void YListBox::Initialize() {
    YControl::Initialize();
    // Follows the base call, since Invalidate asks IsInitialized before it selects the current
    // item.
    Invalidate();
}

void YListBox::Invalidate() {
    // For an empty list this is 0, which keeps current_ at 0 and ends the loop below before it
    // accesses an item.
    const int last = std::max(GetItemCount() - 1, 0);
    current_ = std::min(current_, last);
    anchor_ = std::min(anchor_, last);
    // Searches forward only, and stops at the last item even if that is disabled.
    while (skipDisabled && current_ < last && !items_[current_]->enabled)
        ++current_;

    // One value follows from the other: a width of 320 gives 3 columns of 100, or makes 3 columns
    // 106 wide. Without a width yet, both stay as they were set.
    if (const int width = GetInclusiveClientRect().Width(); width > 0 && computeColumnCount_)
        columnCount_ = std::max(width / columnWidth_, 1);
    else if (width > 0)
        columnWidth_ = std::max(width / columnCount_, 1);
    // Needs the columns from above, and gives SelectItem below the new rectangles to repaint.
    UpdateScrollBars();

    // Not before it shows: its owner may still be adding the items that are to be selected.
    if (multiSelect && IsInitialized() && GetFirstSelected() < 0)
        SelectItem(current_, true);
    YControl::Invalidate();
}

int YListBox::MeasureItemHeight(YDrawer& drawer, int index) const {
    const YListBoxItem& item = *items_[index];
    const YContent content = item.GetContent();
    // The same margins and check box room that painting leaves out: a column of 100 with a box of
    // 16 leaves 100 - 4 - 24 = 72. When nothing is left, the minimal height is used. At least 1 is
    // returned, since FindMeasuredPlace divides by a row's height.
    const int width = columnWidth_ - 2 * kContentMargin - (ShowsCheckBox(item) ? GetCheckBoxRoom() : 0);
    return std::max(width > 0 ? content->GetHeightForWidth(drawer, width) : content->GetMinimalSize(drawer).height, 1);
}

YListBox::Page YListBox::LayOutMeasured(int first) const {
    const YRect& area = GetInclusiveClientRect();
    YMeasuringDrawer drawer(*this);
    Page page;
    int column = 0, y = area.top;
    // Stops after the first item that shows only in part, as nothing can follow it.
    for (int index = first; index < GetItemCount() && page.whole == int(page.rows.size()); ++index) {
        const int height = MeasureItemHeight(drawer, index);
        const bool lastColumn = column == columnCount_ - 1;
        // An item that does not fit starts the next column, except in the last one, where it is
        // cut off. One already at the top stays, since it would fit no better elsewhere. With 100
        // pixels, 2 columns and heights of 60, the second item opens column 1 and the third is cut
        // off below it.
        if (y + height - 1 > area.bottom && y > area.top && !lastColumn) {
            ++column;
            y = area.top;
        }
        if (y > area.bottom)
            break;
        page.rows.push_back(YRect::FromSize({area.left + column * columnWidth_, y}, {columnWidth_, height}));
        y += height;
        // An item too tall for an earlier column still counts as whole; otherwise the loop would
        // end with the later columns empty.
        if (y - 1 <= area.bottom || column < columnCount_ - 1)
            ++page.whole;
    }
    return page;
}

void YListBox::UpdateFixedRows(int rowHeight) {
    const YRect& area = GetInclusiveClientRect();
    // Whole rows make the page, and a cut-off row adds to the visible ones: a height of 50 with
    // rows of 20 in 2 columns gives 4 and 6.
    pageCount_ = area.Height() / rowHeight * columnCount_;
    visibleCount_ = RoundUpToRows(area.Height(), rowHeight) / rowHeight * columnCount_;
    // Must come after pageCount_, which ClampTopIndex reads.
    top_ = ClampTopIndex(top_);
    for (int place = 0; place < std::min(visibleCount_, GetItemCount() - top_); ++place) {
        const YPoint corner{place % columnCount_ * columnWidth_, place / columnCount_ * rowHeight};
        rows_.push_back(YRect::FromSize(area.TopLeft() + corner, {columnWidth_, rowHeight}));
    }
}

void YListBox::UpdateMeasuredRows() {
    top_ = std::min(top_, GetItemCount() - 1);
    Page page = LayOutMeasured(top_);
    // Where the end of the list leaves room, earlier items come into view.
    const auto reachesEnd = [this](int first, const Page& shown) { return first + shown.whole == GetItemCount(); };
    // Goes back one item at a time while the last one still shows whole. If the last 4 of 10 items
    // fit, a top index of 9 ends at 6, because from 5 the tenth no longer fits.
    while (top_ > 0 && reachesEnd(top_, page)) {
        Page earlier = LayOutMeasured(top_ - 1);
        if (!reachesEnd(top_ - 1, earlier))
            break;
        page = std::move(earlier);
        --top_;
    }
    rows_ = std::move(page.rows);
    // Never 0 here, because EnsureVisible takes 0 to mean that there is no page.
    pageCount_ = std::max(page.whole, 1);
    visibleCount_ = std::max(int(rows_.size()), pageCount_);
}

void YListBox::UpdateScrollBars() {
    rows_.clear();
    pageCount_ = visibleCount_ = 0;
    const int count = GetItemCount();
    if (count == 0 || GetInclusiveClientRect().IsEmpty()) {
        // The index is kept as far as there are items, so a position set before the control has a
        // size survives.
        top_ = ClampTopIndex(top_);
        return scrollBar_.SetRange(0, 0, 0, 1);
    }

    if (const int rowHeight = GetRowHeight(); rowHeight > 0)
        UpdateFixedRows(rowHeight);
    else
        UpdateMeasuredRows();
    const int rowLength = GetRowLength();
    // An incomplete last row counts as a full one when the list scrolls in columns: 7 items in 3
    // columns with a page of 6 give 9 instead of 6.
    const int maximum = rowLength > 1 && count > pageCount_ ? RoundUpToRows(count, rowLength) : count - 1;
    scrollBar_.increase = rowLength;
    scrollBar_.SetRange(0, maximum, top_, std::max(pageCount_, 1));
}

int YListBox::ClampTopIndex(int index) const {
    const int rowLength = GetRowLength();
    // Measured items are pulled back by the layout, which alone knows how many of the last ones fit.
    const int lastPage = GetRowHeight() > 0 ? std::max(pageCount_, rowLength) : 1;
    // With 10 items in 3 columns and a page of 6, the last top index is 12 - 6 = 6. An index of 8
    // becomes 6, and 5 becomes 3, the start of its row.
    const int last = std::max(RoundUpToRows(GetItemCount(), rowLength) - lastPage, 0);
    return std::clamp(index, 0, last) / rowLength * rowLength;
}

void YListBox::SetTopIndex(int index) {
    const int previous = std::exchange(top_, ClampTopIndex(index));
    // Also ends the round trip if the bar reports back the position it has just been given.
    if (top_ == previous)
        return;
    UpdateScrollBars();
    // Laying out measured items may have pulled the top back to where it was, and then nothing has
    // scrolled.
    if (top_ == previous)
        return;
    // The base version only, as the layout has just been done.
    YControl::Invalidate();
    OnScroll.Post({this});
}

void YListBox::EnsureVisible(int index) {
    if (items_.IsEmpty())
        return;
    index = std::clamp(index, 0, GetItemCount() - 1);
    if (pageCount_ == 0 || index < top_)
        return SetTopIndex(index);
    if (index < top_ + pageCount_)
        return;

    // Puts the item at the end of the page, but SetTopIndex rounds down to a row: with 3 columns
    // and a page of 6, index 7 asks for 2 and gets 0. The loop then goes on by rows, to 3, and
    // gives up when the top no longer changes.
    SetTopIndex(index - pageCount_ + 1);
    // How many measured items fit depends on which they are.
    for (int previous = -1; index >= top_ + pageCount_ && std::exchange(previous, top_) != top_;)
        SetTopIndex(top_ + GetRowLength());
}

int YListBox::ItemAtPoint(YPoint point) const {
    if (rows_.empty())
        return items_.IsEmpty() ? -1 : top_;
    const YRect& area = GetInclusiveClientRect();
    const int column = std::clamp((point.x - area.left) / columnWidth_, 0, columnCount_ - 1);
    const int rowHeight = GetRowHeight();
    // In rows of 20 with 2 columns, a point at y 45 in column 1 gives 1 + 2 * 2 = 5. Points above
    // or below the list give places outside the page, which lets a drag scroll.
    const int place =
        rowHeight > 0 ? column + (point.y - area.top) / rowHeight * columnCount_ : FindMeasuredPlace(column, point.y);
    return std::clamp(top_ + place, 0, GetItemCount() - 1);
}

int YListBox::FindMeasuredPlace(int column, int y) const {
    // Beyond the page, all are taken to be as high as the first.
    const YRect& area = GetInclusiveClientRect();
    // ItemAtPoint has already dealt with empty rows_, so there is a first row to divide by.
    if (y < area.top)
        return (y - area.top) / rows_.front().Height();
    if (y > area.bottom)
        return visibleCount_ + (y - area.bottom) / rows_.front().Height();

    const int left = area.left + column * columnWidth_;
    // The rows are stored column by column, so the number of rows before the point is the place
    // itself. If column 0 holds 3 items, the second one in column 1 has 3 + 1 = 4.
    const auto isBefore = [&](const YRect& row) { return row.left < left || (row.left == left && row.bottom < y); };
    return int(std::ranges::count_if(rows_, isBefore));
}

YRect YListBox::GetItemRectangle(int index) const {
    // rows_ starts at top_, so the index is shifted; -1 and items out of view give the empty
    // rectangle.
    return index >= top_ && index - top_ < int(rows_.size()) ? rows_[size_t(index - top_)] : YRect();
}

YRect YListBox::GetCheckBoxRectangle(int index) const {
    const YRect row = GetItemRectangle(index);
    if (row.IsEmpty())
        return row;
    const int side = GetMetric(YStdSize::ListBoxItemCheckBoxSize);
    // Centred in the row: a box of 16 in a row of 21 starts 10 - 8 = 2 below its top. Painting and
    // hit testing both use this rectangle.
    return YRect::FromSize(row.TopLeft() + YPoint{kListCheckBoxMargin, row.Height() / 2 - side / 2}, {side, side});
}

void YListBox::PaintContent(YDrawer& drawer) {
    const YClipGuard clip(drawer, GetInclusiveClientRect());
    // Goes by the rows of the last layout, so a change in the number of items has to be followed
    // by Invalidate before painting.
    for (int index = top_; index < top_ + int(rows_.size()); ++index) {
        const YRect row = GetItemRectangle(index);
        if (row.Intersects(drawer.GetClipRect())) {
            // Lives for one item, so the clip and the disabled state do not carry over to the
            // next.
            const YItemPaintGuard guard(drawer, row, items_[index]->enabled);
            PaintItem(drawer, row, index);
        }
    }
}

void YListBox::PaintItem(YDrawer& drawer, const YRect& row, int index) {
    const YListBoxItem& item = *items_[index];
    const bool current = index == current_;
    // With multiSelect the highlight follows the item's own flag, and the current item is passed
    // on separately, as it need not be selected.
    GetStyle().DrawListItem(*this, drawer, row, {item.enabled, multiSelect ? item.selected : current, current});

    YRect rest = row;
    if (ShowsCheckBox(item)) {
        const YRect box = GetCheckBoxRectangle(index);
        GetStyle().DrawCheckIcon(*this, drawer, item.GetCheck(), box);
        rest.left = box.right + kListCheckBoxMargin;
    }
    PaintItemContent(drawer, rest, index);
}

void YListBox::PaintItemContent(YDrawer& drawer, const YRect& rect, int index) {
    // The inset must match the margin that MeasureItemHeight subtracts, or text would wrap
    // differently from how it was measured.
    items_[index]->GetContent()->Paint(drawer, rect.Inset(kContentMargin, 0));
}
