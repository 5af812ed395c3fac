#include "base/files/YPath.h"

#include "base/text/YStringList.h"

#include <algorithm>
#include <functional>

namespace {

int FindLastSlash(const YString& path) {
    return std::max(path.ReverseFind(u'/'), path.ReverseFind(u'\\'));
}

} // namespace

YString ExtractDirectory(const YString& path) {
    return path.Left(FindLastSlash(path));
}

YString CombinePath(const YString& base, const YString& relative) {
    if (base.IsEmpty() || relative.IsEmpty())
        return base + relative;
    YString folder = base.EndsWith("/") ? base : base + u'/';
    YString rest = relative.StartsWith("/") ? relative.Mid(1) : relative;
    while (folder.GetLength() >= 2 && (rest.StartsWith("../") || rest == "..") && folder != "../" &&
           !folder.EndsWith("/../")) {
        rest = rest.Mid(3);
        folder = folder.Left(folder.ReverseFind(u'/', folder.GetLength() - 2) + 1);
    }
    return folder + rest;
}

YString MakeRelativePath(const YString& path, const YString& base) {
    if (path.EqualsNoCase(base))
        return {};
    const YStringList pathLevels = path.Split(u'/'), baseLevels = base.Split(u'/');
    auto [pathLevel, baseLevel] = std::mismatch(pathLevels.begin(), pathLevels.end(), baseLevels.begin(),
                                                baseLevels.end(), std::mem_fn(&YString::EqualsNoCase));
    if (pathLevel == pathLevels.begin())
        return path;
    YString result;
    for (; baseLevel != baseLevels.end(); ++baseLevel)
        result = CombinePath(result, "..");
    for (; pathLevel != pathLevels.end(); ++pathLevel)
        result = CombinePath(result, *pathLevel);
    return result;
}

namespace YFile {

YString GetFileName(const YString& path) {
    return path.Mid(FindLastSlash(path) + 1);
}

YString GetExtension(const YString& path) {
    const int dot = path.ReverseFind(u'.');
    return dot > FindLastSlash(path) ? path.Mid(dot + 1) : YString();
}

YString RemoveExtension(const YString& path) {
    const YString name = GetFileName(path);
    const int dot = name.ReverseFind(u'.');
    return dot < 0 ? name : name.Left(dot);
}

YString StripExtension(const YString& path) {
    return GetExtension(path).IsEmpty() ? path : path.Left(path.ReverseFind(u'.'));
}

YString MakeFileName(const YString& name, const YString& extension) {
    return name + u'.' + extension;
}

YString ReplaceFileName(const YString& path, const YString& name) {
    return CombinePath(ExtractDirectory(path), name);
}

} // namespace YFile
