#pragma once

#include "gui/controls/YWindow.h"
#include "gui/dialogs/files/YFileSelector.h"

class YButton;
class YEdit;

/// Chooses a file to open, or a name to save under. It remembers its directory and file by its id.
///
///     YFileDialog dialog(owner, "Samples", YFileDialog::Mode::Open, title, {YFileFilter("Audio files", {"wav"})});
///     if (dialog.ShowModal(owner) == YModalValue::Ok)
///         Load(dialog.GetFilePath());
class YFileDialog : public YWindow {
public:
    enum class Mode { Open, Save };

    /// The user chooses one of the filters; without any, every file is listed. The root path limits the tree.
    YFileDialog(YControl* owner, const YString& id, Mode mode, const YString& title,
                std::vector<YFileFilter> filters = {}, const YString& rootPath = {}, YFileSelectorOptions options = {});
    ~YFileDialog() override;

    /// Takes a full path, or one that starts at the root, and tells the user when it is not accessible.
    /// Before `ShowModal`, these two win over what the dialog remembers.
    void ChangeDirectory(const YString& path);
    void SetFileName(const YString& name);

    YString GetDirectory() const { return selector_->GetDirectory(); }
    /// A typed name is completed with the filter's extension, when it has only one.
    YString GetFileName() const;
    YString GetFilePath() const;

    YFileSelector& GetSelector() const { return *selector_; }
    /// Empty, for the caller's own controls. Their state is stored with the dialog's.
    YContainer& GetCustomPanel() const { return *customPanel_; }

    YModalValue ShowModal(YControl* owner) override;
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

private:
    void AddPathRow(bool visible);
    void AddBottomRows(Mode mode);
    std::span<const YFileFilter> GetCurrentFilter() const;
    void SelectFilter(int index);
    void ShowFilterMenu();
    void ShowDirectory();
    void ShowFileName(const YString& name);
    void ReportInaccessibleDirectory();
    void OnOk();

    std::vector<YFileFilter> filters_;
    int filterIndex_ = 0;
    /// What the caller has chosen before the dialog is first shown.
    bool directoryGiven_ = false;
    std::optional<YString> givenFileName_;
    /// State is loaded in the middle of a layout, where no message can be shown.
    YEvent<> directoryLost_;
    YEdit* pathEdit_ = nullptr;
    YFileSelector* selector_ = nullptr;
    /// Only when saving.
    YEdit* fileNameEdit_ = nullptr;
    /// Only with filters.
    YButton* filterButton_ = nullptr;
    YContainer* customPanel_ = nullptr;
    std::unique_ptr<YMenu> filterMenu_;
};
