#include "base/files/YFile.h"

#include "base/files/YFileError.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/YFormatter.h"
#include "platform/YFileSystem.h"

#include <atomic>

namespace YFile {
namespace {

/// By `SystemPath`.
constexpr const char* kSystemPathNames[] = {"data",
                                            "userdata",
                                            "user",
                                            "documents",
                                            "userdocuments",
                                            "programfiles",
                                            "components",
                                            "startmenu",
                                            "userstartmenu",
                                            "startmenuprograms",
                                            "userstartmenuprograms",
                                            "desktop",
                                            "userdesktop",
                                            "system",
                                            "fonts",
                                            "temp"};

constinit YString redirectedRoot;

bool HasDrive(const YString& path) {
    return YFileSystem::kHasDriveLetters && path.GetLength() >= 2 && path[1] == u':';
}

YString Normalise(YString path) {
    path.Replace(u'\\', "/");
    return path.GetLength() > 1 && path.EndsWith("/") ? path.Left(path.GetLength() - 1) : path;
}

YString FindSystemFolder(SystemPath kind) {
    if (!redirectedRoot.IsEmpty())
        return CombinePath(redirectedRoot, kSystemPathNames[size_t(kind)]);
    if (const std::string folder = YFileSystem::GetFolder(kind); !folder.empty())
        return GetFullPath(folder);
    if (kind == SystemPath::Documents)
        return GetSystemPath(SystemPath::UserDocuments);
    if (kind == SystemPath::Temp)
        return CombinePath(GetSystemPath(SystemPath::System), "temp");
    ThrowFileError("Could not retrieve system path.");
}

/// Unique among processes, and among the plug-in libraries in one, each of which has a counter of its own.
YString MakeTemporaryName() {
    static std::atomic<uint32_t> counter;
    return Format("~{0x}-{1x}-{2x}.tmp", YFileSystem::GetProcessNumber(),
                  uint32_t(reinterpret_cast<uintptr_t>(&counter)), counter++);
}

} // namespace

YString GetSystemPath(SystemPath kind) {
    const YString folder = FindSystemFolder(kind);
    return kind == SystemPath::Data || kind == SystemPath::UserData ? CombinePath(folder, "Tavolin") : folder;
}

void RedirectSystemPaths(const YString& root) {
    redirectedRoot = GetFullPath(root);
}

YString GetFullPath(const YString& path) {
    const YString normal = Normalise(path);
    if (normal.IsEmpty() || HasDrive(normal) || normal.StartsWith("//"))
        return normal;
    const bool isRooted = normal[0] == u'/';
    if (isRooted && !YFileSystem::kHasDriveLetters)
        return normal;
    const YString current = GetCurrentDirectory();
    if (isRooted)
        return HasDrive(current) ? Normalise(current.Left(2) + normal) : normal;
    return (current.EndsWith("/") ? current : current + u'/') + normal;
}

YString GetCurrentDirectory() {
    return Normalise(YFileSystem::GetWorkingFolder());
}

std::vector<YString> GetDrives() {
    const std::vector<std::string> roots = YFileSystem::GetRoots();
    return {roots.begin(), roots.end()};
}

bool Exists(const YString& path) {
    return path.IsEmpty() || YFileSystem::GetStatus(path.ToUTF8());
}

bool DirectoryExists(const YString& path) {
    if (path.IsEmpty() || (HasDrive(path) && path.GetLength() == 2))
        return true;
    const auto status = YFileSystem::GetStatus(path.ToUTF8());
    return status && status->isDirectory;
}

bool IsAccessibleDirectory(const YString& path) {
    return path.IsEmpty() || YFileSystem::CanList(path.ToUTF8());
}

void CreateDirectory(const YString& path) {
    if (DirectoryExists(path) || YFileSystem::MakeFolder(path.ToUTF8()))
        return;
    // Another plug-in may have been quicker. If not, trying again brings back the error that the test has overwritten.
    if (!DirectoryExists(path) && !YFileSystem::MakeFolder(path.ToUTF8()))
        ThrowFileError("Could not create path \"{0}\".", path);
}

void CreatePath(const YString& path) {
    // Going upwards first never asks about the server of a network path, which is no folder.
    if (DirectoryExists(path))
        return;
    CreatePath(ExtractDirectory(path));
    CreateDirectory(path);
}

void Rename(const YString& oldPath, const YString& newPath) {
    if (oldPath != newPath && !YFileSystem::Move(oldPath.ToUTF8(), newPath.ToUTF8()))
        ThrowFileError("Could not rename file \"{0}\" to \"{1}\".", oldPath, newPath);
}

void Delete(const YString& path) {
    if (!YFileSystem::RemoveFile(path.ToUTF8()))
        ThrowFileError("Could not delete file \"{0}\".", path);
}

void RemoveDirectory(const YString& path) {
    if (!YFileSystem::RemoveFolder(path.ToUTF8()))
        ThrowFileError("Could not remove directory \"{0}\".", path);
}

void WalkTree(const YString& path, const TreeVisitor& visit, bool keepRoot) {
    // With a slash at its end, the system would take a link for its target. The empty path is no folder here: it must
    // never stand for all the drives.
    YString root = path;
    while (root.GetLength() > 1 && (root.EndsWith("/") || (YFileSystem::kHasDriveLetters && root.EndsWith("\\"))))
        root = root.Left(root.GetLength() - 1);
    const auto status = YFileSystem::GetStatus(root.ToUTF8());
    if (!status || !status->isDirectory || (status->isLink && !keepRoot))
        return visit(root, false);
    if (!IsAccessibleDirectory(root))
        ThrowFileError("Could not access path \"{0}\" to get file list.", root);
    // Not a `YFileList`, which leaves out some names.
    for (const YFileSystem::Entry& entry : YFileSystem::List(root.ToUTF8()))
        if (entry.name != "." && entry.name != "..")
            WalkTree(CombinePath(root, entry.name), visit);
    if (!keepRoot)
        visit(root, true);
}

void DeleteTree(const YString& path, bool keepRoot) {
    WalkTree(
        path, [](const YString& entry, bool isDirectory) { isDirectory ? RemoveDirectory(entry) : Delete(entry); },
        keepRoot);
}

YBytes Load(const YString& path) {
    return YStdFileStream(path).ReadToEnd();
}

void AppendToStream(const YString& path, YStream& target) {
    if (!path.IsEmpty() && Exists(path))
        YStdFileStream(path).CopyTo(target);
}

void Save(const YString& path, const std::function<void(YStream&)>& write) {
    // A link stays, and the file behind it is replaced.
    std::string target = path.ToUTF8();
    if (const auto status = YFileSystem::GetStatus(target); status && status->isLink)
        if (std::string resolved = YFileSystem::ResolveLinks(target); !resolved.empty())
            target = std::move(resolved);
    const YString targetText = target;
    const YString temporary =
        targetText.Left(targetText.GetLength() - GetFileName(targetText).GetLength()) + MakeTemporaryName();
    try {
        YStdFileStream stream;
        stream.CreateAs(temporary, path);
        write(stream);
        stream.Commit();
        stream.Close();
        if (!YFileSystem::Replace(temporary.ToUTF8(), target))
            YStdFileStream::ThrowNotCreated(path);
    } catch (...) {
        YFileSystem::RemoveFile(temporary.ToUTF8());
        throw;
    }
}

void Save(const YString& path, YByteSpan bytes) {
    Save(path, [&](YStream& stream) { stream.WriteBytes(bytes); });
}

YString FindDirectoryIcon(const YString& path) {
    if (IsAccessibleDirectory(path))
        for (YString folder = path; !folder.IsEmpty(); folder = ExtractDirectory(folder))
            if (YString icon = CombinePath(folder, ".directoryicon"); Exists(icon))
                return icon;
    return {};
}

} // namespace YFile
