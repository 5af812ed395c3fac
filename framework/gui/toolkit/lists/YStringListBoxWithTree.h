#pragma once

#include "gui/controls/YPanel.h"

#include <span>

class YListBox;
class YSplitter;
class YTreeControl;
class YTreeControlItem;

/// Lets the user pick one of many named values that are grouped in folders: a tree of the folders, and beside it the
/// entries of the focused one. Without folders it is a single list.
class YStringListBoxWithTree : public YContainer {
public:
    YStringListBoxWithTree(YControl* parent, const YString& id, const YString& rootCaption);

    /// The path leads from the outermost folder to the entry's own name. Add all before the control is shown.
    void AddEntry(std::span<const YString> path, int value);
    /// Throws `YException` when no entry has the value.
    void SelectEntry(int value);
    /// 0 when the folder has no entries.
    int GetSelectedValue() const;

    void Initialize() override;

protected:
    /// Posted for a double click on an entry.
    YEvent<> entryDoubleClickEvent;

private:
    struct Entry {
        YTreeControlItem* folder;
        YString text;
        int value;
    };

    bool HasFolders() const;
    YListBox& GetListInUse() const;
    void ChooseView();
    void ShowFocusedFolder();

    YSplitter& splitter_;
    YTreeControl& tree_;
    YListBox &list_, &singleList_;
    std::vector<Entry> entries_;
};

/// The same as a window with OK and Cancel. Read `GetSelectedValue` when `ShowModal` has answered Ok.
class YStringListBoxWithTreeWindow : public YStringListBoxWithTree {
public:
    YStringListBoxWithTreeWindow(const YString& id, const YString& title, const YString& rootCaption);
};
