/*
 * Lets the user browse and change the preset document through a folder tree and a list of the
 * selected folder's presets. The window works on its own copy, `document_`; tree items and list
 * rows hold plain pointers into it, so they are cleared or rebuilt when items go. A command that
 * edits changes the copy, rebuilds the tree if folders changed, calls `Refresh` to fill the list
 * and enable the buttons, and saves through the manager. `OpenPresetWindow` makes the window and
 * hands it to the manager, which keeps it.
 */
#include "editors/presets/YPresetWindow.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/presets/YPresetExchangeRun.h"
#include "editors/presets/YPresetsMenu.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/textentry/YEditTextDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/containers/YSplitter.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/trees/YTreeControl.h"
#include "presets/YPresetExchange.h"
#include "presets/YPresetFiles.h"

#include <algorithm>

using namespace YPresetTree;

/// A folder of the document in the tree; the root stands for the document itself, shown as "Default".
class YPresetFolderItem final : public YTreeControlItem {
public:
    YPresetFolderItem(YXMLItem& folder, bool isRoot)
        : YTreeControlItem(isRoot ? RootContent() : YContent(folder.GetAttribute(kFolderName), kLabelText)),
          folder_(folder) {
        // The folder's address is the key by which `FindByData` finds this item again, so folders
        // of the same name stay apart.
        userData = static_cast<const YXMLItem*>(&folder);
    }

    YXMLItem& GetFolder() const { return folder_; }

    /// One item for each folder below, at any depth. A folder without a name shows an empty one.
    void AddFolders() {
        for (YXMLItem* child : folder_.GetSubItems(kFolder))
            AddChild(std::make_unique<YPresetFolderItem>(*child, false)).AddFolders();
    }

private:
    static YContent RootContent() {
        YContent content(TranslateString("Default"), kLabelText);
        content.Edit().font = YStdFont::Italic;
        return content;
    }

    YXMLItem& folder_;
};

namespace {

YFileFilter BankFilter() {
    return YFileFilter(TranslateString("Preset directories"), {YPresetFiles::kBankExtension});
}

} // namespace

// The order matters: `RunDueExchange` may replace `document_`, so it comes before the controls and
// before any pointer into the document is kept. An exception from the first read leaves the
// constructor and is shown by `OpenPresetWindow`. An empty `rows` falls back to showing names.
YPresetWindow::YPresetWindow(YPresetManager& manager, YControl* owner, YPresetRowContent rows)
    : YWindow(owner, manager.GetNamePrefix() + u"presets"_y, TranslateString("Presets")), manager_(manager),
      rows_(rows ? std::move(rows) : YPresetRowContent(SetPresetCaption)) {
    ReadDocument();
    SetHelp(TranslateString("<name>Preset management window</name> provides management for your presets."));
    RunDueExchange(owner);
    BuildControls();

    const std::vector<YXMLItem*> presets = CollectPresets(document_);
    const int current = manager_.GetCurrentPresetIndex();
    // The index counts presets in the order of `CollectPresets` and may lie outside them, such as
    // -1, or 7 with 5 presets; then no preset is looked for.
    if (current >= 0 && current < std::ssize(presets)) {
        // Kept for `LoadState`, which would otherwise replace this selection with the stored one.
        pendingPreset_ = presets[size_t(current)];
        SelectPreset(*pendingPreset_);
    } else {
        Refresh();
    }
}

YPresetWindow::~YPresetWindow() {
    // The controls refer to the document, which goes before the base.
    CloseWindow();
    DeleteChildren();
}

void YPresetWindow::ReadDocument() {
    document_ = manager_.LoadDocument();
    // Presets that an older version left plain are stored compressed, but a file is never made for the factory's.
    if (CompressPresets(document_) > 0 && YFile::Exists(manager_.GetPresetsFilePath()))
        GuardEntry("YPresetWindow::ReadDocument", [&] { manager_.SaveDocument(document_); });
}

void YPresetWindow::RunDueExchange(YControl* owner) {
    if (!manager_.takesPartInExchange)
        return;
    const YString address = YPresetExchange::GetAutomaticAddress();
    if (address.IsEmpty())
        return;
    YDateTime now;
    now.SetToLocalTime();
    bool due = true;
    // A date that cannot be read counts as none, or the window could never open again.
    GuardEntry("YPresetWindow::RunDueExchange", [&] { due = YPresetExchange::IsDue(document_, now); });
    if (!due)
        return;
    try {
        // The exchange works through the manager and not on `document_`, which is why the document
        // is read again below, after a failure as well.
        RunPresetExchange(manager_, address, owner);
    } catch (const YException&) {
        // The automatic exchange fails quietly; the settings window's "Exchange now!" reports.
    }
    // Even an exchange that brought nothing may have dated the file, and this copy must not undo that at its next save.
    GuardEntry("YPresetWindow::RunDueExchange", [&] { document_ = manager_.LoadDocument(); });
}

// Makes a button that Tab passes over and whose click calls `command` on this window. Ids such as
// "add" appear in both button rows, so they tell buttons apart only within one row.
YButton& YPresetWindow::AddButton(YLayout& row, const YString& id, const char* caption, YStdIcon icon,
                                  void (YPresetWindow::*command)()) {
    auto& button = row.Create<YButton>(id, YContent(TranslateString(caption), icon));
    button.tabStop = false;
    button.clickEvent.Add(this, command);
    return button;
}

void YPresetWindow::BuildControls() {
    AddCloseButton(*this);
    auto& splitter = Create<YSplitter>("splitter");
    splitter.SetGrid(2, 1);
    SetClientLayoutControl(&splitter);

    tree_ = &splitter.Create<YTreeControl>("tree");
    tree_->SetCaption(TranslateString("Folders"));
    tree_->showRoot = true;
    // `Refresh` uses the list and the buttons made further down, so the tree must get no items
    // before `RebuildTree` at the end.
    tree_->OnSelect.Add(this, &YPresetWindow::Refresh);
    tree_->SetHelp(TranslateString(
        "<name>Folders tree</name> lets you organize your presets into any number of folders. Use the buttons in the "
        "bottom to create, rename or delete subfolders."));
    auto& folderRow = tree_->AddLayout<YLayoutBottom>();
    AddButton(folderRow, "add", "Add", YStdIcon::Add, &YPresetWindow::NewDirectory);
    renameButton_ = &AddButton(folderRow, "rename", "Rename", YStdIcon::Process, &YPresetWindow::RenameDirectory);
    deleteFolderButton_ = &AddButton(folderRow, "delete", "Delete", YStdIcon::Delete, &YPresetWindow::DeleteDirectory);
    AddButton(folderRow, "export", "Export", YStdIcon::Save, &YPresetWindow::ExportDirectory);
    AddButton(folderRow, "import", "Import", YStdIcon::Load, &YPresetWindow::ImportDirectory);

    list_ = &splitter.Create<YListBox>("listbox");
    list_->SetCaption(TranslateString("Presets"));
    list_->SetItemHeight(0);
    list_->minimumClientSize = {150, 300};
    list_->doubleClickEvent.Add(this, &YPresetWindow::LoadSelectedPreset);
    list_->OnActivate.Add(this, &YPresetWindow::LoadSelectedPreset);
    list_->SetHelp(TranslateString(
        "<name>Presets list</name> contains all presets available in selected folder. <control>Double-click</control> "
        "or a preset or use <control>Load</control> button to load a preset. Use buttons in the bottom of the list to "
        "perform additional changes."));
    auto& presetRow = list_->AddLayout<YLayoutBottom>();
    loadButton_ = &AddButton(presetRow, "load", "Load", YStdIcon::Load, &YPresetWindow::LoadSelectedPreset);
    AddButton(presetRow, "add", "Add", YStdIcon::Add, &YPresetWindow::AddPresetToFolder);
    replaceButton_ =
        &AddButton(presetRow, "replace", "Replace", YStdIcon::Process, &YPresetWindow::ReplaceSelectedPreset);
    deletePresetButton_ =
        &AddButton(presetRow, "delete", "Delete", YStdIcon::Delete, &YPresetWindow::DeleteSelectedPreset);

    splitter.SetCell(0, 0, tree_);
    splitter.SetCell(1, 0, list_);
    RebuildTree(nullptr);
    list_->SetFocus();
}

// Makes the tree items anew from the document, so no `YPresetFolderItem` pointer from before may
// be used afterwards. A null folder, or one that is not found, selects the root.
void YPresetWindow::RebuildTree(const YXMLItem* selectedFolder) {
    // The list's rows may point into folders that are gone.
    list_->Clear();
    auto& root = tree_->SetRootItem(std::make_unique<YPresetFolderItem>(document_, true));
    root.AddFolders();
    YTreeControlItem* selected = selectedFolder ? root.FindByData(selectedFolder) : nullptr;
    tree_->SetFocusedItem(selected ? selected : &root);
    if (selected)
        tree_->EnsureVisible(selected);
    tree_->Invalidate();
}

YPresetFolderItem* YPresetWindow::GetSelectedItem() const {
    return static_cast<YPresetFolderItem*>(tree_->GetFocusedItem());
}

YXMLItem& YPresetWindow::GetSelectedFolder() {
    YPresetFolderItem* item = GetSelectedItem();
    return item ? item->GetFolder() : document_;
}

YXMLItem* YPresetWindow::GetSelectedPreset() const {
    const YListBoxItem* row = list_->GetCurrentItem();
    if (!row)
        return nullptr;
    // The pointer form gives null instead of throwing when the row holds something else. The type
    // must match exactly, `const` included.
    const auto* preset = std::any_cast<const YXMLItem*>(&row->userData);
    // Dropping `const` is allowed here, since the rows point into `document_`, which this window
    // may change.
    return preset ? const_cast<YXMLItem*>(*preset) : nullptr;
}

void YPresetWindow::Initialize() {
    // Every layout initialises again, and the rows need filling only once the style is there.
    const bool first = !IsInitialized();
    YWindow::Initialize();
    if (first)
        Refresh();
}

// Fills the list from the selected folder and sets the buttons to match. It does not remake the
// tree items, so a changed folder needs `RebuildTree` first.
void YPresetWindow::Refresh() {
    Invalidate();
    if (!GetSelectedItem())
        tree_->SetFocusedItem(tree_->GetRootItem());
    const YXMLItem& folder = GetSelectedFolder();
    const int selected = list_->GetSelected();

    YMeasuringDrawer drawer(*list_);
    YList<YListBoxItem> rows;
    int widest = 0;
    for (const YXMLItem* preset : folder.GetSubItems(kPreset)) {
        YContent content;
        // A preset without a row is left out, so a row's index can differ from the preset's
        // position; the pointer in `userData` links the two.
        if (!rows_(*preset, content))
            continue;
        widest = std::max(widest, content->MeasureContent(drawer).width);
        auto row = std::make_unique<YListBoxItem>(std::move(content));
        row->userData = static_cast<const YXMLItem*>(preset);
        rows.Add(std::move(row));
    }
    // Read before `SetItems` takes the rows away.
    const bool hasRows = !rows.IsEmpty();
    list_->SetItems(std::move(rows));
    list_->SetColumnWidth(widest + 10);
    list_->SetComputeColumnCount(true);
    // Keeps the row number if it still exists: 4 with three rows becomes 2, and -1 becomes 0. The
    // inner maximum holds the upper bound at 0 for an empty list, because `std::clamp` needs its
    // bounds in order.
    list_->SetSelected(std::clamp(selected, 0, std::max(list_->GetItemCount() - 1, 0)));
    list_->Invalidate();

    // The root has no parent and stands for the document, so it can be neither renamed nor
    // deleted.
    const bool isFolder = GetSelectedItem() && GetSelectedItem()->GetParent();
    renameButton_->SetEnabled(isFolder);
    deleteFolderButton_->SetEnabled(isFolder);
    for (YButton* button : {loadButton_, replaceButton_, deletePresetButton_})
        button->SetEnabled(hasRows);
}

void YPresetWindow::SelectPreset(const YXMLItem& preset) {
    const YXMLItem* folder = preset.GetParent();
    // Climbs to the nearest folder, or to the document itself, which has no parent and belongs to
    // the root item. For a preset in folder B inside A it stops at B.
    while (folder && folder->GetParent() && !folder->GetName().EqualsNoCase(kFolder))
        folder = folder->GetParent();
    if (YTreeControlItem* item = folder ? tree_->GetRootItem()->FindByData(folder) : nullptr) {
        tree_->SetFocusedItem(item);
        tree_->EnsureVisible(item);
    }
    // The list must show the chosen folder before its rows can be searched. If no row holds the
    // preset, the selection made by `Refresh` stays.
    Refresh();
    // The row that holds the preset: presets without a row are not counted.
    for (int index = 0; index < list_->GetItemCount(); ++index)
        if (const auto* shown = std::any_cast<const YXMLItem*>(&list_->GetItem(index).userData);
            shown && *shown == &preset)
            list_->SetSelected(index);
}

// Restores in two passes, since the list's state fits only the rows of the restored folder. The
// first pass leaves the list out and brings back the tree, `Refresh` then fills the list, and the
// second pass leaves the tree out and restores the list.
void YPresetWindow::LoadState(const YXMLItem& element) {
    list_->enableSaveState = false;
    YWindow::LoadState(element);
    list_->enableSaveState = true;
    Refresh();
    tree_->enableSaveState = false;
    YWindow::LoadState(element);
    tree_->enableSaveState = true;
    // Taken out once, so a later call cannot follow a pointer to a preset deleted meanwhile.
    if (const YXMLItem* preset = std::exchange(pendingPreset_, nullptr))
        SelectPreset(*preset);
}

// Answers whether the file was written. After a failure the change stays in `document_`, so the
// window still shows it and the next successful save includes it.
bool YPresetWindow::SaveDocument() {
    try {
        manager_.SaveDocument(document_);
        return true;
    } catch (const YException& error) {
        ShowErrorMessage(FormatTranslated("The presets could not be saved, and the file \"{0}\" is as it was.\n\n{1}",
                                          manager_.GetPresetsFilePath(), error.GetText()),
                         this);
        return false;
    }
}

void YPresetWindow::Run(const char* name, const std::function<void()>& command) {
    RunShowingErrors(this, name, command);
}

void YPresetWindow::SetCurrentPreset(const YXMLItem& preset) {
    manager_.SetCurrentPreset(document_, preset);
}

void YPresetWindow::NewDirectory() {
    Run("YPresetWindow::NewDirectory", [&] {
        YXMLItem& parent = GetSelectedFolder();
        // The proposal is also the result: the dialog writes the user's text into `name`.
        YString name = TranslateString("New folder ");
        if (!ShowTextEntryDialog(TranslateString("Enter name of the new folder"), name, this))
            return;
        auto folder = std::make_unique<YXMLItem>(kFolder);
        folder->SetAttribute(kFolderName, name);
        // The folder belongs to its parent from here on; the reference lets `RebuildTree` select
        // it.
        const YXMLItem& added = parent.AddSubItem(std::move(folder));
        RebuildTree(&added);
        Refresh();
        SaveDocument();
    });
}

void YPresetWindow::RenameDirectory() {
    Run("YPresetWindow::RenameDirectory", [&] {
        YPresetFolderItem* item = GetSelectedItem();
        if (!item || !item->GetParent())
            return;
        YXMLItem& folder = item->GetFolder();
        YString name = folder.GetAttribute(kFolderName);
        if (!ShowTextEntryDialog(TranslateString("Enter new name of the folder"), name, this))
            return;
        folder.SetAttribute(kFolderName, name);
        // An item takes its caption when it is made, so a new name needs a new tree.
        RebuildTree(&folder);
        Refresh();
        SaveDocument();
    });
}

void YPresetWindow::DeleteDirectory() {
    Run("YPresetWindow::DeleteDirectory", [&] {
        YPresetFolderItem* item = GetSelectedItem();
        if (!item || !item->GetParent())
            return;
        if (!AskQuestion(TranslateString("Are you sure you want to delete selected folder including all presets and "
                                         "subfolders?"),
                         this))
            return;
        YXMLItem& folder = item->GetFolder();
        // Fetched before the removal, after which `folder` must not be used. The parent is
        // selected next.
        YXMLItem* parent = folder.GetParent();
        list_->Clear();
        parent->RemoveSubItem(folder);
        RebuildTree(parent);
        Refresh();
        SaveDocument();
    });
}

void YPresetWindow::ExportDirectory() {
    Run("YPresetWindow::ExportDirectory", [&] {
        if (!GetSelectedItem())
            return;
        YFileDialog dialog(this, "ExportPresets", YFileDialog::Mode::Save, TranslateString("Export preset directory"),
                           {BankFilter()});
        if (dialog.ShowModal(this) != YModalValue::Ok)
            return;
        // Writes the folder as it is in memory; with the root selected that is the whole document.
        YPresetFiles::ExportDirectory(GetSelectedFolder(), dialog.GetFilePath());
    });
}

void YPresetWindow::ImportDirectory() {
    Run("YPresetWindow::ImportDirectory", [&] {
        if (!GetSelectedItem())
            return;
        YFileDialog dialog(this, "ExportPresets", YFileDialog::Mode::Open, TranslateString("Import preset directory"),
                           {BankFilter()});
        if (dialog.ShowModal(this) != YModalValue::Ok)
            return;
        // Read before the question, so a file that cannot be read ends the command with nothing
        // changed.
        const YXMLItem bank = YPresetFiles::ReadBank(dialog.GetFilePath());
        if (!AskQuestion(TranslateString("This function will replace remove all presets in selected directory and "
                                         "replace them with presets loaded from the file. Are you sure you want to "
                                         "continue?"),
                         this))
            return;
        YXMLItem& folder = GetSelectedFolder();
        // Cleared first, because the import replaces the presets to which the rows point.
        list_->Clear();
        YPresetFiles::ImportDirectory(folder, bank);
        RebuildTree(&folder);
        Refresh();
        SaveDocument();
    });
}

void YPresetWindow::LoadSelectedPreset() {
    Run("YPresetWindow::LoadSelectedPreset", [&] {
        const YXMLItem* preset = GetSelectedPreset();
        if (!preset)
            return;
        // Comes first, so that a preset that fails to load does not become the current one. The
        // window stays open, unlike after adding or replacing.
        manager_.LoadCompressedPreset(*preset);
        SetCurrentPreset(*preset);
    });
}

void YPresetWindow::AddPresetToFolder() {
    Run("YPresetWindow::AddPresetToFolder", [&] {
        if (!GetSelectedItem())
            return;
        YXMLItem& folder = GetSelectedFolder();
        const auto ask = [this](const YString& proposal) { return AskPresetName(this, proposal); };
        const YXMLItem* added = manager_.AddPresetToFolder(folder, ask, list_->GetItemCount());
        if (!added)
            return;
        CompressPresets(folder);
        Refresh();
        // A failed save keeps the window open and the current preset unchanged.
        if (!SaveDocument())
            return;
        SetCurrentPreset(*added);
        EndModal(YModalValue::Ok);
    });
}

void YPresetWindow::ReplaceSelectedPreset() {
    Run("YPresetWindow::ReplaceSelectedPreset", [&] {
        YXMLItem* preset = GetSelectedPreset();
        if (!preset || !AskQuestion(TranslateString("Are you sure you want to replace selected preset?"), this))
            return;
        // The preset stays as it was when the owner fails.
        if (!manager_.ReplacePreset(*preset))
            return;
        CompressPresets(*preset->GetParent());
        Refresh();
        if (!SaveDocument())
            return;
        SetCurrentPreset(*preset);
        EndModal(YModalValue::Ok);
    });
}

void YPresetWindow::DeleteSelectedPreset() {
    Run("YPresetWindow::DeleteSelectedPreset", [&] {
        const YXMLItem* preset = GetSelectedPreset();
        if (!GetSelectedItem() || !preset ||
            !AskQuestion(TranslateString("Are you sure you want to delete selected preset?"), this))
            return;
        // The rows go first, but `preset` still points into the document until the next line
        // removes it.
        list_->Clear();
        preset->GetParent()->RemoveSubItem(*preset);
        Refresh();
        SaveDocument();
    });
}

namespace {

/// Keeps the window that a manager opened last, and so closes it before the manager goes.
struct WindowHolder final : YPresetManager::Attachment {
    // Owns the window, so destroying the holder destroys it too.
    std::unique_ptr<YPresetWindow> window;
};

} // namespace

YPresetWindow* OpenPresetWindow(YPresetManager& manager, YControl& owner, YPresetRowContent rows) {
    std::unique_ptr<YPresetWindow> window;
    try {
        // Made before the holder is replaced, so a failure leaves an earlier window in place.
        window = std::make_unique<YPresetWindow>(manager, &owner, std::move(rows));
    } catch (const YException& error) {
        ShowErrorMessage(FormatTranslated("The presets file \"{0}\" could not be read, and is left as it is.\n\n{1}",
                                          manager.GetPresetsFilePath(), error.GetText()),
                         &owner);
        return nullptr;
    }
    auto holder = std::make_unique<WindowHolder>();
    // The window stays at the same address when the holder moves, so the reference remains good.
    // The manager owns the window, and a caller must not delete the answered pointer.
    YPresetWindow& shown = *(holder->window = std::move(window));
    manager.SetAttachment(std::move(holder));
    shown.ShowNonModal(&owner);
    return &shown;
}
