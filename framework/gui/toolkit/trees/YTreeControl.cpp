// The order of a tree's rows, its focus and its scrolling.

#include "gui/toolkit/trees/YTreeControl.h"

#include "gui/toolkit/lists/YItemScrollBar.h"
#include "gui/toolkit/scrolling/YScrollBar.h"

YTreeControl::YTreeControl(YControl* parent, const YString& id)
    : YControl(parent, id), scrollBar_(CreateItemScrollBar(*this)) {
    SetControlType(YControlType::TreeControl);
    scrollBar_.changeEvent.Add(this, [this] { SetFirstVisibleItem(GetItemByIndex(scrollBar_.GetScrollPosition())); });
    SetSizeByStyle();
}

void YTreeControl::ReplaceRoot(std::unique_ptr<Item> root) {
    focusedItem_ = firstVisibleItem_ = nullptr;
    rootItem_ = std::move(root);
    Invalidate();
}

void YTreeControl::RemoveItem(Item& item, bool notify) {
    if (item.Contains(focusedItem_)) {
        Item* above = GetPreviousItem(&item);
        SetFocusedItem(above ? above : item.GetNextSibling(), notify);
    }
    if (&item == rootItem_.get())
        return ClearRoot();
    if (item.Contains(firstVisibleItem_))
        firstVisibleItem_ = GetPreviousItem(&item);
    if (Item* parent = item.GetParent())
        parent->RemoveChild(item);
    Invalidate();
}

bool YTreeControl::ShowsChildren(Item& item) const {
    return (item.IsOpen() || IsHiddenRoot(&item)) && !item.GetChildren().IsEmpty();
}

YTreeControlItem* YTreeControl::GetFirstItem() const {
    return showRoot ? rootItem_.get() : GetNextItem(rootItem_.get());
}

YTreeControlItem* YTreeControl::GetLastItem() const {
    return Advance(GetFirstVisibleItem(), &YTreeControl::GetNextItem, INT_MAX);
}

YTreeControlItem* YTreeControl::GetNextItem(Item* item) const {
    if (item && ShowsChildren(*item))
        return item->GetChildren()[0];
    for (; item; item = item->GetParent())
        if (Item* next = item->GetNextSibling())
            return next;
    return nullptr;
}

YTreeControlItem* YTreeControl::GetPreviousItem(Item* item) const {
    if (!item)
        return nullptr;
    Item* previous = item->GetPreviousSibling();
    if (!previous)
        return IsHiddenRoot(item->GetParent()) ? nullptr : item->GetParent();
    while (ShowsChildren(*previous))
        previous = *std::prev(previous->GetChildren().end());
    return previous;
}

YTreeControlItem* YTreeControl::Advance(Item* item, Step step, int count) const {
    for (Item* next = nullptr; count > 0 && (next = (this->*step)(item)); --count)
        item = next;
    return item;
}

YTreeControlItem* YTreeControl::GetItemByIndex(int index) const {
    Item* item = index < 0 ? nullptr : GetFirstItem();
    for (; item && index > 0; --index)
        item = GetNextItem(item);
    return item;
}

int YTreeControl::GetItemIndex(const Item* item) const {
    int index = 0;
    for (Item* row = GetFirstItem(); row; row = GetNextItem(row), ++index)
        if (row == item)
            return index;
    return -1;
}

void YTreeControl::SetFocusedItem(Item* item, bool notify) {
    if (item == focusedItem_)
        return;
    InvalidateItem(std::exchange(focusedItem_, item));
    InvalidateItem(item);
    if (notify)
        OnSelect.Post({this});
}

void YTreeControl::ToggleCheck(Item* item) {
    if (!item || !item->enabled)
        return;
    item->SetCheck(item->GetToggledCheck());
    InvalidateItem(item);
    OnCheck.Post(this, *item);
}

void YTreeControl::ToggleExpanded(Item* item) {
    if (!item || !item->HasChildren())
        return;
    if (item->IsOpen()) {
        if (item->Contains(focusedItem_))
            focusedItem_ = item;
        if (item->Contains(firstVisibleItem_))
            firstVisibleItem_ = item;
        item->SetOpen(false);
    } else {
        item->SetOpen(true);
        if (ShowsChildren(*item))
            EnsureVisible(*std::prev(item->GetChildren().end()));
        EnsureVisible(item);
    }
    Invalidate();
    OnExpand.Post(this, *item);
}

void YTreeControl::OpenParents(Item* item, bool open) {
    for (Item* parent = item ? item->GetParent() : nullptr; parent; parent = parent->GetParent())
        parent->SetOpen(open);
    Invalidate();
}

int YTreeControl::GetItemHeight() const {
    return itemHeight_ ? *itemHeight_ : GetMetric(YStdSize::DefaultTreeItemHeight);
}

void YTreeControl::SetItemHeight(int height) {
    const int before = GetRowHeight();
    itemHeight_ = std::clamp(height, 0, kMaximumItemExtent);
    if (GetRowHeight() == before)
        return;
    // The rows move, so the page starts again at the top, and the focus is brought back into view.
    firstVisibleItem_ = nullptr;
    revealFocus_ = true;
    Invalidate();
}

int YTreeControl::GetRowHeight() const {
    // The style has already scaled its own height.
    return std::max(itemHeight_ ? ScaleY(*itemHeight_) : GetItemHeight(), 1);
}

int YTreeControl::GetRowsPerPage() const {
    return std::max(GetInclusiveClientRect().Height(), 0) / GetRowHeight();
}

YTreeControlItem* YTreeControl::GetFirstVisibleItem() const {
    return firstVisibleItem_ ? firstVisibleItem_.Get() : GetFirstItem();
}

void YTreeControl::SetFirstVisibleItem(Item* item) {
    if (!item || item == GetFirstVisibleItem() || IsHiddenRoot(item))
        return;
    firstVisibleItem_ = item;
    OpenParents(item);
    OnScroll.Post({this});
}

void YTreeControl::EnsureVisible(Item* item) {
    if (!item)
        return;
    const int page = GetRowsPerPage();
    if (page == 0) {
        revealFocus_ = true;
        return OpenParents(item);
    }
    const int index = GetItemIndex(item), row = index - GetItemIndex(GetFirstVisibleItem());
    if (index < 0 || row < 0)
        SetFirstVisibleItem(item);
    else if (row >= page)
        SetFirstVisibleItem(Advance(item, &YTreeControl::GetPreviousItem, page - 1));
}

void YTreeControl::MoveFocusTo(Item* item) {
    if (!item)
        return;
    SetFocusedItem(item, true);
    EnsureVisible(item);
}

void YTreeControl::MoveFocusByPage(Step step) {
    if (!focusedItem_)
        return;
    SetFocusedItem(Advance(focusedItem_, step, GetRowsPerPage()));
    EnsureVisible(focusedItem_);
    OnSelect.Post({this});
}

YSize YTreeControl::GetContentSize() const {
    return {0, GetRowHeight() * std::clamp(minimumVisibleRows, 0, kMaximumItemExtent)};
}

void YTreeControl::Initialize() {
    YControl::Initialize();
    UpdateScrolling();
}

void YTreeControl::Invalidate() {
    UpdateScrolling();
    YControl::Invalidate();
}

void YTreeControl::UpdateScrolling() {
    if (GetInclusiveClientRect().Height() <= 0)
        return;
    if (!rootItem_ || !rootItem_->Contains(focusedItem_)) {
        focusedItem_ = GetFirstItem();
        revealFocus_ = true;
    }

    int count = 0, top = 0;
    for (Item* row = GetFirstItem(); row; row = GetNextItem(row), ++count)
        if (row == firstVisibleItem_)
            top = count;
    const int page = std::max(GetRowsPerPage(), 1);
    top = std::min(top, std::max(count - page, 0));
    firstVisibleItem_ = GetItemByIndex(top);
    scrollBar_.SetRange(0, std::max(count - 1, 0), top, page);

    // Either may come back here, so they are last.
    if (GetRowsPerPage() > 0 && std::exchange(revealFocus_, false))
        EnsureVisible(focusedItem_);
    scrollBar_.SetVisible(scrollBar_.IsEnabled());
}
