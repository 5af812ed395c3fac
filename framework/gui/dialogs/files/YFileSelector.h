#pragma once

#include "gui/controls/YPanel.h"
#include "gui/dialogs/files/YDirectoryTreeControl.h"
#include "gui/dialogs/files/YFileListBox.h"

struct YFileSelectorOptions {
    bool captions = false;
    bool directoryButtons = true, fileButtons = true;
    bool directoryIcons = true, fileIcons = true;
    /// Files get no icons where all would have the same.
    bool noIconsForOneExtension = true;
    /// The tree is hidden, so the user stays in one directory.
    bool listOnly = false;
};

/// A directory tree, and beside it the files of the selected directory. Selecting in either posts `changeEvent`.
class YFileSelector : public YPanel {
public:
    /// The root path is created if it is missing. An empty one is the whole computer.
    YFileSelector(YControl* parent, const YString& id = {}, const YString& rootPath = {},
                  std::vector<YFileFilter> filters = {}, YFileSelectorOptions options = {});

    /// The user chose another directory, clicked in the list, or double-clicked a file.
    YEvent<> DirectoryChanged, FileClicked, FileActivated;

    YDirectoryTreeControl& GetTree() const { return *tree_; }
    YFileListBox& GetList() const { return *list_; }
    YString GetDirectory() const { return tree_->GetDirectory(); }
    /// Empty without files.
    YString GetFileName() const { return list_->GetCurrentFileName(); }

    // These post no events, and select the file of that name if there is one.
    /// Takes a full path, or one that starts at the root. False when that is no readable directory of the tree.
    bool SetDirectory(const YString& path, const YString& name = {});
    /// Lists the directory again. The list is disabled while that cannot be read.
    void Refresh(const YString& name = {});
    void SelectFileByName(const YString& name) { list_->SelectByName(name); }

    void SetFilters(std::vector<YFileFilter> filters);
    void SetMinVisibleRows(int rows);

    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }
    void LoadState(const YXMLItem& element) override;

private:
    std::vector<YFileFilter> filters_;
    YDirectoryTreeControl* tree_;
    YFileListBox* list_;
};
