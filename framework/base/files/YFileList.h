#pragma once

#include "base/files/YFileFilter.h"

#include <functional>

/// The entries of one folder, in alphabetical order, or the drives for the empty path. Names that begin with "..", and
/// names of up to two characters that begin with ".", are left out.
class YFileList {
public:
    struct Entry {
        YString name; ///< Without the folder.
        bool isDirectory = false;
        bool isLink = false;
    };

    /// Throws when the folder is not accessible. The filters apply to files only.
    YFileList(const YString& path, bool includeDirectories, bool includeFiles,
              std::span<const YFileFilter> filters = {});

    /// False when there are no more entries.
    bool Next(Entry& entry);
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    size_t next_ = 0;
};

struct YFolderScan {
    bool includeDirectories = false;
    bool includeFiles = true;
    /// Linked folders are entered too, except those that lead back to a folder being scanned.
    bool recursive = false;
    std::span<const YFileFilter> filters = {};
    /// Asked about each folder's path, if set; false leaves out what it contains.
    std::function<bool(const YString&)> acceptFolder = {};
};

namespace YFile {

/// The entries below `folder`, each folder before its contents, as paths that begin with `prefix`.
std::vector<YString> CollectFiles(const YString& folder, const YString& prefix, const YFolderScan& scan);

} // namespace YFile

/// The entries below `path`, or `path` itself when it is a file: relative to `base`, or absolute without one.
std::vector<YString> ScanFolderEntries(const YString& path, const YString& base, const YFolderScan& scan);
