#include "base/files/YFileList.h"

#include "base/files/YFile.h"
#include "base/files/YFileError.h"
#include "platform/YFileSystem.h"

#include <algorithm>

namespace {

bool IsHidden(const YString& name) {
    return name[0] == u'.' && (name.GetLength() <= 2 || name[1] == u'.');
}

class Collector {
public:
    explicit Collector(const YFolderScan& scan) : scan_(scan) {}

    void Collect(const YString& folder, const YString& prefix) {
        if (scan_.acceptFolder && !scan_.acceptFolder(folder))
            return;
        std::string identity = YFileSystem::ResolveLinks(folder.ToUTF8());
        if (!identity.empty() && std::ranges::count(openFolders_, identity) > 0)
            return;
        openFolders_.push_back(std::move(identity));
        for (const YFileList::Entry& entry :
             YFileList(folder, scan_.recursive || scan_.includeDirectories, scan_.includeFiles, scan_.filters)) {
            const YString path = CombinePath(prefix, entry.name);
            if (!entry.isDirectory || scan_.includeDirectories)
                paths.push_back(path);
            // One unreadable folder must not hide all the others.
            const YString child = CombinePath(folder, entry.name);
            if (entry.isDirectory && scan_.recursive && YFile::IsAccessibleDirectory(child))
                Collect(child, path);
        }
        openFolders_.pop_back();
    }

    std::vector<YString> paths;

private:
    const YFolderScan& scan_;
    std::vector<std::string> openFolders_;
};

} // namespace

YFileList::YFileList(const YString& path, bool includeDirectories, bool includeFiles,
                     std::span<const YFileFilter> filters) {
    if (path.IsEmpty()) {
        if (includeDirectories)
            for (const YString& drive : YFile::GetDrives())
                entries_.push_back({.name = drive, .isDirectory = true});
        return;
    }
    if (!YFile::IsAccessibleDirectory(path))
        ThrowFileError("Could not access path \"{0}\" to get file list.", path);
    for (const auto& [utf8, status] : YFileSystem::List(path.ToUTF8())) {
        const YString name = utf8;
        if (!IsHidden(name) &&
            (status.isDirectory ? includeDirectories : includeFiles && YFileFilter::Accepts(filters, name)))
            entries_.push_back({name, status.isDirectory, status.isLink});
    }
    std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
        const int order = a.name.CompareNoCase(b.name);
        return order != 0 ? order < 0 : a.name < b.name;
    });
}

bool YFileList::Next(Entry& entry) {
    if (next_ == entries_.size())
        return false;
    entry = entries_[next_++];
    return true;
}

std::vector<YString> YFile::CollectFiles(const YString& folder, const YString& prefix, const YFolderScan& scan) {
    Collector collector(scan);
    collector.Collect(folder, prefix);
    return std::move(collector.paths);
}

std::vector<YString> ScanFolderEntries(const YString& path, const YString& base, const YFolderScan& scan) {
    const YString fullPath = YFile::GetFullPath(path);
    const YString prefix = base.IsEmpty() ? fullPath : MakeRelativePath(fullPath, YFile::GetFullPath(base));
    if (YFile::DirectoryExists(fullPath))
        return YFile::CollectFiles(fullPath, prefix, scan);
    if (scan.includeFiles && YFile::Exists(fullPath) && YFileFilter::Accepts(scan.filters, fullPath))
        return {prefix};
    return {};
}
