/*
 * Implements the file functions with POSIX calls. Most of them return the outcome of a single call
 * and leave the reason for a failure in `errno`, where `GetLastErrorText` finds it; checks made
 * here set `errno` themselves to match. Ask for that text before making another call. The user's
 * folders come from environment variables first, and then from the home folder.
 */
#include "platform/YFileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace YFileSystem {
namespace {

// Takes over text from `malloc` and frees it after the copy. Null, the sign of a failure, becomes
// an empty string.
std::string TakeAllocated(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owner(text, std::free);
    return text ? text : "";
}

/// The XDG conventions ask for relative paths to be ignored.
std::string GetPathVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

std::string GetHome() {
    if (std::string home = GetPathVariable("HOME"); !home.empty())
        return home;
    passwd entry{}, *found = nullptr;
    // The entry's strings lie in this buffer, so the folder is copied out on return. If they do
    // not fit, nothing is found and the result is empty.
    char strings[4096];
    getpwuid_r(getuid(), &entry, strings, sizeof strings, &found);
    return found ? found->pw_dir : "";
}

/// The folder that an environment variable names, or else its usual place in the home folder.
std::string GetUserFolder(const char* variable, const char* usual) {
    if (std::string folder = GetPathVariable(variable); !folder.empty())
        return folder;
    const std::string home = GetHome();
    return home.empty() ? home : home + usual;
}

std::string ExistingOrHome(const std::string& folder) {
    return CanList(folder) ? folder : GetHome();
}

} // namespace

std::string GetLastErrorText() {
    char buffer[256];
    // This form of `strerror_r` returns the text, which need not lie in `buffer`.
    return strerror_r(errno, buffer, sizeof buffer);
}

std::string GetFolder(YSystemFolder kind) {
    using enum YSystemFolder;
    switch (kind) {
    case Data: return "/usr/local/share";
    case UserData: return GetUserFolder("XDG_CONFIG_HOME", "/.config");
    case User: return GetHome();
    case Documents: return {};
    case UserDocuments: return ExistingOrHome(GetUserFolder("XDG_DOCUMENTS_DIR", "/Documents"));
    case ProgramFiles: return "/opt";
    case Components: return "/usr/local/lib";
    case StartMenu:
    case StartMenuPrograms: return "/usr/share/applications";
    case UserStartMenu:
    case UserStartMenuPrograms: return GetUserFolder("XDG_DATA_HOME", "/.local/share") + "/applications";
    case Desktop:
    case UserDesktop: return ExistingOrHome(GetUserFolder("XDG_DESKTOP_DIR", "/Desktop"));
    case System: return "/usr";
    case Fonts: return "/usr/share/fonts";
    case Temp: {
        const std::string folder = GetPathVariable("TMPDIR");
        return folder.empty() ? "/tmp" : folder;
    }
    }
    return {};
}

std::string GetWorkingFolder() {
    return TakeAllocated(getcwd(nullptr, 0));
}

std::vector<std::string> GetRoots() {
    return {"/"};
}

std::optional<Status> GetStatus(const std::string& path) {
    struct stat info {};
    // `lstat` looks at the link itself, so a link whose target is gone still has a status. The
    // `stat` below follows it, and on failure the link counts as no folder.
    if (lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    if (!S_ISLNK(info.st_mode))
        return Status{.isDirectory = S_ISDIR(info.st_mode)};
    return Status{.isDirectory = stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode), .isLink = true};
}

std::string ResolveLinks(const std::string& path) {
    return TakeAllocated(realpath(path.c_str(), nullptr));
}

bool CanList(const std::string& folder) {
    // The added "/." makes the check fail for a plain file. An empty name must be refused first,
    // or it would test the root.
    return !folder.empty() && access((folder + "/.").c_str(), R_OK) == 0;
}

std::vector<Entry> List(const std::string& folder) {
    std::vector<Entry> entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(folder.c_str()), closedir);
    while (const dirent* entry = directory ? readdir(directory.get()) : nullptr) {
        // The directory entry tells plain files and folders apart without a further call. Links,
        // and entries whose type the file system does not report, need `GetStatus`; those that
        // have vanished meanwhile are skipped.
        if (entry->d_type == DT_DIR || entry->d_type == DT_REG)
            entries.push_back({entry->d_name, {.isDirectory = entry->d_type == DT_DIR}});
        else if (const auto status = GetStatus(folder + '/' + entry->d_name))
            entries.push_back({entry->d_name, *status});
    }
    return entries;
}

bool MakeFolder(const std::string& path) {
    return mkdir(path.c_str(), 0777) == 0;
}

bool RemoveFolder(const std::string& path) {
    return rmdir(path.c_str()) == 0;
}

bool RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool Move(const std::string& from, const std::string& to) {
    // On a file system that ignores letter case, the new name may be another spelling of the old one.
    struct stat source {};
    struct stat target {};
    if (lstat(from.c_str(), &source) != 0)
        return false;
    // `rename` would silently replace an existing file, so that is refused here. The same device
    // and inode mean the same file, which lets "a.txt" become "A.txt".
    if (lstat(to.c_str(), &target) == 0 && (source.st_dev != target.st_dev || source.st_ino != target.st_ino)) {
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

bool Replace(const std::string& from, const std::string& to) {
    if (struct stat old{}; stat(to.c_str(), &old) == 0) {
        // The mode bits are checked as well because `access` lets a privileged user write even to
        // a read-only file.
        if (!(old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) || access(to.c_str(), W_OK) != 0) {
            errno = EACCES;
            return false;
        }
        // The new file takes over the permissions of the old one before it appears under that
        // name.
        chmod(from.c_str(), old.st_mode & ACCESSPERMS);
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

std::FILE* Open(const std::string& path, const char* mode) {
    // The "e" closes the file when a child process starts another program.
    std::FILE* file = std::fopen(path.c_str(), (std::string(mode) + 'e').c_str());
    // `fopen` can open a folder for reading, and the failure would come later, at the first read.
    if (struct stat info{}; file && fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

bool Seek(std::FILE* file, int64_t offset, int origin) {
    return fseeko(file, offset, origin) == 0;
}

int64_t Tell(std::FILE* file) {
    return ftello(file);
}

bool Resize(std::FILE* file, int64_t size) {
    return ftruncate(fileno(file), size) == 0;
}

bool Synchronise(std::FILE* file) {
    return fdatasync(fileno(file)) == 0 || errno == EINVAL; // Not every file system offers it.
}

uint32_t GetProcessNumber() {
    return uint32_t(getpid());
}

} // namespace YFileSystem
