#pragma once

#include "platform/YSystemFolder.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// The system's files and folders. Texts are UTF-8. After a failure, `GetLastErrorText` tells the reason.
namespace YFileSystem {

struct Status {
    bool isDirectory = false; ///< Of a link's target.
    bool isLink = false;
};

struct Entry {
    std::string name;
    Status status;
};

#ifdef _WIN32
constexpr bool kHasDriveLetters = true;
#else
constexpr bool kHasDriveLetters = false;
#endif

/// Empty when the system has no text for the error.
std::string GetLastErrorText();

/// Empty when the system has no such folder.
std::string GetFolder(YSystemFolder kind);
std::string GetWorkingFolder();
std::vector<std::string> GetRoots();

/// Nothing when the path does not exist. A link without a target exists.
std::optional<Status> GetStatus(const std::string& path);
/// The path with every link resolved; empty when it leads nowhere.
std::string ResolveLinks(const std::string& path);
bool CanList(const std::string& folder);
/// Includes "." and ".." where the system lists them.
std::vector<Entry> List(const std::string& folder);

bool MakeFolder(const std::string& path);
bool RemoveFolder(const std::string& path);
/// Removes a file, even a read-only one, or a link of either kind.
bool RemoveFile(const std::string& path);
/// Fails when `to` exists.
bool Move(const std::string& from, const std::string& to);
/// Puts `from` in the place of `to` in one step. Fails when `to` is write-protected.
bool Replace(const std::string& from, const std::string& to);

/// `mode` is as for fopen. Child processes do not inherit the file.
std::FILE* Open(const std::string& path, const char* mode);
bool Seek(std::FILE* file, int64_t offset, int origin);
/// Negative on failure.
int64_t Tell(std::FILE* file);
bool Resize(std::FILE* file, int64_t size);
/// Waits until what was flushed is on the disk.
bool Synchronise(std::FILE* file);

/// Tells this process's temporary files from those of others.
uint32_t GetProcessNumber();

} // namespace YFileSystem
