#pragma once

#include "base/containers/YList.h"
#include "gui/toolkit/lists/YListItem.h"

/// A node of a `YTreeControl`; it owns its children. After changing items, call the tree's `Invalidate`. Any item may
/// be deleted at any time: the tree's references to it are weak.
class YTreeControlItem : public YListItem {
public:
    using YListItem::YListItem;

    YTreeControlItem* GetParent() const { return parent_; }
    YTreeControlItem* GetNextSibling() const { return GetSibling(index_ + 1); }
    YTreeControlItem* GetPreviousSibling() const { return GetSibling(index_ - 1); }
    /// 0 for the root.
    int GetDepth() const { return parent_ ? parent_->GetDepth() + 1 : 0; }
    /// Whether the item is this one or lies below it.
    bool Contains(const YTreeControlItem* item) const;

    bool IsOpen() const { return open_; }
    virtual void SetOpen(bool open) { open_ = open; }

    virtual const YList<YTreeControlItem>& GetChildren() { return children_; }
    virtual bool HasChildren() { return !children_.IsEmpty(); }
    /// Those that exist now: a `YDynamicTreeItem` does not list them for this.
    const YList<YTreeControlItem>& GetListedChildren() const { return children_; }
    /// The first child with that text, or else with that text in another letter case. Null for the empty text.
    YTreeControlItem* FindChild(const YString& text);
    /// The first, depth first from this item, whose `userData` is a `Data` of that value.
    template <class Data>
    YTreeControlItem* FindByData(const Data& data) {
        if (const Data* own = std::any_cast<Data>(&userData); own && *own == data)
            return this;
        for (YTreeControlItem* child : children_)
            if (YTreeControlItem* found = child->FindByData(data))
                return found;
        return nullptr;
    }

    template <std::derived_from<YTreeControlItem> Item>
    Item& AddChild(std::unique_ptr<Item> child) {
        Item& added = *child;
        InsertChild(children_.GetCount(), std::move(child));
        return added;
    }
    YTreeControlItem& AddChild(YContent shown) {
        return AddChild(std::make_unique<YTreeControlItem>(std::move(shown)));
    }
    /// The index is clamped.
    void InsertChild(int index, std::unique_ptr<YTreeControlItem> child);
    /// The child is destroyed unless the caller keeps the result. Throws `YException` when it is not one of ours.
    std::unique_ptr<YTreeControlItem> RemoveChild(const YTreeControlItem& child);
    virtual void DeleteChildren() { children_.DeleteAll(); }

private:
    YTreeControlItem* GetSibling(int index) const;
    void NumberChildren(int first);

    YTreeControlItem* parent_ = nullptr;
    int index_ = 0;
    bool open_ = true;
    YList<YTreeControlItem> children_;
};

/// An item that makes its children when they are first needed and forgets them when it is closed, so that a tree over
/// a whole disk costs only what the user has opened. It starts closed.
class YDynamicTreeItem : public YTreeControlItem {
public:
    explicit YDynamicTreeItem(YContent shown = {});

    void SetOpen(bool open) override;
    const YList<YTreeControlItem>& GetChildren() override;
    bool HasChildren() override;
    /// They will be listed anew.
    void DeleteChildren() override;

protected:
    /// Calls `AddChild` for each.
    virtual void ListChildren() = 0;
    /// Whether listing would find any; asked once.
    virtual bool ProbeChildren() = 0;

private:
    bool listed_ = false;
    std::optional<bool> probed_;
};
