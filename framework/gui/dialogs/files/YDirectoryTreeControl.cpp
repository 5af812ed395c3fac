#include "gui/dialogs/files/YDirectoryTreeControl.h"

#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/text/YStringList.h"
#include "base/text/YTranslation.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/files/YFileListBox.h"
#include "gui/dialogs/files/YFilePrompts.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/menus/YMenu.h"
#include "platform/YFileSystem.h"

namespace {

/// Whether the full path is the folder or leads through it. Every path lies in the empty one.
bool LiesInFolder(const YString& path, const YString& folder) {
    const bool starts = YFileSystem::kHasDriveLetters ? path.StartsWithNoCase(folder) : path.StartsWith(folder);
    return starts && (folder.IsEmpty() || folder.EndsWith("/") || path.GetLength() == folder.GetLength() ||
                      path[folder.GetLength()] == u'/');
}

/// Lists the folder anew for a directory that was made since.
YTreeControlItem* FindInDirectory(YTreeControlItem& item, const YString& name) {
    if (name == "." || name == "..")
        return name == "." ? &item : item.GetParent();
    const YTreeControlItem* listed = item.FindChild(name);
    if ((!listed || listed->GetText() != name) &&
        YFile::Exists(CombinePath(static_cast<YDirectoryTreeDynamic&>(item).GetPath(), name)))
        item.DeleteChildren();
    return item.FindChild(name);
}

} // namespace

YDirectoryTreeControl::YDirectoryTreeControl(YControl* parent, const YString& id, const YString& rootPath,
                                             YDirectoryTreeDynamic::Options options)
    : YTreeControl(parent, id), options_(options), coversComputer_(rootPath.IsEmpty()) {
    if (options.showIcons && GetItemHeight() < ScaleY(kFileRowHeight))
        SetItemHeight(kFileRowHeight);
    SetRootPath(rootPath);
}

YDirectoryTreeControl::~YDirectoryTreeControl() = default;

void YDirectoryTreeControl::SetRootPath(const YString& path, bool notify) {
    SetFocusedItem(&SetRootItem(std::make_unique<YDirectoryTreeDynamic>(path, options_)));
    Invalidate();
    if (notify) {
        FireChangeEvent();
        OnSelect.Post({this});
    }
}

YString YDirectoryTreeControl::GetSelectedPath() const {
    return GetSelectedItem() ? GetSelectedItem()->GetPath() : YString();
}

YTreeControlItem* YDirectoryTreeControl::FindItem(const YString& fullPath) const {
    Item* item = GetRootItem();
    if (!item || !LiesInFolder(fullPath, item->GetText()))
        return nullptr;
    if (item->GetText().IsEmpty() && !fullPath.IsEmpty()) {
        // The names of the computer's children are full paths, and the last that fits is the nearest.
        item = nullptr;
        for (Item* start : GetRootItem()->GetChildren())
            if (LiesInFolder(fullPath, start->GetText()))
                item = start;
    }
    if (item)
        for (const YString& name : fullPath.Mid(item->GetText().GetLength()).Split(u'/'))
            if (item && !name.IsEmpty())
                item = FindInDirectory(*item, name);
    return item;
}

bool YDirectoryTreeControl::SelectPath(const YString& path, bool notify) {
    return SelectFullPath(CombinePath(GetRootPath(), path), notify);
}

bool YDirectoryTreeControl::SelectFullPath(const YString& path, bool notify) {
    const YString fullPath = YFile::GetFullPath(path);
    if (coversComputer_ && !LiesInFolder(fullPath, GetRootPath()))
        SetRootPath({});
    Item* item = FindItem(fullPath);
    if (item) {
        OpenParents(item);
        SetFocusedItem(item, notify);
    }
    Invalidate();
    EnsureVisible(item);
    return item != nullptr;
}

void YDirectoryTreeControl::AddDirectoryButtons(YLayout* layout) {
    const auto addButton = [this](YLayout& row, const YString& id, const char* caption, auto handler) {
        row.Create<YButton>(id, TranslateString(caption)).clickEvent.Add(this, handler);
    };
    YLayout& commands = layout ? *layout : AddLayout<YLayoutBottom>();
    addButton(commands, "create", "Create", &YDirectoryTreeControl::CreateInSelected);
    addButton(commands, "rename", "Rename", &YDirectoryTreeControl::RenameSelected);
    addButton(commands, "delete", "Delete", &YDirectoryTreeControl::DeleteSelected);
    if (!GetRootPath().IsEmpty())
        return;

    YLayout& places = commands.GetOwner().AddLayout<YLayoutBottom>();
    const auto goTo = [this](std::optional<YSystemFolder> folder) {
        return [this, folder] { SetRootPath(folder ? YFile::GetSystemPath(*folder) : YString(), true); };
    };
    addButton(places, "0", "Root", goTo({}));
    addButton(places, "1", "Documents", goTo(YSystemFolder::UserDocuments));
    addButton(places, "2", "Home", goTo(YSystemFolder::User));
    addButton(places, "3", "Desktop", goTo(YSystemFolder::UserDesktop));
    addButton(places, "Drives", "Drives", &YDirectoryTreeControl::ShowDrivesMenu);
}

void YDirectoryTreeControl::CreateInSelected() {
    if (const std::optional<YString> path = PromptToCreateDirectory(*this, GetDirectory()))
        SelectFullPath(*path, true);
}

void YDirectoryTreeControl::RenameSelected() {
    const YItemRef<YDirectoryTreeDynamic> item = GetSelectedItem();
    const auto name =
        item ? PromptToRename(*this, {item->GetFolder(), item->GetText(), item->GetText()}) : std::nullopt;
    if (!name || !item)
        return;
    item->SetName(*name);
    InvalidateItem(item);
    // Whoever shows the selected directory still has its former path.
    OnSelect.Post({this});
}

void YDirectoryTreeControl::DeleteSelected() {
    const YItemRef<YDirectoryTreeDynamic> item = GetSelectedItem();
    if (!item || !PromptToDelete(*this, {item->GetFolder(), item->GetText(), item->GetText()}) || !item)
        return;
    RemoveItem(*item);
    OnSelect.Post({this});
}

void YDirectoryTreeControl::ShowDrivesMenu() {
    drivesMenu_ = std::make_unique<YMenu>();
    for (const YString& drive : YFile::GetDrives())
        drivesMenu_->AddItem(YContent(drive, LoadFileImage(drive, true)));
    drivesMenu_->closeEvent.Add(this, [this] {
        if (const YMenuItem* drive = drivesMenu_->GetChosenItem())
            SetRootPath(drive->GetText(), true);
    });
    drivesMenu_->ShowNonModal(this);
}
