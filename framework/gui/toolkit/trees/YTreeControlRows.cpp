// A tree's rows on the screen: their geometry, their painting, and the mouse and keys.

#include "gui/toolkit/lists/YItemPaintGuard.h"
#include "gui/toolkit/scrolling/YScrollBar.h"
#include "gui/toolkit/trees/YTreeControl.h"

namespace {

// In pixels, at any scale.
constexpr int kTreeMargin = 2;
// Unscaled: its uses pass it through `ScaleX`.
constexpr int kTreeIndent = 14;
/// From the start of a level to its vertical line.
constexpr int kTreeLineOffset = 5;
/// After the horizontal line, and after the check box.
constexpr int kTreeGap = 4;
constexpr int kExpandBoxSize = 13;

} // namespace

// Items know no row number, so this walks down from the first visible one. With rows of 20 pixels,
// a y of 45 below the top gives 45 / 20 = 2 steps and so the third row. A y above the area answers
// the first visible item, one below the last row null.
YTreeControlItem* YTreeControl::GetItemAtPosition(int y) const {
    Item* item = GetFirstVisibleItem();
    for (int row = (y - GetInclusiveClientRect().top) / GetRowHeight(); item && row > 0; --row)
        item = GetNextItem(item);
    return item;
}

// Walks the rows that start within the area; an item that is not among them gets the empty
// rectangle. Edges are inclusive, so a row of 20 pixels from 0 ends at 19.
YRect YTreeControl::GetRowRect(const Item* item) const {
    const YRect& area = GetInclusiveClientRect();
    const int height = GetRowHeight();
    int top = area.top;
    for (Item* row = GetFirstVisibleItem(); row && top <= area.bottom; row = GetNextItem(row), top += height)
        if (row == item)
            return {area.left, top, area.right, top + height - 1};
    return {};
}

// A shown root is indented by one level, which leaves room for its line and expand box. When it is
// hidden, its children at depth 1 take that same place: 2 + 14 = 16 pixels from the edge at a
// scale of one.
int YTreeControl::GetItemLeft(const Item& item) const {
    return GetInclusiveClientRect().left + kTreeMargin + (item.GetDepth() + showRoot) * ScaleX(kTreeIndent);
}

YTreeControlItem* YTreeControl::GetCheckBoxItemAt(YPoint point) const {
    Item* item = GetItemAtPosition(point.y);
    if (!item || !ShowsCheckBox(*item))
        return nullptr;
    // Only x is compared with the box, so the whole height of the row counts as a hit. Whether the
    // item is enabled is left to `HandlePress`.
    const int x = point.x - GetItemLeft(*item);
    return x >= 0 && x <= GetMetric(YStdSize::TreeItemCheckBoxSize) ? item : nullptr;
}

YTreeControlItem* YTreeControl::GetExpandBoxItemAt(YPoint point) const {
    Item* item = GetItemAtPosition(point.y);
    if (!item)
        return nullptr;
    const int x = point.x - GetItemLeft(*item);
    // The expand box lies in the indent before the item, hence the negative range, and the whole
    // indent answers for it. `HasChildren` comes last, so that a dynamic item is probed only when
    // the point is there.
    return x >= -ScaleX(kTreeIndent) && x <= 0 && item->HasChildren() ? item : nullptr;
}

void YTreeControl::PaintContent(YDrawer& drawer) {
    const YRect& area = GetInclusiveClientRect();
    const YClipGuard clip(drawer, area);
    const YRect dirty = drawer.GetClipRect();
    YRect row = YRect::FromSize(area.TopLeft(), {area.Width(), GetRowHeight()});
    for (Item* item = GetFirstVisibleItem(); item && row.top <= dirty.bottom; item = GetNextItem(item)) {
        // A row above the dirty part is not painted, but it still moves the rectangle on, so that
        // the rows below keep their places.
        if (row.Intersects(dirty)) {
            const YItemPaintGuard guard(drawer, row, item->enabled);
            PaintItem(drawer, row.Inset(kTreeMargin, 0), *item);
        }
        row = row.Moved({0, row.Height()});
    }
}

void YTreeControl::PaintItem(YDrawer& drawer, const YRect& row, Item& item) {
    const bool focused = &item == focusedItem_;
    // This comes first so that lines, check box and content lie on top of it. A disabled item that
    // has the focus passes the third flag without the second.
    GetStyle().DrawListItem(*this, drawer, row, {item.enabled, item.enabled && focused, focused});
    if (drawLines)
        PaintLines(drawer, row, item);

    YRect rest{GetItemLeft(item), row.top, row.right, row.bottom};
    if (ShowsCheckBox(item)) {
        const int side = GetMetric(YStdSize::TreeItemCheckBoxSize);
        // Centred by halves: a row height of 20 and a side of 13 put the box 10 - 6 = 4 pixels
        // below the row's top.
        const YRect box = YRect::FromSize({rest.left, row.top + row.Height() / 2 - side / 2}, {side, side});
        GetStyle().DrawCheckIcon(*this, drawer, item.GetCheck(), box);
        rest.left = box.right + kTreeGap;
    }
    item.GetContent()->Paint(drawer, rest);
}

void YTreeControl::PaintLines(YDrawer& drawer, const YRect& row, Item& item) const {
    const YStyle& style = GetStyle();
    const int left = GetItemLeft(item);
    // Where the vertical line of the item's level meets its horizontal one. At a scale of one that
    // is 14 - 5 = 9 pixels left of the item, and the horizontal line stops 4 pixels short of it.
    const YPoint joint{left - ScaleX(kTreeIndent) + ScaleX(kTreeLineOffset), row.Center().y};
    // The vertical line runs on to the next row only if a sibling follows; for the last child it
    // ends at the joint as a corner.
    style.DrawTreeLines(*this, drawer, {joint.x, row.top}, {joint.x, item.GetNextSibling() ? row.bottom : joint.y});
    style.DrawTreeLines(*this, drawer, joint, {left - kTreeGap, joint.y});
    if (item.HasChildren()) {
        // An odd span keeps the box's centre on the joint.
        const int span = ScaleY(kExpandBoxSize) | 1;
        const YPoint corner = joint - YPoint{span / 2, span / 2};
        const YRect box{corner.x, corner.y, corner.x + span, corner.y + span};
        style.DrawTreeExpander(*this, drawer, box, joint, item.IsOpen());
    }

    int x = joint.x;
    // An ancestor with a later sibling has its vertical line passing through this row. One without
    // has ended its line at its own joint, but its column is still counted.
    for (const Item* ancestor = item.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        x -= ScaleX(kTreeIndent);
        if (ancestor->GetNextSibling())
            style.DrawTreeLines(*this, drawer, {x, row.top}, {x, row.bottom});
    }
}

YControl::Cursor YTreeControl::GetCursor(YPoint point) const {
    if (GetCheckBoxItemAt(point) || GetExpandBoxItemAt(point))
        return YStdCursor::Link;
    return YControl::GetCursor(point);
}

bool YTreeControl::HandleMouseEvent(const YSystemEvent& event) {
    if (!rootItem_)
        return YControl::HandleMouseEvent(event);

    switch (event.kind) {
    case YSystemEvent::LeftDown:
    case YSystemEvent::LeftDoubleClick:
        // `GetItemAtPosition` looks at y alone, so a press beside the rows must be turned away
        // here.
        if (!GetInclusiveClientRect().Contains(ToLocal(event)))
            return false;
        HandlePress(ToLocal(event), event.IsDoubleClick());
        return true;
    case YSystemEvent::MouseWheel:
        // A visible scroll bar takes the wheel and the focus stays. Otherwise the wheel moves the
        // focus by one row, however far it was turned.
        if (scrollBar_.IsVisibleOnScreen())
            scrollBar_.HandleMouseEvent(event);
        else if (event.wheel != 0)
            MoveFocusTo(event.wheel < 0 ? GetNextItem(focusedItem_) : GetPreviousItem(focusedItem_));
        return true;
    case YSystemEvent::KeyDown:
    case YSystemEvent::KeyUp: return HandleKey(event) || YControl::HandleMouseEvent(event);
    default: return YControl::HandleMouseEvent(event);
    }
}

void YTreeControl::HandlePress(YPoint point, bool doubleClick) {
    // The check box is asked first, so it wins at x = 0, where both ranges meet. A press on a
    // disabled one falls through and focuses the item. On either box the second press of a
    // double-click toggles again, so quick clicks are not lost.
    if (Item* checked = GetCheckBoxItemAt(point); checked && checked->enabled) {
        ToggleCheck(checked);
    } else if (Item* expanded = GetExpandBoxItemAt(point)) {
        ToggleExpanded(expanded);
    } else if (Item* item = GetItemAtPosition(point.y)) {
        SetFocusedItem(item, true);
        if (doubleClick)
            ToggleExpanded(item);
    }
}

bool YTreeControl::HandleKey(const YSystemEvent& event) {
    constexpr int kKeys[] = {YKey::Space, YKey::Return, YKey::PageUp, YKey::PageDown,
                             YKey::Home,  YKey::End,    YKey::Up,     YKey::Down};
    // The release of a key that the switch below handles is swallowed as well. A key added there
    // must also go into `kKeys`, or its release goes on to `YControl`.
    if (event.kind == YSystemEvent::KeyUp)
        return std::ranges::count(kKeys, event.key) > 0;

    switch (event.key) {
    case YKey::Space:
        // Without a check box to toggle, Space does what Return does.
        if (focusedItem_ && ShowsCheckBox(*focusedItem_)) {
            ToggleCheck(focusedItem_);
            break;
        }
        [[fallthrough]];
    case YKey::Return: ToggleExpanded(focusedItem_); break;
    case YKey::PageUp: PageUp(); break;
    case YKey::PageDown: PageDown(); break;
    case YKey::Home: MoveFocusTo(GetFirstItem()); break;
    case YKey::End: MoveFocusTo(GetLastItem()); break;
    case YKey::Up: MoveFocusTo(GetPreviousItem(focusedItem_)); break;
    case YKey::Down: MoveFocusTo(GetNextItem(focusedItem_)); break;
    default: return false;
    }
    return true;
}
