/*
 * Loads a plug-in's library with the system's loader, looks up its exports and unloads it at the
 * end.
 */
#include "tools/yhost/YPluginLibrary.h"

#include <filesystem>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

YPluginLibrary::YPluginLibrary(const std::string& path) {
    namespace fs = std::filesystem;
    // Through `u8string`, so that the path is read as UTF-8 on every system.
    fs::path file = fs::absolute(std::u8string(path.begin(), path.end())).lexically_normal();
    if (!fs::exists(file))
        throw std::runtime_error(path + ": no such file");
#ifdef _WIN32
    handle_ = LoadLibraryW(file.c_str());
#else
    // A closing slash would leave the stem below empty.
    if (!file.has_filename())
        file = file.parent_path();
    if (fs::is_directory(file))
        file = file / "Contents/x86_64-linux" / file.stem() += ".so";
    // Unresolved symbols fail here rather than in mid-use.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    if (!handle_)
        throw std::runtime_error(path + ": not a library that this system can load");
}

#ifdef _WIN32

YPluginLibrary::~YPluginLibrary() {
    FreeLibrary(HMODULE(handle_));
}

void* YPluginLibrary::FindSymbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(HMODULE(handle_), name));
}

#else

YPluginLibrary::~YPluginLibrary() {
    dlclose(handle_);
}

void* YPluginLibrary::FindSymbol(const char* name) const {
    return dlsym(handle_, name);
}

#endif
