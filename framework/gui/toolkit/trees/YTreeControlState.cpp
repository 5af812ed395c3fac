// A tree in XML: its description, its stored state and its help.

#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/trees/YTreeControl.h"

namespace {

/// Answers the last item that is marked as selected, or null.
YTreeControlItem* LoadTreeItem(YTreeControlItem& item, const YXMLItem& element) {
    item.LoadFromXML(element);
    // Items are open unless the description says otherwise, whereas a stored state names the open
    // ones.
    item.SetOpen(element.GetAttributeInt("open", 1) != 0);
    YTreeControlItem* selected = element.GetAttributeInt("selected") != 0 ? &item : nullptr;
    // The new child is blank and is filled by the recursion. A mark further down or later replaces
    // the one found before.
    for (const YXMLItem* childElement : element.GetSubItems("item"))
        if (YTreeControlItem* below = LoadTreeItem(item.AddChild(YString()), *childElement))
            selected = below;
    return selected;
}

/// From the top down, without the root.
void StoreItemPath(const YTreeControlItem& item, YXMLItem& path) {
    if (!item.GetParent())
        return;
    // The ancestors are written before the item itself, so "a" below "A" gives the steps "A", "a".
    StoreItemPath(*item.GetParent(), path);
    // An item without text adds no step, since `FindChild` answers null for the empty text.
    if (const YString text = item.GetText(); !text.IsEmpty())
        path.AddSubItem("item").SetAttribute("id", text);
}

/// As far as the path still leads.
YTreeControlItem* FindItemByPath(YTreeControlItem* item, const YXMLItem* path) {
    if (!path)
        return item;
    // Ends at the deepest item that is still there: if "f" below "C" is gone, the path answers
    // "C", and if "C" is gone too, the item it started from. Looking up a step makes a dynamic
    // item list its children.
    for (const YXMLItem* step : path->GetSubItems("item")) {
        YTreeControlItem* child = item->FindChild(step->GetAttribute("id"));
        if (!child)
            break;
        item = child;
    }
    return item;
}

// A stored state leaves out items that are closed and unchecked, so these must be reset before it
// is loaded. Closing a dynamic item has already deleted its children when the loop asks for them,
// and nothing is listed.
void ClearItemStates(YTreeControlItem& item) {
    item.SetCheck(YCheckBoxState::Off);
    item.SetOpen(false);
    for (YTreeControlItem* child : item.GetListedChildren())
        ClearItemStates(*child);
}

} // namespace

void YTreeControl::LoadFromXML(const YXMLItem& element) {
    YControl::LoadFromXML(element);
    // An absent attribute keeps the present setting, which is passed as the default.
    showRoot = element.GetAttributeInt("showroot", showRoot) != 0;
    itemChecks = element.GetAttributeInt("itemchecks", itemChecks) != 0;
    if (element.FindAttribute("itemheight"))
        SetItemHeight(element.GetAttributeInt("itemheight"));
    minimumVisibleRows = element.GetAttributeInt("minvisiblerows", minimumVisibleRows);
    LoadItems(element);
}

void YTreeControl::LoadItems(const YXMLItem& element) {
    auto root = std::make_unique<Item>(YString());
    const YXMLItem* rootElement = element.FindSubItem("item");
    Item* selected = rootElement ? LoadTreeItem(*root, *rootElement) : nullptr;
    // The new items are complete before they replace the old. Moving the root's pointer does not
    // move the items, so `selected` still points into the tree; it can be focused only now that it
    // belongs to it. A description without an item gives a blank root.
    ReplaceRoot(std::move(root));
    if (selected)
        SetFocusedItem(selected);
}

bool YTreeControl::StoreState(YXMLItem& element) const {
    element.Clear();
    const bool stored = YControl::StoreState(element);
    if (!rootItem_)
        return stored;
    if (focusedItem_)
        StoreItemPath(*focusedItem_, element.AddSubItem("selected"));
    if (const Item* first = GetFirstVisibleItem())
        StoreItemPath(*first, element.AddSubItem("firstvisible"));
    // Even a state that names no item says something: that all are closed.
    StoreItemState(*rootItem_, element);
    return true;
}

// Answers whether the element says anything, so that the caller can drop it if not. A hidden root
// counts as open, whatever its own flag says.
bool YTreeControl::StoreItemState(const Item& item, YXMLItem& element) const {
    const bool checked = itemChecks && item.IsChecked(), open = item.IsOpen() || IsHiddenRoot(&item);
    if (checked)
        element.SetAttributeInt("check", 1);
    if (open)
        element.SetAttributeInt("open", 1);
    bool stored = checked || open;
    // Below a closed item only checks are worth storing, so without check boxes the walk stops
    // here.
    if (!open && !itemChecks)
        return stored;

    for (const Item* child : item.GetListedChildren()) {
        auto childElement = std::make_unique<YXMLItem>("item");
        // A closed, unchecked item is still stored when something below it is: a checked "d" in a
        // closed "B" keeps the element of "B". Only listed children are visited, so storing lists
        // nothing.
        if (const YString text = child->GetText(); !text.IsEmpty() && StoreItemState(*child, *childElement)) {
            element.AddSubItem(std::move(childElement)).SetAttribute("id", text);
            stored = true;
        }
    }
    return stored;
}

void YTreeControl::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    if (!rootItem_)
        return;
    // Neither the old focus nor the old first row is to survive the reset; the stored paths decide
    // both.
    focusedItem_ = firstVisibleItem_ = nullptr;
    ClearItemStates(*rootItem_);
    LoadItemState(*rootItem_, element);

    SetFocusedItem(FindItemByPath(rootItem_.get(), element.FindSubItem("selected")), true);
    // A path that is missing or leads nowhere ends at the root, which cannot be the first row
    // while it is hidden.
    if (Item* first = FindItemByPath(rootItem_.get(), element.FindSubItem("firstvisible")); !IsHiddenRoot(first))
        firstVisibleItem_ = first;
    // The focus may have been scrolled out of view when the state was stored, and the stored first
    // row is to stand.
    revealFocus_ = false;
    Invalidate();
}

void YTreeControl::LoadItemState(Item& item, const YXMLItem& element) const {
    if (itemChecks)
        item.SetCheck(YListItem::ReadCheck(element));
    // This comes before the children are looked up, as closing a dynamic item deletes them.
    item.SetOpen(element.GetAttributeInt("open") != 0);
    for (const YXMLItem* childElement : element.GetSubItems("item"))
        if (Item* child = item.FindChild(childElement->GetAttribute("id")))
            LoadItemState(*child, *childElement);
}

void YTreeControl::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    collector.SetAttribute("controlname", TranslateString("Tree-control"));
    DescribeGestures(
        collector,
        {"<control>Left mouse button</control> selects an item. If you click on a check-box, the item will be "
         "checked/unchecked.",
         "<control>Mouse-wheel</control>, <control>up</control> and <control>down</control> arrow keys, "
         "<control>page-up</control> and <control>page-down</control> move the selection.",
         "<control>Enter</control> opens/closes selected item.",
         "<control>Space</control> checks or unchecks selected item.",
         "<control>Home</control> key selects the topmost item, <control>End</control> selects the last one."});
}
