#pragma once

#include "base/files/YFileList.h"
#include "gui/toolkit/trees/YTreeControlItem.h"

/// A directory in a tree, which is read when it is opened; or a file there. One that is unreadable has no children.
class YDirectoryTreeDynamic final : public YDynamicTreeItem {
public:
    struct Options {
        /// They follow the directories.
        bool listFiles = false;
        /// Also lets a directory choose its font, with the attribute "font" of its XML file ".dirsettings".
        bool showIcons = true;
    };

    /// The root. An empty path stands for the drives or, where there are none, for "/" and the home folder.
    YDirectoryTreeDynamic(const YString& rootPath, Options options);
    YDirectoryTreeDynamic(const YString& folder, const YFileList::Entry& entry, Options options);

    /// Its name; the root's is its path.
    YString GetText() const override { return name_; }
    void SetName(const YString& name);
    YString GetPath() const;
    /// The path of its parent; empty for the root.
    YString GetFolder() const;

protected:
    void ListChildren() override;
    bool ProbeChildren() override { return !ReadEntries().empty(); }

private:
    std::vector<YFileList::Entry> ReadEntries() const;

    YString name_;
    Options options_;
    bool isDirectory_ = true;
};
