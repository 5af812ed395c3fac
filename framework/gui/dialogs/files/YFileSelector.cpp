/*
 * Joins a directory tree and a file list, where the tree's selection is the current directory and
 * the list follows it. Refresh does the following: it reads the tree's directory, fills the list
 * and selects a file by name. A selection in the tree arrives as an event and is passed on to
 * listeners, while SetDirectory and SetFilters refresh directly and post nothing themselves.
 * LoadState restores the tree before the list, since a stored file can only be found in its own
 * directory.
 */
#include "gui/dialogs/files/YFileSelector.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/text/YTranslation.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/containers/YSplitter.h"

YFileSelector::YFileSelector(YControl* parent, const YString& id, const YString& rootPath,
                             std::vector<YFileFilter> filters, YFileSelectorOptions options)
    : YPanel(parent, id), filters_(std::move(filters)) {
    GuardEntry("YFileSelector::YFileSelector create root path", [&] { YFile::CreatePath(rootPath); });

    YSplitter* splitter = options.listOnly ? nullptr : &Create<YSplitter>("splitter");
    // Without a splitter both controls sit directly in this panel. The tree is created even when
    // it is hidden, because GetDirectory asks it.
    YControl& holder = splitter ? *splitter : static_cast<YControl&>(*this);
    // With noIconsForOneExtension, filters for wav alone switch the icons off, while wav and aif
    // together keep them. This is settled here and does not follow later changes by SetFilters.
    const bool fileIcons =
        options.fileIcons && !(options.noIconsForOneExtension && !GetOnlyExtension(filters_).IsEmpty());
    tree_ = &holder.Create<YDirectoryTreeControl>("DirectoryTree", rootPath,
                                                  YDirectoryTreeDynamic::Options{.showIcons = options.directoryIcons});
    list_ = &holder.Create<YFileListBox>("FileList", false, fileIcons);
    if (splitter) {
        splitter->SetGrid(2, 1);
        splitter->SetCell(0, 0, tree_);
        splitter->SetCell(1, 0, list_);
    }
    tree_->SetVisible(!options.listOnly);
    SetClientLayoutControl(splitter ? &holder : list_);
    SetMinVisibleRows(4);

    if (options.captions) {
        tree_->SetCaption(TranslateString("Directory tree"));
        list_->SetCaption(TranslateString("Available files"));
    }
    if (options.directoryButtons)
        tree_->AddDirectoryButtons();
    if (options.fileButtons)
        list_->AddFileButtons();

    tree_->OnSelect.Add(this, [this] {
        // A posted event may tell of a directory that has been listed meanwhile, with a file selected.
        Refresh(GetDirectory() == list_->GetDirectory() ? GetFileName() : YString());
        // Posted after the refresh, so that listeners find the list already showing the new
        // directory.
        DirectoryChanged.Post({this});
        FireChangeEvent();
    });
    list_->OnSelect.Add(this, &YFileSelector::FireChangeEvent);
    list_->leftClickEvent.Add(this, [this] { FileClicked.Post({this}); });
    list_->doubleClickEvent.Add(this, [this] {
        if (list_->GetCurrentItem())
            FileActivated.Post({this});
    });
    Refresh();
}

bool YFileSelector::SetDirectory(const YString& path, const YString& name) {
    // The disk is checked first, so the tree is not asked to select a directory that cannot be
    // read.
    const auto goTo = [this](const YString& directory) {
        return YFile::IsAccessibleDirectory(directory) && tree_->SelectFullPath(directory);
    };
    const bool isFull = path.StartsWith("/") || path.StartsWith("\\") || path.Mid(1, 1) == ":";
    const YString root = tree_->GetRootPath();
    // A full path is tried as it stands, and then below the root. With the root "/data", "kits" is
    // only looked for under "/data"; without a root it is refused, as it would depend on the
    // working folder. An empty path means the root itself. On failure the list is not refreshed.
    if (!(isFull && goTo(path)) && !((path.IsEmpty() || !root.IsEmpty()) && goTo(CombinePath(root, path))))
        return false;
    Refresh(name);
    return true;
}

void YFileSelector::Refresh(const YString& name) {
    const YString directory = GetDirectory();
    // The list is enabled only if the listing succeeds and the directory is accessible, because
    // the list itself takes a missing directory for an empty one.
    list_->SetEnabled(GuardEntry("YFileSelector::Refresh", [&] {
        list_->SetDirectory(directory, filters_);
        return YFile::IsAccessibleDirectory(directory);
    }));
    SelectFileByName(name);
}

void YFileSelector::SetFilters(std::vector<YFileFilter> filters) {
    filters_ = std::move(filters);
    // The current name is read before the list is filled again, so the file stays selected if the
    // new filters still show it.
    Refresh(GetFileName());
}

void YFileSelector::SetMinVisibleRows(int rows) {
    tree_->minimumVisibleRows = list_->minimumVisibleRows = rows;
}

void YFileSelector::AppendHelp(YXMLItem& collector) const {
    YPanel::AppendHelp(collector);
    DescribeControl(collector, "File selector",
                    "File selector contains a directory tree you use to move across the file system. The list beside "
                    "it shows the files in the selected directory. Drag the splitter between them to give either more "
                    "room.");
}

void YFileSelector::LoadState(const YXMLItem& element) {
    // Loads the whole panel except one part, then gives that part its former flag back. A part
    // whose saving was already off thus stays out of both passes.
    const auto loadWithout = [&](YControl& part) {
        const bool enabled = std::exchange(part.enableSaveState, false);
        YPanel::LoadState(element);
        part.enableSaveState = enabled;
    };
    // The list finds its stored file only once it shows the stored directory.
    loadWithout(*list_);
    // Lists the directory that the first pass restored in the tree. The second pass leaves the
    // tree out, so it cannot move away from what is now listed.
    Refresh();
    loadWithout(*tree_);
}
