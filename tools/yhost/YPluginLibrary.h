#pragma once

#include <string>

/// A loaded plug-in file.
class YPluginLibrary {
public:
    /// Takes a library or a VST 3 bundle folder, in UTF-8. Throws std::runtime_error.
    explicit YPluginLibrary(const std::string& path);
    ~YPluginLibrary();
    YPluginLibrary(const YPluginLibrary&) = delete;
    YPluginLibrary& operator=(const YPluginLibrary&) = delete;

    void* GetHandle() const { return handle_; }
    /// Null when the library does not export the name.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    void* handle_;
};
