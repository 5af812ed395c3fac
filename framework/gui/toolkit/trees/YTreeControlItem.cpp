/*
 * Keeps each item's parent link and index in step with the owning list, so that siblings are found
 * by position without a search. The dynamic item builds lazy listing on this: asking for its
 * children lists them once, closing it deletes them, and until they are listed a remembered probe
 * tells whether there are any.
 */
#include "gui/toolkit/trees/YTreeControlItem.h"

#include <utility>

bool YTreeControlItem::Contains(const YTreeControlItem* item) const {
    // The climb ends with null for a null argument and beyond the root alike, and both answer
    // false.
    while (item && item != this)
        item = item->parent_;
    return item != nullptr;
}

YTreeControlItem* YTreeControlItem::FindChild(const YString& text) {
    if (text.IsEmpty())
        return nullptr;
    YTreeControlItem* similar = nullptr;
    for (YTreeControlItem* child : GetChildren()) {
        const YString childText = child->GetText();
        if (childText == text)
            return child;
        // Only the first near match is kept, and an exact one further on still wins over it.
        if (!similar && childText.EqualsNoCase(text))
            similar = child;
    }
    return similar;
}

void YTreeControlItem::InsertChild(int index, std::unique_ptr<YTreeControlItem> child) {
    child->parent_ = this;
    NumberChildren(children_.Insert(index, std::move(child)));
}

std::unique_ptr<YTreeControlItem> YTreeControlItem::RemoveChild(const YTreeControlItem& child) {
    std::unique_ptr<YTreeControlItem> removed = children_.RemoveAt(children_.IndexOf(&child));
    removed->parent_ = nullptr;
    // The removed item still holds its old index, the first that needs renumbering: without 1 of
    // 0, 1, 2, the old 2 becomes 1.
    NumberChildren(removed->index_);
    return removed;
}

YTreeControlItem* YTreeControlItem::GetSibling(int index) const {
    return parent_ && parent_->children_.IsValidIndex(index) ? parent_->children_[index] : nullptr;
}

void YTreeControlItem::NumberChildren(int first) {
    for (int index = first; index < children_.GetCount(); ++index)
        children_[index]->index_ = index;
}

YDynamicTreeItem::YDynamicTreeItem(YContent shown) : YTreeControlItem(std::move(shown)) {
    YTreeControlItem::SetOpen(false);
}

void YDynamicTreeItem::SetOpen(bool open) {
    YTreeControlItem::SetOpen(open);
    if (!open)
        DeleteChildren();
}

const YList<YTreeControlItem>& YDynamicTreeItem::GetChildren() {
    // The flag is set before listing, so a call from within `ListChildren` gets the list so far
    // and does not recurse.
    if (!std::exchange(listed_, true))
        ListChildren();
    return GetListedChildren();
}

bool YDynamicTreeItem::HasChildren() {
    if (listed_)
        return YTreeControlItem::HasChildren();
    if (!probed_)
        probed_ = ProbeChildren();
    return *probed_;
}

void YDynamicTreeItem::DeleteChildren() {
    YTreeControlItem::DeleteChildren();
    listed_ = false;
    probed_.reset();
}
