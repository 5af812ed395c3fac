#pragma once

#include "base/xml/YXMLItem.h"
#include "editors/presets/YPresetRows.h"
#include "gui/controls/YWindow.h"
#include "presets/YPresetManager.h"

class YButton;
class YListBox;
class YTreeControl;
class YPresetFolderItem;

/// The management window of one preset manager: the folder tree of its document beside the presets of the selected
/// folder, each with its buttons, and Close. It works on its own copy of the document, which each command that changes
/// it writes back at once. Whatever a save does, the tree and the list show the copy, so that nothing refers to a
/// preset that a command has removed.
class YPresetWindow final : public YWindow, public YPresetManager::Attachment {
public:
    /// Reads the document, and runs the online exchange first when it is due. Throws `YException` when the document
    /// exists but cannot be read: a window would then write over presets that it never saw.
    YPresetWindow(YPresetManager& manager, YControl* owner, YPresetRowContent rows = {});
    ~YPresetWindow() override;

    YPresetManager& GetManager() const { return manager_; }
    const YXMLItem& GetDocument() const { return document_; }
    YTreeControl& GetTree() const { return *tree_; }
    YListBox& GetList() const { return *list_; }
    /// The folder whose presets the list shows: a "Directory" element, or the document's root.
    YXMLItem& GetSelectedFolder();
    /// Null when no row is selected.
    YXMLItem* GetSelectedPreset() const;

    /// Shows the preset's folder and selects its row.
    void SelectPreset(const YXMLItem& preset);
    /// Fills the list from the selected folder and enables the buttons.
    void Refresh();

    // The commands of the buttons. Each reports its own failures.

    void NewDirectory();
    void RenameDirectory();
    void DeleteDirectory();
    void ExportDirectory();
    void ImportDirectory();
    void LoadSelectedPreset();
    /// Closes the window after adding, as after replacing.
    void AddPresetToFolder();
    void ReplaceSelectedPreset();
    void DeleteSelectedPreset();

    void Initialize() override;
    void LoadState(const YXMLItem& element) override;

private:
    void ReadDocument();
    void RunDueExchange(YControl* owner);
    void BuildControls();
    YButton& AddButton(YLayout& row, const YString& id, const char* caption, YStdIcon icon,
                       void (YPresetWindow::*command)());
    /// Builds the tree anew from the document, and selects the folder's item.
    void RebuildTree(const YXMLItem* selectedFolder);
    YPresetFolderItem* GetSelectedItem() const;
    /// Writes the document; a failure is shown, and leaves the file as it was.
    bool SaveDocument();
    /// Runs a command, showing what it throws.
    void Run(const char* name, const std::function<void()>& command);
    void SetCurrentPreset(const YXMLItem& preset);

    YPresetManager& manager_;
    YPresetRowContent rows_;
    YXMLItem document_;
    YTreeControl* tree_ = nullptr;
    YListBox* list_ = nullptr;
    YButton *renameButton_ = nullptr, *deleteFolderButton_ = nullptr;
    YButton *loadButton_ = nullptr, *replaceButton_ = nullptr, *deletePresetButton_ = nullptr;
    /// Selected again once the stored state has been restored, since the preset loaded last wins over it.
    const YXMLItem* pendingPreset_ = nullptr;
};

/// Opens the manager's preset window over `owner`, without a modal loop; the manager keeps it until it opens the next
/// one. A document that cannot be read is reported, and no window opens. Answers the window, or null.
YPresetWindow* OpenPresetWindow(YPresetManager& manager, YControl& owner, YPresetRowContent rows = {});
