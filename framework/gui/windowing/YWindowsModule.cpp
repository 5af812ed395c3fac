/*
 * Ties the window manager's life to that of a module, and hands the manager on to libraries the
 * module loads so that they share it. The callbacks registered by Initialize get untyped arguments
 * and cast them back.
 */
#include "gui/windowing/YWindowsModule.h"

#include "base/YException.h"
#include "base/module/YDynamicLibrary.h"
#include "gui/windowing/YWindows.h"

namespace {
constexpr const char* kConfigurationService = "YWindowsConfiguration";
}

YWindowsModule::~YWindowsModule() {
    YWindows::DestroyInstance();
}

void YWindowsModule::Initialize() {
    YModule::Initialize();
    AddService(kConfigurationService, [](YModule&, void* windows) {
        YWindows::SetInstance(static_cast<YWindows*>(windows));
        return 0;
    });
    AddService("YWindowsCreateStyle", [](YModule& module, void* name) {
        return static_cast<YWindowsModule&>(module).CreateStyle(static_cast<const char*>(name));
    });
    AddService("YWindowsRegisterStyle", [](YModule& module, void* enable) {
        // The pointer itself is the flag: null is off, all else is on.
        static_cast<YWindowsModule&>(module).RegisterStyle(enable != nullptr);
        return 0;
    });
}

void YWindowsModule::DLLLoaded(YDynamicLibrary& library) {
    YModule::DLLLoaded(library);
    // Does not create a manager: a library loaded before there is one gets nothing here.
    if (YWindows* windows = YWindows::GetInstance())
        GuardEntry("YWindowsModule::DLLLoaded", [&] { library.CallService(kConfigurationService, windows); });
}
