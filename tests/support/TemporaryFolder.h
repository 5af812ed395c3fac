#pragma once

#include <string>

namespace YTest {

/// A new, empty folder that goes with all it holds when the object does. Paths are UTF-8.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// The folder's path, with no separator at the end.
    const std::string& Path() const { return path_; }
    std::string Path(const std::string& name) const;

    /// Creates the file and the folders that lead to it, and returns its path.
    std::string Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;

private:
    std::string path_;
};

} // namespace YTest
