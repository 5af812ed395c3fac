#pragma once

#include "base/text/YString.h"
#include "platform/YNativeLibrary.h"

class YModule;

/// Another library, loaded by this one. If it is built on the framework, `YModule::DLLLoaded` opens its services.
class YDynamicLibrary {
public:
    YDynamicLibrary() = default;
    YDynamicLibrary(const YDynamicLibrary&) = delete;
    YDynamicLibrary& operator=(const YDynamicLibrary&) = delete;
    ~YDynamicLibrary() { Free(); }

    /// False when the system cannot load the file.
    bool Load(const YString& path);
    void Free();
    /// Throws unless a library is loaded; so do `GetFunction` and `CallService`.
    void CheckLoaded() const;

    const YString& GetPath() const { return path_; }
    YModule* GetModule() const { return module_; }
    void SetModule(YModule* module) { module_ = module; }

    /// Null when the library does not export the name.
    template <class Signature>
    Signature* GetFunction(const YString& name) const {
        CheckLoaded();
        return reinterpret_cast<Signature*>(YNativeLibrary::GetFunction(handle_, name.ToNarrow().c_str()));
    }
    /// See `YModule::ExecuteCommand`. Throws when the library has given us no module.
    int CallService(const YString& name, void* argument) const;

private:
    YString path_;
    YNativeLibrary::Handle handle_ = nullptr;
    YModule* module_ = nullptr;
};
