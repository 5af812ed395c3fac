#include "gui/dialogs/files/YDirectoryTreeDynamic.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "gui/dialogs/files/YFileListBox.h"
#include "platform/YFileSystem.h"

#include <algorithm>

namespace {

std::optional<YStdFont> ReadDirectoryFont(const YString& directory) {
    return GuardEntry("Load directory settings", [&]() -> std::optional<YStdFont> {
        const YString path = CombinePath(directory, ".dirsettings");
        YXMLItem settings;
        if (!YFile::Exists(path) || !settings.LoadFromFileAutoDetect(path) || !settings.FindAttribute("font"))
            return {};
        return kStdFonts.Parse(settings.GetAttribute("font"));
    });
}

} // namespace

YDirectoryTreeDynamic::YDirectoryTreeDynamic(const YString& rootPath, Options options)
    : YDynamicTreeItem(TranslateString("Root")), name_(YFile::GetFullPath(rootPath)), options_(options) {
    content.Edit().font = YStdFont::Italic;
    SetOpen(true);
}

YDirectoryTreeDynamic::YDirectoryTreeDynamic(const YString& folder, const YFileList::Entry& entry, Options options)
    : YDynamicTreeItem(entry.name), name_(entry.name), options_(options), isDirectory_(entry.isDirectory) {
    if (!options.showIcons)
        return;
    const YString path = CombinePath(folder, name_);
    content.Edit().image = LoadFileImage(path, isDirectory_);
    if (isDirectory_)
        content.Edit().font = ReadDirectoryFont(path).value_or(YStdFont::Own);
}

void YDirectoryTreeDynamic::SetName(const YString& name) {
    content.Edit().text = name_ = name;
}

YString YDirectoryTreeDynamic::GetPath() const {
    return CombinePath(GetFolder(), name_);
}

YString YDirectoryTreeDynamic::GetFolder() const {
    return GetParent() ? static_cast<const YDirectoryTreeDynamic*>(GetParent())->GetPath() : YString();
}

std::vector<YFileList::Entry> YDirectoryTreeDynamic::ReadEntries() const {
    return GuardEntry("YDirectoryTreeDynamic::ReadEntries", [this] {
        std::vector<YFileList::Entry> entries;
        if (!isDirectory_)
            return entries;
        const YString path = GetPath();
        const YFileList list(path, true, options_.listFiles);
        entries.assign(list.begin(), list.end());
        std::ranges::stable_partition(entries, &YFileList::Entry::isDirectory);
        if (path.IsEmpty() && !YFileSystem::kHasDriveLetters)
            if (const YString home = YFile::GetSystemPath(YSystemFolder::User); home.GetLength() > 1)
                entries.push_back({.name = home, .isDirectory = true});
        return entries;
    });
}

void YDirectoryTreeDynamic::ListChildren() {
    const YString path = GetPath();
    for (const YFileList::Entry& entry : ReadEntries())
        AddChild(std::make_unique<YDirectoryTreeDynamic>(path, entry, options_));
}
