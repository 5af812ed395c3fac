#pragma once

#include "base/containers/YList.h"
#include "gui/controls/YControl.h"
#include "gui/toolkit/lists/YListItem.h"

class YScrollBar;

class YListBoxItem : public YListItem {
public:
    using YListItem::YListItem;

    /// Counts only in a list with `multiSelect`.
    bool selected = false;
};

/// A scrolling list of items in one or more columns, with a current item. It owns its items.
///
///     auto& list = layout.Create<YListBox>("targets");
///     list.AddItem("Gain").userData = index;
///     list.OnSelect.Add(this, &Editor::OnTargetSelected);
///
/// An operation on an index that there is not does nothing. Call `Invalidate` after changing an item.
class YListBox : public YControl {
public:
    explicit YListBox(YControl* parent, const YString& id = {});

    /// The current item or the selection changed.
    YEvent<> OnSelect;
    YItemEvent<YListBoxItem> OnCheck;
    /// The first visible item changed.
    YEvent<> OnScroll;
    /// A step of a drag moved items, and such a drag has ended.
    YEvent<> OnMove, OnMoveEnd;
    /// Enter was pressed, and toggles neither selection nor check.
    YEvent<> OnActivate;

    /// When clear, the current item is the selected one.
    bool multiSelect = false;
    /// The item under the pointer becomes current, and the wheel does nothing.
    bool selectOnMove = false;
    bool itemChecks = false;
    /// Dragging changes the order.
    bool itemMovable = false;
    /// Disabled items cannot become current.
    bool skipDisabled = false;
    int minimumVisibleRows = 2;

    // Items.

    int GetItemCount() const { return items_.GetCount(); }
    bool IsValidIndex(int index) const { return items_.IsValidIndex(index); }
    const YList<YListBoxItem>& GetItems() const { return items_; }
    /// `Item` is the class of which all items are. Throws `YException` for a bad index.
    template <class Item = YListBoxItem>
    Item& GetItem(int index) const {
        return static_cast<Item&>(*items_[index]);
    }
    /// Null without items.
    template <class Item = YListBoxItem>
    Item* GetCurrentItem() const {
        return IsValidIndex(current_) ? &GetItem<Item>(current_) : nullptr;
    }
    /// The first with exactly that text; -1 when there is none, and for the empty text.
    int FindItem(const YString& text) const;

    template <std::derived_from<YListBoxItem> Item>
    Item& AddItem(std::unique_ptr<Item> item) {
        Item& added = *item;
        InsertItem(GetItemCount(), std::move(item));
        return added;
    }
    YListBoxItem& AddItem(YContent content) { return AddItem(std::make_unique<YListBoxItem>(std::move(content))); }
    /// The index is clamped.
    void InsertItem(int index, std::unique_ptr<YListBoxItem> item);
    void RemoveItem(int index);
    void RemoveItem(const YListBoxItem& item) { RemoveItem(items_.IndexOf(&item)); }
    void Clear() { SetItems({}); }
    /// Replaces all at once, which keeps the current index and the scroll position as far as they still fit.
    void SetItems(YList<YListBoxItem> items);
    /// Stable. `less` compares two `const YListBoxItem&`. The current index stays.
    template <class Less>
    void SortItems(Less less) {
        items_.Sort(less);
        Invalidate();
    }

    // Current item, selection and checks. With `notify` they post their event.

    /// The current item's index; 0 without items.
    int GetSelected() const { return current_; }
    /// Also scrolls it into view.
    void SetSelected(int index, bool notify = false);
    /// -1 when no item has its `selected` flag.
    int GetFirstSelected() const;
    /// These three are for `multiSelect`, and do nothing without it.
    void SelectItem(int index, bool select, bool notify = false);
    void SelectAll(bool select, bool notify = false);
    void CheckSelectedItems(YCheckBoxState state, bool notify = false);
    void SetCheck(int index, YCheckBoxState state, bool notify = false);
    /// As a click does: not for a disabled item, and for the whole selection when the item is in it.
    void ToggleCheck(int index, bool notify = false);
    void ClearSelectionAndChecks();

    // Geometry and scrolling.

    /// In unscaled units; by default the style's. With 0, each item is as high as its content, and they fill one column
    /// after the other instead of row by row.
    int GetItemHeight() const;
    void SetItemHeight(int height);
    int GetColumnCount() const { return columnCount_; }
    void SetColumnCount(int count);
    void SetColumnWidth(int pixels);
    /// Whether the number of columns follows from their width, rather than the reverse.
    void SetComputeColumnCount(bool compute);

    int GetTopIndex() const { return top_; }
    /// Goes back to the start of the row, and so far that the last page stays full.
    void SetTopIndex(int index);
    void EnsureVisible(int index);
    /// How many items a page shows whole, and how many at least in part.
    int GetPageCount() const { return pageCount_; }
    int GetVisibleCount() const { return visibleCount_; }
    YScrollBar& GetScrollBar() const { return scrollBar_; }

    /// The nearest, where there is none at the point; -1 only without items.
    int ItemAtPoint(YPoint point) const;
    /// Both are empty for an item that is not visible.
    YRect GetItemRectangle(int index) const;
    YRect GetCheckBoxRectangle(int index) const;
    void InvalidateItem(int index) { InvalidateRect(GetItemRectangle(index)); }

    /// Also makes an item of each "item" element.
    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {true, true}; }
    void Initialize() override;
    /// Lays the items out anew.
    void Invalidate() override;
    void PaintContent(YDrawer& drawer) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint point) const override;
    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }
    /// Items are stored by their text.
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

protected:
    /// Between the sides of a row and its content.
    static constexpr int kContentMargin = 2;

    /// Called for each "item" element.
    virtual void LoadItem(const YXMLItem& element);
    /// In pixels; 0 where items are measured.
    virtual int GetRowHeight() const;
    virtual void PaintItem(YDrawer& drawer, const YRect& row, int index);
    /// `rect` is what the check box leaves of the row.
    virtual void PaintItemContent(YDrawer& drawer, const YRect& rect, int index);

    /// A check box with its margins.
    int GetCheckBoxRoom() const;
    /// Whether the left button went down among the items or, with `selectOnMove`, the pointer has moved there.
    bool IsPressed() const { return pressed_; }

private:
    /// The items that show from some first one on.
    struct Page {
        std::vector<YRect> rows;
        int whole = 0;
    };

    bool ShowsCheckBox(const YListBoxItem& item) const { return itemChecks && item.hasCheckBox; }
    bool IsOnCheckBox(int index, YPoint point) const;
    /// How many items lie side by side in consecutive order.
    int GetRowLength() const;
    int MeasureItemHeight(YDrawer& drawer, int index) const;
    Page LayOutMeasured(int first) const;
    void UpdateFixedRows(int rowHeight);
    void UpdateMeasuredRows();
    int ClampTopIndex(int index) const;
    void UpdateScrollBars();
    /// Counted from the first visible item.
    int FindMeasuredPlace(int column, int y) const;

    void HandlePress(const YSystemEvent& event);
    void EndPress();
    void HandleWheel(const YSystemEvent& event);
    bool HandleKey(const YSystemEvent& event);
    bool HandleEnter(bool down);
    /// Nothing for a key that does not move the current item.
    std::optional<int> GetKeyTarget(int key) const;
    int GetNeighbourInRow(int direction) const;
    /// A press, a key or the wheel has designated an item, which need not exist.
    void SelectFromInput(const YSystemEvent& event, int index);
    void DragTo(int target);
    void MoveSelectedItems(int distance);

    YList<YListBoxItem> items_;
    YScrollBar& scrollBar_;
    std::optional<int> itemHeight_;
    int columnCount_ = 1, columnWidth_ = 10;
    bool computeColumnCount_ = false;

    int current_ = 0;
    /// Where a range that is selected with Shift starts.
    int anchor_ = 0;
    int top_ = 0, pageCount_ = 0, visibleCount_ = 0;
    /// Of the visible items, from `top_` on.
    std::vector<YRect> rows_;
    bool pressed_ = false, moved_ = false;
};
