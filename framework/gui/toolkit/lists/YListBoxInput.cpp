// What the mouse and the keys do in a list box.

#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/scrolling/YScrollBar.h"

// Empty lists leave here, so the handlers below can rely on ItemAtPoint giving a valid index and
// on the current item existing.
bool YListBox::HandleMouseEvent(const YSystemEvent& event) {
    if (items_.IsEmpty())
        return YControl::HandleMouseEvent(event);

    switch (event.kind) {
    case YSystemEvent::LeftDown: HandlePress(event); return true;
    // With selectOnMove a mere move is treated like a press. Otherwise a move matters only as a
    // drag, after a press among the items.
    case YSystemEvent::MouseMove:
        if (selectOnMove)
            HandlePress(event);
        else if (pressed_ && itemMovable)
            DragTo(ItemAtPoint(ToLocal(event)));
        return true;
    // The press ends wherever the button is released, but the release counts as handled only
    // inside the list.
    case YSystemEvent::LeftUp: EndPress(); return GetInclusiveClientRect().Contains(ToLocal(event));
    case YSystemEvent::MouseLeave:
        // In a drag this comes only when the capture is taken away, in place of the release.
        EndPress();
        return false;
    case YSystemEvent::MouseWheel: HandleWheel(event); return true;
    case YSystemEvent::KeyDown:
    case YSystemEvent::KeyUp: return HandleKey(event) || YControl::HandleMouseEvent(event);
    default: return YControl::HandleMouseEvent(event);
    }
}

YControl::Cursor YListBox::GetCursor(YPoint point) const {
    // ItemAtPoint gives the nearest item even for a point beside it, so the check box rectangle
    // decides. IsOnCheckBox also rejects -1 before the item is accessed.
    if (const int index = ItemAtPoint(point); IsOnCheckBox(index, point))
        return items_[index]->enabled ? YStdCursor::Link : YStdCursor::No;
    return YControl::GetCursor(point);
}

bool YListBox::IsOnCheckBox(int index, YPoint point) const {
    return IsValidIndex(index) && ShowsCheckBox(*items_[index]) && GetCheckBoxRectangle(index).Contains(point);
}

void YListBox::HandlePress(const YSystemEvent& event) {
    const YPoint point = ToLocal(event);
    moved_ = false;
    if (!GetInclusiveClientRect().Contains(point))
        return;
    const int index = ItemAtPoint(point);
    // A hand that trembles on a check box must not drag the current item there.
    if (event.kind == YSystemEvent::LeftDown && IsOnCheckBox(index, point))
        return ToggleCheck(index, true);
    pressed_ = true;
    if (!skipDisabled || items_[index]->enabled)
        SelectFromInput(event, index);
}

void YListBox::EndPress() {
    pressed_ = false;
    // The flag is cleared before the event goes out, so a release followed by a MouseLeave posts
    // OnMoveEnd only once.
    if (std::exchange(moved_, false))
        OnMoveEnd.Post({this});
}

void YListBox::HandleWheel(const YSystemEvent& event) {
    if (selectOnMove)
        return;
    // Without a visible bar there is nothing to scroll, and the wheel moves the current item by
    // whole rows: one step up in 3 columns goes from index 7 to 4. From index 1 it would be -2,
    // which SelectFromInput ignores.
    if (scrollBar_.IsVisibleOnScreen())
        scrollBar_.HandleMouseEvent(event);
    else
        SelectFromInput(event, current_ - event.GetWheelSteps() * GetRowLength());
}

bool YListBox::HandleKey(const YSystemEvent& event) {
    const bool down = event.kind == YSystemEvent::KeyDown;
    if (event.key == YKey::Return)
        return HandleEnter(down);
    if (down && event.key == 'A' && event.Has(YButtons::Ctrl) && multiSelect) {
        SelectAll(true, true);
        return true;
    }

    const std::optional<int> target = GetKeyTarget(event.key);
    if (target && down)
        SelectFromInput(event, *target);
    // A key that names a target is handled on release too, and also when the target lies outside
    // the list, so it does not reach the base class at the end of the list.
    return target.has_value();
}

// Enter activates in a plain list, flips the current item's selection with multiSelect, and
// otherwise toggles its check box. In a plain list the release is claimed only when OnActivate has
// handlers.
bool YListBox::HandleEnter(bool down) {
    const YListBoxItem& item = *items_[current_];
    if (!multiSelect && !ShowsCheckBox(item))
        return down ? OnActivate.Post({this}) : OnActivate.HasHandlers();
    if (down && multiSelect)
        SelectItem(current_, !item.selected, true);
    else if (down)
        ToggleCheck(current_, true);
    return true;
}

std::optional<int> YListBox::GetKeyTarget(int key) const {
    // Skips disabled items in the direction of the key and may run off the list: with 5 items,
    // index 3 current and index 4 disabled, Down yields 5, and the current item stays.
    const auto firstEnabled = [this](int index, int step) {
        while (skipDisabled && IsValidIndex(index) && !items_[index]->enabled)
            index += step;
        return index;
    };
    const int row = GetRowLength();
    switch (key) {
    // The step is a whole row, so that skipping a disabled item stays in the same column.
    case YKey::Up: return firstEnabled(current_ - row, -row);
    case YKey::Down: return firstEnabled(current_ + row, row);
    case YKey::PageUp: return firstEnabled(current_ - visibleCount_, -1);
    case YKey::PageDown: return firstEnabled(current_ + visibleCount_, 1);
    case YKey::Home: return firstEnabled(0, 1);
    case YKey::End: return firstEnabled(GetItemCount() - 1, -1);
    case YKey::Left: return firstEnabled(GetNeighbourInRow(-1), -1);
    case YKey::Right: return firstEnabled(GetNeighbourInRow(1), 1);
    default: return {};
    }
}

// In fixed rows the neighbour is the next index, even across the end of a row. Measured items run
// down the columns, so there the neighbour is looked up one column width beside the row's centre.
int YListBox::GetNeighbourInRow(int direction) const {
    // With one column -1 is no item, so Left and Right are consumed without effect.
    if (columnCount_ < 2)
        return -1;
    if (GetRowHeight() > 0)
        return current_ + direction;

    const YRect row = GetItemRectangle(current_);
    const int x = row.Center().x + direction * columnWidth_, left = GetInclusiveClientRect().left;
    // Beyond the first column, or when the current item is out of view, the first visible item is
    // taken; beyond the last column, the last visible one.
    if (row.IsEmpty() || x < left)
        return top_;
    return x >= left + columnCount_ * columnWidth_ ? top_ + visibleCount_ - 1 : ItemAtPoint({x, row.top});
}

void YListBox::SelectFromInput(const YSystemEvent& event, int index) {
    if (!IsValidIndex(index))
        return;
    if (!multiSelect)
        return SetSelected(index, true);

    // A plain press on the item that is already current leaves the selection alone, so that
    // several selected items can be dragged together.
    const bool toggle = event.Has(YButtons::Ctrl), another = index != current_;
    if (another && !toggle)
        SelectAll(false);
    // The range runs from the anchor: with anchor 2, index 5 selects 2 to 5. Only current_ moves
    // here, as SetSelected would move the anchor too, and the next range would start elsewhere.
    // With Ctrl the range is added to the selection.
    if (event.Has(YButtons::Shift)) {
        for (int inRange = std::min(index, anchor_); inRange <= std::max(index, anchor_); ++inRange)
            SelectItem(inRange, true);
        InvalidateItem(std::exchange(current_, index));
        InvalidateItem(index);
    } else {
        // Without Ctrl everything was just deselected, so the negation always selects; with Ctrl
        // it flips the item.
        if (toggle || another)
            SelectItem(index, !items_[index]->selected);
        SetSelected(index);
    }
    // One event covers the whole gesture, since the calls above are silent.
    OnSelect.Post({this});
}

void YListBox::DragTo(int target) {
    if (target == current_)
        return;
    if (multiSelect)
        MoveSelectedItems(target - current_);
    else
        items_.MoveItem(current_, target);
    current_ = anchor_ = target;
    // The rows are laid out in the new order before EnsureVisible, because the heights of measured
    // items move along with them.
    Invalidate();
    EnsureVisible(target);
    moved_ = true;
    OnMove.Post({this});
}

/// They keep their order, and close up against the end of the list when they reach it.
void YListBox::MoveSelectedItems(int distance) {
    // Works from the end the items move towards, so that no moved item overtakes another. With 5
    // items, 1 and 3 selected and a distance of 2, item 3 goes to 4, and item 1 then to 3.
    const int inwards = distance < 0 ? 1 : -1;
    int limit = distance < 0 ? 0 : GetItemCount() - 1;
    for (int index = limit; IsValidIndex(index); index += inwards) {
        if (!items_[index]->selected)
            continue;
        const int target = distance < 0 ? std::max(index + distance, limit) : std::min(index + distance, limit);
        items_.MoveItem(index, target);
        // The next item can get no further than just behind this one.
        limit = target + inwards;
    }
}
