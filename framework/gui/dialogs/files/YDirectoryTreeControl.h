#pragma once

#include "gui/dialogs/files/YDirectoryTreeDynamic.h"
#include "gui/toolkit/trees/YTreeControl.h"

class YMenu;

/// The directories below a root path; with an empty one, those of the whole computer.
class YDirectoryTreeControl : public YTreeControl {
public:
    YDirectoryTreeControl(YControl* parent, const YString& id = {}, const YString& rootPath = {},
                          YDirectoryTreeDynamic::Options options = {});
    ~YDirectoryTreeControl() override;

    YString GetRootPath() const { return GetRootItem() ? GetRootItem()->GetText() : YString(); }
    /// With `notify`, posts `changeEvent` and `OnSelect`.
    void SetRootPath(const YString& path, bool notify = false);

    /// Empty when nothing is selected.
    YString GetSelectedPath() const;
    /// The selected one, or else the root.
    YString GetDirectory() const { return GetFocusedItem() ? GetSelectedPath() : GetRootPath(); }

    /// Opens the way to a directory and selects it; false when the tree has none such. The path starts at the root.
    bool SelectPath(const YString& path, bool notify = false);
    /// A tree that was made for the whole computer returns to that root for a path outside its present one.
    bool SelectFullPath(const YString& path, bool notify = false);

    /// "Create", "Rename" and "Delete", in a layout of this tree or of another control, or else below the items.
    /// With an empty root path, also the buttons that choose another.
    void AddDirectoryButtons(YLayout* layout = nullptr);

protected:
    void LoadItems(const YXMLItem&) override {}

private:
    YDirectoryTreeDynamic* GetSelectedItem() const { return static_cast<YDirectoryTreeDynamic*>(GetFocusedItem()); }
    Item* FindItem(const YString& fullPath) const;
    void CreateInSelected();
    void RenameSelected();
    void DeleteSelected();
    void ShowDrivesMenu();

    YDirectoryTreeDynamic::Options options_;
    bool coversComputer_;
    std::unique_ptr<YMenu> drivesMenu_;
};
