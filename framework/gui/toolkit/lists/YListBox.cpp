// The items, the selection and the checks, and how they are described and stored.

#include "gui/toolkit/lists/YListBox.h"

#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/lists/YItemScrollBar.h"
#include "gui/toolkit/scrolling/YScrollBar.h"

// A move of the bar goes through SetTopIndex, which rounds to the start of a row and, when the top
// item changes, writes the result back to the bar.
YListBox::YListBox(YControl* parent, const YString& id) : YControl(parent, id), scrollBar_(CreateItemScrollBar(*this)) {
    SetControlType(YControlType::ListBox);
    scrollBar_.changeEvent.Add(this, [this] { SetTopIndex(scrollBar_.GetScrollPosition()); });
    SetSizeByStyle();
}

int YListBox::FindItem(const YString& text) const {
    for (int index = 0; !text.IsEmpty() && index < GetItemCount(); ++index)
        if (items_[index]->GetText() == text)
            return index;
    return -1;
}

// The current index is not shifted: with index 2 current, an insertion at 0 leaves index 2, which
// now holds the former item 1.
void YListBox::InsertItem(int index, std::unique_ptr<YListBoxItem> item) {
    items_.Insert(index, std::move(item));
    Invalidate();
}

void YListBox::RemoveItem(int index) {
    if (!IsValidIndex(index))
        return;
    // This destroys the item. Invalidate then clamps the current index: removing the last of 5
    // items while it is current leaves index 3, and no OnSelect is posted.
    items_.RemoveAt(index);
    Invalidate();
}

void YListBox::SetItems(YList<YListBoxItem> items) {
    // The old items live on in the parameter until the call ends, so they go only after the layout
    // has been redone for the new ones.
    std::swap(items_, items);
    Invalidate();
}

void YListBox::SetSelected(int index, bool notify) {
    if (!IsValidIndex(index) || index == current_)
        return;
    // Both rows are marked before anything changes: the first call needs the old index, and
    // EnsureVisible may scroll, after which the rectangles are different ones.
    InvalidateItem(current_);
    InvalidateItem(index);
    current_ = anchor_ = index;
    EnsureVisible(index);
    if (notify)
        OnSelect.Post({this});
}

int YListBox::GetFirstSelected() const {
    for (int index = 0; index < GetItemCount(); ++index)
        if (items_[index]->selected)
            return index;
    return -1;
}

void YListBox::SelectItem(int index, bool select, bool notify) {
    // The exchange comes last in the condition, so it writes the flag only for a valid index. It
    // also yields the old value, and an unchanged flag causes neither repaint nor event.
    if (!multiSelect || !IsValidIndex(index) || std::exchange(items_[index]->selected, select) == select)
        return;
    InvalidateItem(index);
    if (notify)
        OnSelect.Post({this});
}

void YListBox::SelectAll(bool select, bool notify) {
    // The single calls stay silent, so that listeners get one event for the whole change. It is
    // posted even when no flag changed.
    for (int index = 0; index < GetItemCount(); ++index)
        SelectItem(index, select);
    if (multiSelect && notify)
        OnSelect.Post({this});
}

// Disabled items keep their check. With notify, OnCheck is posted once for each item whose state
// really changes, not once for the call.
void YListBox::CheckSelectedItems(YCheckBoxState state, bool notify) {
    for (int index = 0; multiSelect && index < GetItemCount(); ++index)
        if (items_[index]->selected && items_[index]->enabled)
            SetCheck(index, state, notify);
}

// Looks neither at the item's enabled flag nor at itemChecks; callers that care, such as
// ToggleCheck and LoadState, test that first.
void YListBox::SetCheck(int index, YCheckBoxState state, bool notify) {
    if (!IsValidIndex(index) || items_[index]->GetCheck() == state)
        return;
    items_[index]->SetCheck(state);
    InvalidateItem(index);
    if (notify)
        OnCheck.Post(this, *items_[index]);
}

void YListBox::ToggleCheck(int index, bool notify) {
    if (!IsValidIndex(index))
        return;
    // The new state comes from this one item and goes to the whole selection. Toggling a checked
    // item that is selected together with an unchecked one therefore leaves both unchecked,
    // instead of swapping them.
    const YListBoxItem& item = *items_[index];
    if (multiSelect && item.selected)
        CheckSelectedItems(item.GetToggledCheck(), notify);
    else if (item.enabled)
        SetCheck(index, item.GetToggledCheck(), notify);
}

// Writes the flags directly, without events or repainting. A caller has to call Invalidate
// afterwards, as LoadState does; in a multi-select list that also selects the current item if none
// is selected.
void YListBox::ClearSelectionAndChecks() {
    for (YListBoxItem* item : items_) {
        item->SetCheck(YCheckBoxState::Off);
        item->selected = false;
    }
}

void YListBox::LoadFromXML(const YXMLItem& element) {
    YControl::LoadFromXML(element);
    // The present value serves as the default, so a missing attribute leaves the flag alone.
    const auto readFlag = [&](const char* name, bool& flag) { flag = element.GetAttributeInt(name, flag) != 0; };
    readFlag("multiselect", multiSelect);
    readFlag("selectonmove", selectOnMove);
    readFlag("itemchecks", itemChecks);
    readFlag("itemmovable", itemMovable);
    // Set only when given, because any explicit height, even 0, stops the list from following the
    // style's height.
    if (element.FindAttribute("itemheight"))
        SetItemHeight(element.GetAttributeInt("itemheight"));
    SetColumnWidth(element.GetAttributeInt("columnwidth", columnWidth_));
    SetColumnCount(element.GetAttributeInt("columncount", columnCount_));
    SetComputeColumnCount(element.GetAttributeInt("computecolumncount", computeColumnCount_) != 0);
    minimumVisibleRows = element.GetAttributeInt("minvisiblerows", minimumVisibleRows);

    for (const YXMLItem* itemElement : element.GetSubItems("item"))
        LoadItem(*itemElement);
    // Comes after the items, since SetSelected ignores an index that does not exist yet.
    SetSelected(element.GetAttributeInt("selected", current_));
}

void YListBox::LoadItem(const YXMLItem& element) {
    auto item = std::make_unique<YListBoxItem>(YString());
    item->LoadFromXML(element);
    // Must precede AddItem, whose Invalidate may select the current item of a multi-select list
    // when it finds no selected one.
    item->selected = element.GetAttributeInt("selected") != 0;
    AddItem(std::move(item));
}

bool YListBox::StoreState(YXMLItem& element) const {
    bool stored = YControl::StoreState(element);
    // What an earlier call wrote is dropped first, so that items which are no longer checked or
    // selected do not linger in the element.
    element.RemoveAttribute("selected");
    element.RemoveChildrenNamed("item");
    if (const YListBoxItem* current = GetCurrentItem(); current && !current->GetText().IsEmpty()) {
        element.SetAttribute("selected", current->GetText());
        stored = true;
    }

    for (const YListBoxItem* item : items_) {
        // A flag counts only while its mode is on. Items with neither flag are left out, which is
        // why LoadState has to clear everything before it reads.
        const bool checked = itemChecks && item->IsChecked(), selected = multiSelect && item->selected;
        if (!(checked || selected) || item->GetText().IsEmpty())
            continue;
        YXMLItem& itemElement = element.AddSubItem("item");
        itemElement.SetAttribute("id", item->GetText());
        if (checked)
            itemElement.SetAttributeInt("check", int(item->GetCheck()));
        if (selected)
            itemElement.SetAttributeInt("selected", 1);
        stored = true;
    }
    return stored;
}

void YListBox::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    ClearSelectionAndChecks();
    // The text is looked up anew, so an item stored at index 3 is found again at index 5. If it is
    // gone, FindItem gives -1 and the current item stays. Among items with equal texts, the first
    // one gets the state.
    SetSelected(FindItem(element.GetAttribute("selected")), true);
    for (const YXMLItem* itemElement : element.GetSubItems("item")) {
        const int index = FindItem(itemElement->GetAttribute("id"));
        // The index is tested before the item is accessed; SelectItem below does that test itself,
        // and ignores the flag without multiSelect.
        if (index >= 0 && ShowsCheckBox(*items_[index]))
            SetCheck(index, YListItem::ReadCheck(*itemElement), true);
        SelectItem(index, itemElement->GetAttributeInt("selected") != 0, true);
    }
    // Repaints the items that were cleared silently, and gives a multi-select list a selected item
    // if the stored state had none.
    Invalidate();
}

void YListBox::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    collector.SetAttribute("controlname", TranslateString(multiSelect ? "Multi-selection listbox" : "Listbox"));
    DescribeGestures(
        collector,
        {"<control>Left mouse button</control> selects an item. If you click on a check-box, the item will be "
         "checked/unchecked.",
         itemMovable
             ? "<control>Left mouse button drag</control> changes the order of items by moving selected item(s)."
             : nullptr,
         "<control>Mouse-wheel</control> scrolls the view.",
         "<control>Arrow keys</control>, <control>page-up</control> and <control>page-down</control> move the "
         "selection.",
         "<control>Space</control> checks or unchecks selected item(s).",
         "<control>Home</control> key selects the first item, <control>End</control> selects the last one.",
         multiSelect ? "<control>Click with Ctrl</control> switches items selection state." : nullptr,
         multiSelect ? "<control>Click with Shift</control> selects all items from the clicked one to the selected one."
                     : nullptr});
}
