#pragma once

#include "base/files/YFileFilter.h"
#include "gui/toolkit/lists/YListBox.h"

/// The side of the icons of files and folders, and the height of a row that has one.
inline constexpr int kFileIconSize = 16, kFileRowHeight = 18;

/// Its own icon; else the standard one for a directory, and none for a file.
YContentData::Image LoadFileImage(const YString& path, bool isDirectory);

/// The extension, when the filters have exactly one in all; otherwise empty. Lists and fields then leave it out.
YString GetOnlyExtension(std::span<const YFileFilter> filters);
/// The name without that extension, if it has it.
YString HideOnlyExtension(const YString& name, std::span<const YFileFilter> filters);

class YFileListBoxItem : public YListBoxItem {
public:
    /// Without the folder.
    YString name;
    bool isDirectory = false;

    YString GetText() const override { return name; }
    YString GetShownText() const { return content->GetText(); }
};

/// The files of one directory by name, and after them, if asked for, its directories.
class YFileListBox : public YListBox {
public:
    YFileListBox(YControl* parent, const YString& id = {}, bool listDirectories = false, bool showIcons = true);

    /// Without filters it lists every file. Throws `YException`, and is left empty, when the directory is unreadable.
    void SetDirectory(const YString& directory, std::vector<YFileFilter> filters = {});
    const YString& GetDirectory() const { return directory_; }

    // Null or empty without items.
    YFileListBoxItem* GetCurrentItem() const { return YListBox::GetCurrentItem<YFileListBoxItem>(); }
    /// Also empty for a directory.
    YString GetCurrentFileName() const;
    YString GetCurrentText() const;
    YString GetCurrentPath() const;
    /// Prefers the exact letter case. Posts no event.
    void SelectByName(const YString& name);

    /// "Rename" and "Delete", in a layout of this list or of another control, or else below the items.
    void AddFileButtons(YLayout* layout = nullptr);

protected:
    void LoadItem(const YXMLItem&) override {}

private:
    void SetName(YFileListBoxItem& item, const YString& name) const;
    void ResortItems();
    void RenameCurrent();
    void DeleteCurrent();

    YString directory_;
    std::vector<YFileFilter> filters_;
    bool listDirectories_, showIcons_;
};
