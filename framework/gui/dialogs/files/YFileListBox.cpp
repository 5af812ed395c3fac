/*
 * Fills a list with the files of one directory and lets the user rename or delete them. Each item
 * keeps its full name for work on the disk, apart from the shown text, which loses the extension
 * when the filters have only one. SetDirectory reads the disk, builds the items and sorts them; a
 * rename or deletion then changes just the one item, without reading again. Sorting goes by the
 * shown text, while selection and paths go by the full name.
 */
#include "gui/dialogs/files/YFileListBox.h"

#include "base/files/YFile.h"
#include "base/files/YFileList.h"
#include "base/files/YPath.h"
#include "base/text/YTranslation.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/files/YFilePrompts.h"
#include "gui/graphics/images/YFileIcon.h"
#include "gui/toolkit/buttons/YButton.h"

YContentData::Image LoadFileImage(const YString& path, bool isDirectory) {
    if (YBitmap icon = YFileIcon::Load(path, kFileIconSize); !icon.IsEmpty())
        return std::make_shared<const YBitmap>(std::move(icon));
    return isDirectory ? YContentData::Image(YStdIcon::Directory) : YContentData::Image();
}

// Counts over all filters without merging equal ones: two filters that both have wav count as 2,
// and the answer is empty.
YString GetOnlyExtension(std::span<const YFileFilter> filters) {
    size_t count = 0;
    for (const YFileFilter& filter : filters)
        count += filter.GetExtensions().size();
    return count == 1 ? YFileFilter::GetDefaultExtension(filters) : YString();
}

// With the only extension wav, "Kick.WAV" becomes "Kick", while "kick.aif" stays whole, so the
// user can tell it is of another type.
YString HideOnlyExtension(const YString& name, std::span<const YFileFilter> filters) {
    const YString only = GetOnlyExtension(filters);
    return !only.IsEmpty() && YFile::GetExtension(name).EqualsNoCase(only) ? YFile::StripExtension(name) : name;
}

YFileListBox::YFileListBox(YControl* parent, const YString& id, bool listDirectories, bool showIcons)
    : YListBox(parent, id), listDirectories_(listDirectories), showIcons_(showIcons) {
    // Only raises the height, so rows that are already taller keep theirs.
    if (showIcons && GetItemHeight() < ScaleY(kFileRowHeight))
        SetItemHeight(kFileRowHeight);
}

void YFileListBox::SetDirectory(const YString& directory, std::vector<YFileFilter> filters) {
    directory_ = directory;
    filters_ = std::move(filters);
    // Clearing before the reading means that an exception from YFileList leaves no items of the
    // former directory under the new path. A directory that does not exist is no error and just
    // gives an empty list.
    Clear();
    if (directory_.IsEmpty() || !YFile::DirectoryExists(directory_))
        return;

    YList<YListBoxItem> items;
    for (const YFileList::Entry& entry : YFileList(directory_, listDirectories_, true, filters_)) {
        auto item = std::make_unique<YFileListBoxItem>();
        item->isDirectory = entry.isDirectory;
        item->content = entry.name;
        SetName(*item, entry.name);
        // Directories get an image even without icons, to stand out from the files.
        if (showIcons_ || entry.isDirectory)
            item->content.Edit().image = LoadFileImage(CombinePath(directory_, entry.name), entry.isDirectory);
        items.Add(std::move(item));
    }
    SetItems(std::move(items));
    ResortItems();
}

void YFileListBox::SetName(YFileListBoxItem& item, const YString& name) const {
    item.name = name;
    item.content.Edit().text = item.isDirectory ? name : HideOnlyExtension(name, filters_);
}

void YFileListBox::ResortItems() {
    // A file compared with a directory gives true, so files come first. The casts need every item
    // to be a YFileListBoxItem; SetDirectory adds no other kind, and LoadItem is overridden to add
    // none.
    SortItems([](const YListBoxItem& first, const YListBoxItem& second) {
        const auto &a = static_cast<const YFileListBoxItem&>(first), &b = static_cast<const YFileListBoxItem&>(second);
        return a.isDirectory != b.isDirectory ? b.isDirectory : a.GetShownText().CompareNoCase(b.GetShownText()) < 0;
    });
}

YString YFileListBox::GetCurrentFileName() const {
    const YFileListBoxItem* item = GetCurrentItem();
    return item && !item->isDirectory ? item->name : YString();
}

YString YFileListBox::GetCurrentText() const {
    return GetCurrentItem() ? GetCurrentItem()->GetShownText() : YString();
}

YString YFileListBox::GetCurrentPath() const {
    return GetCurrentItem() ? CombinePath(directory_, GetCurrentItem()->name) : YString();
}

void YFileListBox::SelectByName(const YString& name) {
    int found = FindItem(name);
    // Runs only without a first match, and stops at the first name that differs just in letter
    // case.
    for (int index = 0; found < 0 && index < GetItemCount(); ++index)
        if (GetItem(index).GetText().EqualsNoCase(name))
            found = index;
    if (found < 0)
        return;
    SetSelected(found);
    // Clears the other selected items, and so must come before the found one is selected. An
    // unknown name has returned above and leaves the selection alone.
    SelectAll(false);
    SelectItem(found, true);
}

void YFileListBox::AddFileButtons(YLayout* layout) {
    YLayout& row = layout ? *layout : AddLayout<YLayoutBottom>();
    row.Create<YButton>("rename", TranslateString("Rename")).clickEvent.Add(this, &YFileListBox::RenameCurrent);
    row.Create<YButton>("delete", TranslateString("Delete")).clickEvent.Add(this, &YFileListBox::DeleteCurrent);
}

void YFileListBox::RenameCurrent() {
    const YItemRef<YFileListBoxItem> item = GetCurrentItem();
    // The prompt gets the full name for the disk and the shown one for editing. The item may
    // vanish while the prompt is open, so it is tested again before use.
    const auto name = item ? PromptToRename(*this, {directory_, item->name, item->GetShownText()}) : std::nullopt;
    if (!name || !item)
        return;
    SetName(*item, *name);
    ResortItems();
    // Sorting may have moved the item, so it is found again by its new name and not by its old
    // index.
    SelectByName(*name);
}

void YFileListBox::DeleteCurrent() {
    const YItemRef<YFileListBoxItem> item = GetCurrentItem();
    // The last test is needed because the item may be gone by the time the file has been deleted.
    if (item && PromptToDelete(*this, {directory_, item->name, item->GetShownText()}) && item)
        RemoveItem(*item);
}
