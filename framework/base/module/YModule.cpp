#include "base/module/YModule.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/module/YDynamicLibrary.h"
#include "base/module/YLibraryEntry.h"
#include "base/text/YTranslation.h"
#include "base/threads/YLock.h"
#include "base/threads/YThread.h"
#include "platform/YNativeLibrary.h"

#include <atomic>

namespace {

constinit YLibraryState libraryState;
constinit std::atomic<YModule*> moduleInstance;

/// Where there is no DllMain, a module that the host has left behind goes with this. Built by the first entry, it is
/// destroyed before the library's global objects but after later local statics, which a module's end must not use.
struct ModuleGuard {
    ~ModuleGuard() { YDetachLibrary(); }
    YLock lock;
};

YLock& GetModuleLock() {
    static ModuleGuard guard;
    return guard.lock;
}

void DeleteModule() {
    delete moduleInstance.load();
    moduleInstance = nullptr;
}

void TryToCreate(const char* entryName, const YString& path) {
    GuardEntry(entryName, [&] { YFile::CreatePath(path); });
}

} // namespace

YModule::~YModule() {
    SetTranslationTable(nullptr);
    if (YThread::IsProcessDetaching())
        shellSession_.Abandon();
}

void YModule::Initialize() {
    GuardEntry("YLoadGlobalResources", [this] {
        if (!libraryState.resources.empty())
            globalResources_.LoadFromMemory(libraryState.resources);
    });
    extraStream_.AttachBuffer(libraryState.extraData);
    GuardEntry("YModule::Initialize", [this] {
        path_ = YFile::GetFullPath(YNativeLibrary::GetOwnPath());
        if (name_.IsEmpty())
            name_ = YFile::RemoveExtension(path_);
        const YString sideFile = YFile::MakeFileName(YFile::StripExtension(path_), "yrf");
        if (globalResources_.IsEmpty() && YFile::Exists(sideFile))
            globalResources_.LoadFromFile(sideFile);
    });
    GuardEntry("YLoadFactoryPresets", [this] {
        if (!libraryState.factoryPresets.empty() && !globalResources_.HasResource("ypresets"))
            globalResources_.AddResource("ypresets", libraryState.factoryPresets);
    });
}

void YModule::DLLLoaded(YDynamicLibrary& library) {
    GuardEntry("YModule::DLLLoaded", [&] {
        const YLibraryInitData data{&GetMemoryCallbacks(), &GetFrameworkLock(), library.GetPath()};
        if (const auto initialize = library.GetFunction<decltype(YLibraryDLLInitialize)>("YLibraryDLLInitialize"))
            library.SetModule(initialize(&data));
    });
}

YString YModule::GetDataPath(const YString& name) {
    constexpr const char* entryName = "YModule::GetDataPath";
    const YString path = GuardEntry(entryName, [&] {
        return YFile::GetFullPath(CombinePath(YFile::GetSystemPath(YFile::SystemPath::UserData), name));
    });
    TryToCreate(entryName, path);
    return path;
}

YString YModule::GetGlobalDataPath() {
    const YString path = CombinePath(YFile::GetSystemPath(YFile::SystemPath::UserData), "Data");
    TryToCreate("YModule::GetGlobalDataPath", path);
    return path;
}

YString YModule::GetSharedStylesPath() {
    return CombinePath(YFile::GetSystemPath(YFile::SystemPath::Data), "YStyles");
}

int YModule::ExecuteCommand(const YString& name, void* argument) {
    if (name.EqualsNoCase("YRegisterAllPlugins")) {
        RegisterAllPlugins(static_cast<const char*>(argument));
        return 0;
    }
    for (const auto& [serviceName, service] : services_)
        if (serviceName.EqualsNoCase(name))
            return service(*this, argument);
    return -1;
}

YLibraryState& GetLibraryState() {
    return libraryState;
}

YModule& EnsureModule() {
    const YMutexLocker locker(GetModuleLock());
    if (!moduleInstance) {
        // Published first, as initialising may ask for the module again. Other threads wait for the lock.
        moduleInstance =
            (libraryState.createModule ? libraryState.createModule() : std::make_unique<YModule>()).release();
        moduleInstance.load()->Initialize();
    }
    return *moduleInstance;
}

YModule* FindModule() {
    return moduleInstance;
}

void YDeleteModuleInstance() {
    const YMutexLocker locker(GetModuleLock());
    DeleteModule();
}

void YDetachLibrary() {
    // No lock: a thread that held it may have been ended with the process.
    YThread::SetProcessDetaching(true);
    DeleteModule();
}
