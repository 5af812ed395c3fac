#pragma once

#include "gui/controls/YControl.h"
#include "gui/toolkit/trees/YTreeControlItem.h"

class YScrollBar;

/// A hierarchy of items, one to a row, of which one is focused. The rows are an item and then, when it is open, its
/// children. Operations on a null item do nothing.
///
///     auto& root = tree.SetRootItem(std::make_unique<YTreeControlItem>("Default"));
///     root.AddChild("Drums").userData = &folder;
///     tree.Invalidate();
class YTreeControl : public YControl {
public:
    using Item = YTreeControlItem;

    explicit YTreeControl(YControl* parent, const YString& id = {});

    /// The focused item changed.
    YEvent<> OnSelect;
    YItemEvent<Item> OnCheck;
    /// An item was opened or closed.
    YItemEvent<Item> OnExpand;
    /// The first visible item was set.
    YEvent<> OnScroll;

    bool showRoot = true;
    bool itemChecks = false;
    /// With the lines go the boxes that open and close items.
    bool drawLines = true;
    int minimumVisibleRows = 2;

    /// Null while there is none.
    Item* GetRootItem() const { return rootItem_.get(); }
    /// Destroys the former items.
    template <std::derived_from<Item> Root>
    Root& SetRootItem(std::unique_ptr<Root> root) {
        Root& added = *root;
        ReplaceRoot(std::move(root));
        return added;
    }
    void ClearRoot() { ReplaceRoot(nullptr); }
    /// Destroys it with all below it. A focus there moves to the row above.
    void RemoveItem(Item& item, bool notify = false);

    // The order of the rows. These answer null, or -1, where there is none.

    Item* GetFirstItem() const;
    Item* GetLastItem() const;
    Item* GetNextItem(Item* item) const;
    /// Never the hidden root.
    Item* GetPreviousItem(Item* item) const;
    Item* GetItemByIndex(int index) const;
    int GetItemIndex(const Item* item) const;

    /// Without one, the next `Invalidate` focuses the first item.
    Item* GetFocusedItem() const { return focusedItem_; }
    /// Does not scroll.
    void SetFocusedItem(Item* item, bool notify = false);
    /// Only an enabled item.
    void ToggleCheck(Item* item);
    /// Only an item with children. Closing it takes the focus from within; opening it shows as many children as fit.
    void ToggleExpanded(Item* item);
    /// All its ancestors. Closing dynamic ones destroys the item.
    void OpenParents(Item* item, bool open = true);

    // Geometry and scrolling.

    /// In unscaled units; by default the style's.
    int GetItemHeight() const;
    void SetItemHeight(int height);
    /// The whole rows that fit.
    int GetRowsPerPage() const;
    YScrollBar& GetScrollBar() const { return scrollBar_; }

    Item* GetFirstVisibleItem() const;
    /// These two open the item's ancestors.
    void SetFirstVisibleItem(Item* item);
    void EnsureVisible(Item* item);
    void PageUp() { MoveFocusByPage(&YTreeControl::GetPreviousItem); }
    void PageDown() { MoveFocusByPage(&YTreeControl::GetNextItem); }

    Item* GetItemAtPosition(int y) const;
    /// Empty for an item that is not on the page.
    YRect GetRowRect(const Item* item) const;
    void InvalidateItem(const Item* item) { InvalidateRect(GetRowRect(item)); }

    /// The first "item" element describes the root.
    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {true, true}; }
    void Initialize() override;
    /// Counts the rows anew, and keeps the last page full.
    void Invalidate() override;
    void PaintContent(YDrawer& drawer) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint point) const override;
    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }
    /// Items are stored by their text. Those that the state does not mention are closed and unchecked.
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

protected:
    /// Gets the control's element. A tree whose items come from elsewhere overrides it to do nothing.
    virtual void LoadItems(const YXMLItem& element);
    virtual void PaintItem(YDrawer& drawer, const YRect& row, Item& item);

private:
    using Step = Item* (YTreeControl::*)(Item*) const;

    void ReplaceRoot(std::unique_ptr<Item> root);
    bool IsHiddenRoot(const Item* item) const { return !showRoot && item == rootItem_.get(); }
    bool ShowsChildren(Item& item) const;
    bool ShowsCheckBox(const Item& item) const { return itemChecks && item.hasCheckBox; }
    /// Stops where the rows end.
    Item* Advance(Item* item, Step step, int count) const;
    void UpdateScrolling();

    int GetRowHeight() const;
    /// Where its check box or content starts.
    int GetItemLeft(const Item& item) const;
    Item* GetCheckBoxItemAt(YPoint point) const;
    Item* GetExpandBoxItemAt(YPoint point) const;
    void PaintLines(YDrawer& drawer, const YRect& row, Item& item) const;

    void HandlePress(YPoint point, bool doubleClick);
    bool HandleKey(const YSystemEvent& event);
    void MoveFocusTo(Item* item);
    void MoveFocusByPage(Step step);

    bool StoreItemState(const Item& item, YXMLItem& element) const;
    void LoadItemState(Item& item, const YXMLItem& element) const;

    std::unique_ptr<Item> rootItem_;
    YItemRef<Item> focusedItem_, firstVisibleItem_;
    YScrollBar& scrollBar_;
    std::optional<int> itemHeight_;
    /// The focused item is to be scrolled into view once there is room for a row.
    bool revealFocus_ = true;
};
