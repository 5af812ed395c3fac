/*
 * Keeps a uniquely named folder for the life of an object and reads and writes files in it. Paths
 * are held as UTF-8 strings and converted at each file system call.
 */
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

// The char8_t string makes the path read the bytes as UTF-8 on every system.
fs::path FromUTF8(const std::string& text) {
    return std::u8string(text.begin(), text.end());
}

std::string ToUTF8(fs::path path) {
    const std::u8string text = path.make_preferred().u8string();
    return {text.begin(), text.end()};
}

} // namespace

namespace YTest {

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    fs::path path;
    // create_directory returns false for a folder that exists, so a taken name draws another
    // number.
    do
        path = fs::temp_directory_path() / ("tavolin-test-" + std::to_string(random()));
    while (!fs::create_directory(path));
    path_ = ToUTF8(path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(FromUTF8(path_), ignored);
}

std::string TemporaryFolder::Path(const std::string& name) const {
    return ToUTF8(FromUTF8(path_) / FromUTF8(name));
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& content) const {
    const fs::path path = FromUTF8(Path(name));
    fs::create_directories(path.parent_path());
    // The temporary stream closes with this statement, so the file is complete before its path is
    // returned.
    std::ofstream(path, std::ios::binary) << content;
    return ToUTF8(path);
}

std::string TemporaryFolder::Read(const std::string& name) const {
    std::ifstream file(FromUTF8(Path(name)), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace YTest
