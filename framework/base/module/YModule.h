#pragma once

#include "base/YObject.h"
#include "base/module/YResourceContainer.h"
#include "base/streams/YConsoleStream.h"
#include "platform/YShell.h"

#include <functional>

class YDynamicLibrary;

/// The one object that stands for this library: its name, its global resources, its data folders and the services
/// that it offers to other libraries of the framework. It lives while the host has a plug-in of ours.
class YModule : public YObject {
public:
    /// The argument is null, or points to what the service's name implies. Texts are 8-bit.
    using Service = int (*)(YModule& module, void* argument);

    YModule() = default;
    ~YModule() override;

    /// Finds the library's path and name, and loads the embedded resources or else the "yrf" file beside the library.
    virtual void Initialize();
    /// To be called after loading another library of the framework, which then shares our allocator and lock.
    virtual void DLLLoaded(YDynamicLibrary& library);

    const YString& GetPath() const { return path_; }
    /// The library's file name without its extension, unless it was set before `Initialize`.
    const YString& GetName() const { return name_; }
    void SetName(YString name) { name_ = std::move(name); }
    /// The base name of the documentation's text file.
    const YString& GetDocumentationName() const { return documentationName_; }
    void SetDocumentationName(YString name) { documentationName_ = std::move(name); }

    YResourceContainer& GetGlobalResources() { return globalResources_; }
    /// Over the second embedded block; empty without one.
    YMemoryStream& GetExtraStream() { return extraStream_; }
    YConsoleStream& GetConsole() { return console_; }

    /// Folders below the user's application data. They are created if possible; if not, writing there will tell.
    static YString GetDataPath(const YString& name);
    YString GetModuleDataPath() const { return GetDataPath(name_); }
    static YString GetGlobalDataPath();
    /// Where styles are installed for all users. It is not created.
    static YString GetSharedStylesPath();

    void AddService(YString name, Service service) { services_.emplace_back(std::move(name), service); }
    /// Runs the first service of that name, in any letter case; -1 when there is none. Virtual, so that a call from
    /// another library runs this library's code.
    virtual int ExecuteCommand(const YString& name, void* argument);

protected:
    /// The service "YRegisterAllPlugins", for a library that hosts the plug-ins of a folder.
    virtual void RegisterAllPlugins(const YString& /*path*/) {}

private:
    YShell::Session shellSession_;
    YString path_, name_, documentationName_ = u"Doc"_y;
    YResourceContainer globalResources_;
    YMemoryStream extraStream_;
    YConsoleStream console_;
    std::vector<std::pair<YString, Service>> services_;
};

/// What a library is made of. Its entry points fill this in before they first need the module.
struct YLibraryState {
    /// Null makes a plain `YModule`.
    std::unique_ptr<YModule> (*createModule)() = nullptr;
    YByteSpan resources, extraData;
    /// The plug-in's factory presets, which the module offers as the resource "ypresets".
    YByteSpan factoryPresets;
};
YLibraryState& GetLibraryState();

/// The module, created and initialised if need be. Any thread may call.
YModule& EnsureModule();
/// Null while there is none.
YModule* FindModule();
/// For whoever deletes the last plug-in. A later `EnsureModule` makes a new module.
void YDeleteModuleInstance();
/// For the unloading of the library: from now on threads are not awaited, and the module is deleted.
void YDetachLibrary();
