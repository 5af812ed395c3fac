#pragma once

#include "base/files/YPath.h"
#include "base/streams/YStream.h"
#include "platform/YSystemFolder.h"

#include <functional>

/// The system's description of the calling thread's last error.
YString GetLastErrorText();

/// Files and folders. The paths that come back are absolute, use "/" and, but for the root of a POSIX system, do not
/// end in one. Failures throw a `YException` whose message names the path. Any thread may call.
namespace YFile {

using SystemPath = YSystemFolder;

/// `Data` and `UserData` include the maker's folder. No folder is created.
YString GetSystemPath(SystemPath kind);
/// Makes `GetSystemPath` answer with folders below `root`, so that tests leave the user's files alone. An empty root
/// restores the system's folders.
void RedirectSystemPaths(const YString& root);

/// Puts the current folder before a relative path. "." and ".." stay, and so does the empty path.
YString GetFullPath(const YString& path);
YString GetCurrentDirectory();
/// "C:", "D:" and so on; "/" on POSIX.
std::vector<YString> GetDrives();

/// The empty path stands for the list of drives, and passes these three tests.
bool Exists(const YString& path);
bool DirectoryExists(const YString& path);
/// Also requires the folder to be readable now: a drive may be empty.
bool IsAccessibleDirectory(const YString& path);

/// These two accept a folder that exists. `CreatePath` creates every missing level.
void CreateDirectory(const YString& path);
void CreatePath(const YString& path);
/// Never replaces another file.
void Rename(const YString& oldPath, const YString& newPath);
/// Deletes a file, also a read-only one, or a link.
void Delete(const YString& path);
/// The folder must be empty.
void RemoveDirectory(const YString& path);

using TreeVisitor = std::function<void(const YString& path, bool isDirectory)>;
/// Visits each folder after its contents. A link counts as a file and is not followed, unless it is the root to keep.
void WalkTree(const YString& path, const TreeVisitor& visit, bool keepRoot = false);
void DeleteTree(const YString& path, bool keepRoot = false);

YBytes Load(const YString& path);
/// Appends the file's contents, if it exists.
void AppendToStream(const YString& path, YStream& target);
/// Creates or replaces a file with what `write` writes, by way of a temporary file: whatever fails, and whenever the
/// machine stops, the file is either the old one or the complete new one.
void Save(const YString& path, const std::function<void(YStream&)>& write);
void Save(const YString& path, YByteSpan bytes);

/// The image ".directoryicon" of this folder or of the nearest one above it; empty when there is none.
YString FindDirectoryIcon(const YString& path);

/// Starts a program or opens a document. Returns the exit code when waiting, else 0. `folder` becomes the working
/// folder of the new process only.
int Execute(const YString& target, std::span<const YString> arguments = {}, const YString& folder = {},
            bool wait = false);
/// Hands a document or an address to the system's opener, as one argument.
void ExecuteFile(const YString& target);
/// The address as `ExecuteWWW` opens it: "http://" goes before one without a colon.
YString MakeWebLink(const YString& address);
/// The link that `ComposeMailLink` opens.
YString MakeMailLink(const YString& address, const YString& subject);
/// Opens a new message in the user's mail program.
void ComposeMailLink(const YString& address, const YString& subject);
/// These two never throw.
void ExecuteWWW(const YString& address);
void ExecuteMail(const YString& address, const YString& subject);

} // namespace YFile
