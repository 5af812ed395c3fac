/*
 * Lets the user pick a file by keeping a path field, a directory tree with its file list and, when
 * saving, a name field in step. The selector holds the directory, and the path field is rewritten
 * from it, while clicks fill the name field and GetFileName completes what is typed there. OnOk
 * checks the resulting path before it ends the modal loop. The first ShowModal forces a layout
 * that loads the stored state, and then puts the caller's file name on top. LoadState depends on
 * its order: filter and directory first, then the file.
 */
#include "gui/dialogs/files/YFileDialog.h"

#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/text/YFormatter.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/menus/YMenu.h"

namespace {

// The text "Audio files" with the extensions wav and aif gives "Audio files (wav;aif)". A filter
// without extensions shows its text alone.
YString GetFilterLabel(const YFileFilter& filter) {
    YString extensions;
    for (const YString& extension : filter.GetExtensions())
        extensions += extensions.IsEmpty() ? extension : ";" + extension;
    return extensions.IsEmpty() ? filter.GetText() : Format("{0} ({1})", filter.GetText(), extensions);
}

} // namespace

YFileDialog::YFileDialog(YControl* owner, const YString& id, Mode mode, const YString& title,
                         std::vector<YFileFilter> filters, const YString& rootPath, YFileSelectorOptions options)
    : YWindow(owner, id, title), filters_(std::move(filters)) {
    const YSize screen = GetWorkAreaOf(owner).Size();
    SetSize({screen.width / 3, screen.height / 3});
    // StoreState and LoadState handle the selector and the custom panel by hand, in an order that
    // matters.
    saveSubcontrolState = false;
    SetHelp(TranslateString(
        "<p><name>File selection window</name> serves to select a file to save data to or load from. Choose a "
        "directory in the tree or type its path, and then pick a file from the list or, when saving, type its name. "
        "The buttons "
        "at the bottom accept or cancel your choice.</p>"));

    AddPathRow(!options.listOnly);
    // The selector decides about file icons once, from the extensions of all filters together. One
    // filter for wav and another for aif count as two, so icons stay possible although
    // SelectFilter later narrows the list to one of them.
    selector_ = &Create<YFileSelector>("fileselector", rootPath, filters_, options);
    // Fewer rows where they would push the buttons off the screen.
    const int rowHeight = std::max({GetMetric(YStdSize::DefaultListBoxItemHeight), ScaleY(kFileRowHeight), 1});
    // With rows 18 high, a work area 600 high gives 600 * 2 / 5 / 18 = 13 rows, while 1080 gives
    // 24, which is cut to 16. The 1 in the maximum above keeps the divisor from being zero.
    selector_->SetMinVisibleRows(std::clamp(screen.height * 2 / 5 / rowHeight, 4, 16));
    // Or the tree's buttons would leave too little room for the names.
    selector_->GetList().minimumClientSize.width = 260;
    selector_->DirectoryChanged.Add(this, &YFileDialog::ShowDirectory);
    // A click that leaves no file current does not wipe a name that was already typed.
    selector_->FileClicked.Add(this, [this] {
        if (const YString name = selector_->GetFileName(); !name.IsEmpty())
            ShowFileName(name);
    });
    // The name goes into the field first, because OnOk reads it from there when saving.
    selector_->FileActivated.Add(this, [this] {
        ShowFileName(selector_->GetFileName());
        OnOk();
    });
    directoryLost_.Add(this, &YFileDialog::ReportInaccessibleDirectory);
    SetClientLayoutControl(selector_);
    AddBottomRows(mode);

    // Must follow AddBottomRows, which creates the filter button. Without filters it does nothing,
    // and the selector goes on listing every file.
    SelectFilter(0);
    ShowDirectory();
    if (fileNameEdit_)
        fileNameEdit_->SetFocus();
    else if (options.listOnly)
        selector_->GetList().SetFocus();
    else
        selector_->GetTree().SetFocus();
}

// Closes while the object is still a YFileDialog, so that virtual calls made on the way reach its
// overrides. From the base destructor they would not.
YFileDialog::~YFileDialog() {
    CloseWindow();
}

// The field is created even when it is hidden, since ShowDirectory and LoadState use it without a
// null check.
void YFileDialog::AddPathRow(bool visible) {
    AddLayout<YLayoutTop>();
    pathEdit_ = &Create<YEdit>("path");
    AddLabeledControl(TranslateString("Path"), *pathEdit_);
    pathEdit_->SetHelp(TranslateString(
        "<name>Path</name> contains current path. You can also type a different one, and go there by pressing Enter."));
    pathEdit_->enterEvent.Add(this, [this] { ChangeDirectory(pathEdit_->GetText()); });
    pathEdit_->SetVisible(visible);
}

void YFileDialog::AddBottomRows(Mode mode) {
    // Rows stack upwards, while the order of creation is that of the Tab key.
    auto &buttonRow = AddLayout<YLayoutBottom>(), &customRow = AddLayout<YLayoutBottom>();
    auto &filterRow = AddLayout<YLayoutBottom>(), &nameRow = AddLayout<YLayoutBottom>();
    if (mode == Mode::Save) {
        nameRow.Create<YStatic>("filenamelabel", TranslateString("Filename"));
        fileNameEdit_ = &nameRow.Create<YEdit>("filename");
        fileNameEdit_->SetHelp(
            TranslateString("<name>Filename</name> contains current filename to save data to. Selecting an existing "
                            "file fills it in, and you can also edit it by hand."));
    }
    if (!filters_.empty()) {
        filterButton_ = &filterRow.Create<YButton>("filter", TranslateString("Filter"));
        filterButton_->SetHelp(
            TranslateString("<name>Filter button</name> changes current filter, which modifies files shown in the file "
                            "list. The filter may also set the extension of the resulting file."));
        // A single filter leaves nothing to choose, so the button then only shows its label.
        filterButton_->SetEnabled(filters_.size() > 1);
        filterButton_->clickEvent.Add(this, &YFileDialog::ShowFilterMenu);
    }
    customPanel_ = &customRow.Create<YContainer>("custom");

    auto& ok = buttonRow.Create<YButton>("ok", YStdIcon::Ok);
    ok.SetDefault();
    ok.clickEvent.Add(this, &YFileDialog::OnOk);
    buttonRow.Create<YButton>("cancel", YStdIcon::Cancel).modalValue = YModalValue::Cancel;
}

// A view of one filter or of none, so that the extension helpers need no special case. With no
// filters the index is still 0, and an empty view at 0 is valid. The view points into filters_ and
// must not outlive it.
std::span<const YFileFilter> YFileDialog::GetCurrentFilter() const {
    return std::span(filters_).subspan(size_t(filterIndex_), filters_.empty() ? 0 : 1);
}

/// An index that there is not changes nothing.
void YFileDialog::SelectFilter(int index) {
    // LoadState passes -1 when no index was stored, and a stored one may lie beyond a list that
    // has become shorter. Past this test there is at least one filter, so filterButton_ is not
    // null.
    if (index < 0 || index >= int(filters_.size()))
        return;
    filterIndex_ = index;
    selector_->SetFilters({filters_[size_t(index)]});
    filterButton_->SetContent(GetFilterLabel(filters_[size_t(index)]));
}

// The menu is kept in a member because it has to outlive this call. The next click replaces it.
void YFileDialog::ShowFilterMenu() {
    filterMenu_ = std::make_unique<YMenu>(nullptr, "FilterMenu");
    // Each item's value is the number of items before it, so 0, 1, 2 are also the indices that
    // SelectFilter expects.
    for (const YFileFilter& filter : filters_)
        filterMenu_->AddItem(GetFilterLabel(filter), filterMenu_->GetItemCount());
    filterMenu_->closeEvent.Add(this, [this] { SelectFilter(filterMenu_->GetResultValue()); });
    filterMenu_->ShowNonModal(this);
}

void YFileDialog::ShowDirectory() {
    pathEdit_->SetText(GetDirectory());
}

// With the sole extension wav, "kick.wav" appears as "kick", and GetFileName adds the extension
// again. The text is selected so that typing replaces it. When opening there is no field, and
// nothing happens.
void YFileDialog::ShowFileName(const YString& name) {
    if (!fileNameEdit_)
        return;
    fileNameEdit_->SetText(HideOnlyExtension(name, GetCurrentFilter()));
    fileNameEdit_->SelectAll();
}

void YFileDialog::ReportInaccessibleDirectory() {
    ShowErrorMessage(TranslateString("Sorry, this directory is not accessible."), this);
}

// On failure the typed text stays in the field to be corrected, and directoryGiven_ keeps its
// value. On success the field is rewritten here, because SetDirectory posts no event that would do
// it.
void YFileDialog::ChangeDirectory(const YString& path) {
    if (!selector_->SetDirectory(path))
        return ReportInaccessibleDirectory();
    directoryGiven_ = true;
    ShowDirectory();
}

// The name is kept as well as shown, because loading the stored state in ShowModal may overwrite
// the field.
void YFileDialog::SetFileName(const YString& name) {
    givenFileName_ = name;
    selector_->SelectFileByName(name);
    ShowFileName(name);
}

YString YFileDialog::GetFileName() const {
    if (!fileNameEdit_)
        return selector_->GetFileName();
    const YString &typed = fileNameEdit_->GetText(), extension = GetOnlyExtension(GetCurrentFilter());
    // The typed name stands when the filter has several extensions or none, or when it already
    // ends in the only one, in whatever letter case.
    if (typed.IsEmpty() || extension.IsEmpty() || YFile::GetExtension(typed).EqualsNoCase(extension))
        return typed;
    // The file that was clicked may spell its extension in another case.
    const YString selected = selector_->GetFileName();
    // If "kick.WAV" is selected and the field says "kick", this answers "kick.WAV", not
    // "kick.wav", which would be another file where letter case counts. A name that differs from
    // the selected one gets the filter's spelling.
    return YFile::StripExtension(selected) == typed ? selected : YFile::MakeFileName(typed, extension);
}

YString YFileDialog::GetFilePath() const {
    return CombinePath(GetDirectory(), GetFileName());
}

void YFileDialog::OnOk() {
    const YString path = GetFilePath();
    // A bare drive such as "C:" is two characters long and is refused like a directory. A missing
    // file is refused only when opening, since saving may create it.
    const bool exists = YFile::Exists(path), isDrive = path.GetLength() == 2 && path[1] == u':';
    // Without a directory, the name would be taken in the host's working folder.
    if (GetDirectory().IsEmpty() || YFile::DirectoryExists(path) || isDrive || (!fileNameEdit_ && !exists))
        return ShowInformationMessage(TranslateString("You have to select a file."), this);
    // The question runs its own dialog, during which this one may be destroyed. No member may be
    // touched after it until the reference has been tested.
    const YControlRef<> self = this;
    if (fileNameEdit_ && exists &&
        !AskQuestion(FormatTranslated("Are you sure you want to rewrite file \"{0}\"?", path), this))
        return;
    if (self)
        EndModal(YModalValue::Ok);
}

YModalValue YFileDialog::ShowModal(YControl* owner) {
    // Only for the first showing; later ones keep what the user has chosen since. With both flags
    // off, LoadState skips the stored directory and file but still restores the filter and the
    // custom panel.
    if (!IsLive()) {
        // The first layout loads the stored state.
        if (directoryGiven_)
            pathEdit_->enableSaveState = selector_->enableSaveState = false;
        SetOwnerWindow(owner);
        RecomputeLayout();
        // Must follow the layout, or the stored file name would replace the caller's.
        if (givenFileName_)
            SetFileName(*givenFileName_);
    }
    return YWindow::ShowModal(owner);
}

bool YFileDialog::StoreState(YXMLItem& element) const {
    YWindow::StoreState(element);
    selector_->StoreState(element.GetOrCreateSubItem("Selector"));
    customPanel_->StoreState(element.GetOrCreateSubItem("Custom"));
    // With fewer than two filters the attribute is left out, and LoadState then reads -1, which
    // changes nothing.
    if (filters_.size() > 1)
        element.SetAttributeInt("filterindex", filterIndex_);
    element.SetAttribute("Path", GetDirectory());
    element.SetAttribute("FileName", GetFileName());
    return true;
}

void YFileDialog::LoadState(const YXMLItem& element) {
    YWindow::LoadState(element);
    // Taken before the selector loads its state, to have a place to return to if the stored path
    // is gone.
    const YString previousDirectory = GetDirectory();
    if (const YXMLItem* state = element.FindSubItem("Selector"); state && selector_->enableSaveState)
        selector_->LoadState(*state);
    if (const YXMLItem* state = element.FindSubItem("Custom"))
        customPanel_->LoadState(*state);
    // Comes before the file name, because the filter decides which files are listed and whether
    // the extension is hidden.
    SelectFilter(element.GetAttributeInt("filterindex", -1));

    const YString* path = pathEdit_->enableSaveState ? element.FindAttribute("Path") : nullptr;
    const bool lost = path && !selector_->SetDirectory(*path);
    if (lost)
        selector_->SetDirectory(previousDirectory);
    // SetDirectory posts no event, so the field is updated by hand, whether the stored path or the
    // previous one won.
    ShowDirectory();
    if (const YString* name = element.FindAttribute("FileName"); name && selector_->enableSaveState) {
        selector_->SelectFileByName(*name);
        ShowFileName(*name);
    }
    if (lost)
        directoryLost_.Post();
}
