/*
 * Keeps the entries in one flat vector, each pointing to its folder in the tree, and fills the
 * list with those of the focused folder. `AddEntry` makes missing folders and lets `ChooseView`
 * switch from the single list to the splitter once there is a folder. Selecting or expanding in
 * the tree calls `ShowFocusedFolder`, which rebuilds the rows from the vector. Each row carries
 * its entry's value, which `GetSelectedValue` reads back.
 */
#include "gui/toolkit/lists/YStringListBoxWithTree.h"

#include "base/YException.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/containers/YSplitter.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/trees/YTreeControl.h"

YStringListBoxWithTree::YStringListBoxWithTree(YControl* parent, const YString& id, const YString& rootCaption)
    : YContainer(parent, id), splitter_(Create<YSplitter>("splitter")), tree_(splitter_.Create<YTreeControl>("tree")),
      list_(splitter_.Create<YListBox>("list")), singleList_(Create<YListBox>("listsingle")) {
    tree_.minimumClientSize = list_.minimumClientSize = {200, 200};
    singleList_.minimumClientSize = {300, 200};
    splitter_.SetGrid(2, 1);
    splitter_.SetCell(0, 0, &tree_);
    splitter_.SetCell(1, 0, &list_);
    tree_.SetFocusedItem(&tree_.SetRootItem(std::make_unique<YTreeControlItem>(rootCaption)));
    ChooseView();

    tree_.OnSelect.Add(this, &YStringListBoxWithTree::ShowFocusedFolder);
    // Closing a folder takes the focus from within it, and says only this.
    tree_.OnExpand.Add(this, &YStringListBoxWithTree::ShowFocusedFolder);
    for (YListBox* list : {&list_, &singleList_})
        list->doubleClickEvent.Add(this, [this, list](const YOnClickParams& click) {
            // The click is made relative to the list, as the row's rectangle is. A double click
            // beside the selected row or below the last one posts nothing.
            const YPoint point = YPoint{click.x, click.y} - list->GetAbsolutePosition();
            if (list->GetItemRectangle(list->GetSelected()).Contains(point))
                entryDoubleClickEvent.Post({this});
        });
}

void YStringListBoxWithTree::AddEntry(std::span<const YString> path, int value) {
    if (path.empty())
        return;
    YTreeControlItem* folder = tree_.GetRootItem();
    // Each part but the last names a folder. Empty names are skipped, so {"", "Gain"} puts Gain
    // under the root and makes no folder.
    for (const YString& name : path.first(path.size() - 1)) {
        if (name.IsEmpty())
            continue;
        YTreeControlItem* child = folder->FindChild(name);
        folder = child ? child : &folder->AddChild(name);
    }
    entries_.push_back({folder, path.back(), value});
    ChooseView();
}

// The row is the number of earlier entries in the same folder. If values 11 and 13 are the first
// two of a folder, 13 gets row 1. Of entries with equal values the first is taken.
void YStringListBoxWithTree::SelectEntry(int value) {
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    if (entry == entries_.end())
        throw YException("Unknown item to set.");
    tree_.SetFocusedItem(entry->folder);
    tree_.EnsureVisible(entry->folder);
    // The list must hold this folder's rows before one of them is selected by its number.
    ShowFocusedFolder();
    // By its place, since two entries may have one name.
    GetListInUse().SetSelected(int(std::ranges::count(entries_.begin(), entry, entry->folder, &Entry::folder)));
}

int YStringListBoxWithTree::GetSelectedValue() const {
    const YListBoxItem* row = GetListInUse().GetCurrentItem();
    return row ? std::any_cast<int>(row->userData) : 0;
}

// `AddEntry` puts nothing into a list, so the focused folder gets its rows here.
void YStringListBoxWithTree::Initialize() {
    ShowFocusedFolder();
    YContainer::Initialize();
}

YListBox& YStringListBoxWithTree::GetListInUse() const {
    return HasFolders() ? list_ : singleList_;
}

bool YStringListBoxWithTree::HasFolders() const {
    return tree_.GetRootItem()->HasChildren();
}

void YStringListBoxWithTree::ChooseView() {
    SetClientLayoutControl(HasFolders() ? static_cast<YControl*>(&splitter_) : &singleList_);
    splitter_.SetVisible(HasFolders());
    singleList_.SetVisible(!HasFolders());
}

void YStringListBoxWithTree::ShowFocusedFolder() {
    YList<YListBoxItem> rows;
    // Rows keep the order of `entries_`, on which `SelectEntry` relies when it counts.
    for (const Entry& entry : entries_)
        if (entry.folder == tree_.GetFocusedItem())
            rows.Emplace(entry.text).userData = entry.value;
    GetListInUse().SetItems(std::move(rows));
}

YStringListBoxWithTreeWindow::YStringListBoxWithTreeWindow(const YString& id, const YString& title,
                                                           const YString& rootCaption)
    : YStringListBoxWithTree(nullptr, id, rootCaption) {
    InitializeWindow(nullptr, title, true);
    saveSubcontrolState = false;
    SetCaptionButtons({YCaptionFlag::Close, YCaptionFlag::Maximize, YCaptionFlag::Minimize});
    entryDoubleClickEvent.Add(this, [this] { EndModal(YModalValue::Ok); });
    AddOkCancelButtons(*this);
}
