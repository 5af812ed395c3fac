#include "platform/YFileSystem.h"

#include "platform/win32/YWideText.h"

#include <cstring>
#include <io.h>
#include <memory>
#include <windows.h>

#include <shlobj.h>

namespace YFileSystem {
namespace {

using YWideText::FromPath;
using YWideText::ToUTF8;

/// Calls one of the functions that fill a buffer, or answer with the size needed when it is too small.
template <class Query>
std::string QueryText(Query query) {
    std::wstring text(MAX_PATH, L'\0');
    DWORD length = query(text.data(), DWORD(text.size()));
    while (length > text.size()) {
        text.resize(length);
        length = query(text.data(), DWORD(text.size()));
    }
    return ToUTF8({text.data(), length});
}

std::string GetShellFolder(int id) {
    wchar_t path[MAX_PATH];
    return SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK ? ToUTF8(path) : std::string();
}

/// "C:" alone would mean that drive's current folder.
std::wstring ToFolderPath(const std::string& path) {
    std::wstring wide = FromPath(path);
    if (wide.ends_with(L':'))
        wide += L'\\';
    return wide;
}

/// Cloud folders are reparse points too; only those that stand for another name are links. Wine gives its links no tag.
Status ToStatus(const WIN32_FIND_DATAW& data) {
    const DWORD tag = data.dwReserved0;
    return {.isDirectory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
            .isLink =
                (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && (!tag || IsReparseTagNameSurrogate(tag))};
}

/// Keeps the system from asking the user to insert a disk.
class QuietErrors {
public:
    QuietErrors() { SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous_); }
    ~QuietErrors() {
        const DWORD error = GetLastError();
        SetThreadErrorMode(previous_, nullptr);
        SetLastError(error);
    }

private:
    DWORD previous_ = 0;
};

} // namespace

std::string GetLastErrorText() {
    wchar_t text[1024];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        GetLastError(), 0, text, DWORD(std::size(text)), nullptr);
    return ToUTF8({text, length});
}

std::string GetFolder(YSystemFolder kind) {
    using enum YSystemFolder;
    switch (kind) {
    case Data: return GetShellFolder(CSIDL_COMMON_APPDATA);
    case UserData: return GetShellFolder(CSIDL_APPDATA);
    case User: {
        const std::string documents = GetShellFolder(CSIDL_PERSONAL);
        return documents.substr(0, documents.rfind('\\'));
    }
    case Documents: return GetShellFolder(CSIDL_COMMON_DOCUMENTS);
    case UserDocuments: return GetShellFolder(CSIDL_PERSONAL);
    case ProgramFiles: return GetShellFolder(CSIDL_PROGRAM_FILES);
    case Components: return GetShellFolder(CSIDL_PROGRAM_FILES_COMMON);
    case StartMenu: return GetShellFolder(CSIDL_COMMON_STARTMENU);
    case UserStartMenu: return GetShellFolder(CSIDL_STARTMENU);
    case StartMenuPrograms: return GetShellFolder(CSIDL_COMMON_PROGRAMS);
    case UserStartMenuPrograms: return GetShellFolder(CSIDL_PROGRAMS);
    case Desktop: return GetShellFolder(CSIDL_COMMON_DESKTOPDIRECTORY);
    case UserDesktop: return GetShellFolder(CSIDL_DESKTOPDIRECTORY);
    case System: return GetShellFolder(CSIDL_WINDOWS);
    case Fonts: return GetShellFolder(CSIDL_FONTS);
    case Temp: return QueryText([](wchar_t* text, DWORD size) { return GetTempPathW(size, text); });
    }
    return {};
}

std::string GetWorkingFolder() {
    return QueryText([](wchar_t* text, DWORD size) { return GetCurrentDirectoryW(size, text); });
}

std::vector<std::string> GetRoots() {
    std::vector<std::string> roots;
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (drives >> (letter - 'A') & 1)
            roots.push_back({letter, ':'});
    return roots;
}

std::optional<Status> GetStatus(const std::string& path) {
    const QuietErrors quiet;
    const std::wstring wide = ToFolderPath(path);
    WIN32_FIND_DATAW data{};
    data.dwFileAttributes = GetFileAttributesW(wide.c_str());
    if (data.dwFileAttributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        data.dwReserved0 = IO_REPARSE_TAG_SYMLINK; // The safe guess, should the search fail.
        if (const HANDLE search = FindFirstFileW(wide.c_str(), &data); search != INVALID_HANDLE_VALUE)
            FindClose(search);
    }
    return ToStatus(data);
}

std::string ResolveLinks(const std::string& path) {
    const HANDLE file = CreateFileW(ToFolderPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    const std::unique_ptr<void, decltype(&CloseHandle)> owner(file, CloseHandle);
    return QueryText([&](wchar_t* text, DWORD size) { return GetFinalPathNameByHandleW(file, text, size, 0); });
}

bool CanList(const std::string& folder) {
    const auto status = GetStatus(folder);
    return status && status->isDirectory;
}

std::vector<Entry> List(const std::string& folder) {
    const QuietErrors quiet;
    std::vector<Entry> entries;
    WIN32_FIND_DATAW data{};
    const HANDLE search = FindFirstFileW(FromPath(folder + "/*").c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return entries;
    const std::unique_ptr<void, decltype(&FindClose)> owner(search, FindClose);
    do
        entries.push_back({ToUTF8(data.cFileName), ToStatus(data)});
    while (FindNextFileW(search, &data));
    return entries;
}

bool MakeFolder(const std::string& path) {
    return CreateDirectoryW(FromPath(path).c_str(), nullptr);
}

bool RemoveFolder(const std::string& path) {
    return RemoveDirectoryW(FromPath(path).c_str());
}

bool RemoveFile(const std::string& path) {
    if (const auto status = GetStatus(path); status && status->isDirectory && status->isLink)
        return RemoveFolder(path);
    const std::wstring wide = FromPath(path);
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(wide.c_str());
}

bool Move(const std::string& from, const std::string& to) {
    return MoveFileW(FromPath(from).c_str(), FromPath(to).c_str());
}

bool Replace(const std::string& from, const std::string& to) {
    const DWORD attributes = GetFileAttributesW(FromPath(to).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // A virus scanner or another plug-in may have either file open for a moment.
    constexpr int attempts = 5;
    constexpr DWORD pauseMilliseconds = 20;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(FromPath(from).c_str(), FromPath(to).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (attempt == attempts || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        Sleep(pauseMilliseconds);
    }
}

std::FILE* Open(const std::string& path, const char* mode) {
    return _wfopen(FromPath(path).c_str(), (YWideText::FromUTF8(mode) + L'N').c_str());
}

bool Seek(std::FILE* file, int64_t offset, int origin) {
    return _fseeki64(file, offset, origin) == 0;
}

int64_t Tell(std::FILE* file) {
    return _ftelli64(file);
}

bool Resize(std::FILE* file, int64_t size) {
    return _chsize_s(_fileno(file), size) == 0;
}

bool Synchronise(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

uint32_t GetProcessNumber() {
    return GetCurrentProcessId();
}

} // namespace YFileSystem
