#pragma once

#include "base/module/YModule.h"

/// The module of a library that has windows. The window manager goes with it, and is shared with the framework
/// libraries that it loads.
class YWindowsModule : public YModule {
public:
    ~YWindowsModule() override;

    /// Adds the services "YWindowsConfiguration", whose argument is the `YWindows` to use from now on,
    /// "YWindowsCreateStyle" and "YWindowsRegisterStyle".
    void Initialize() override;
    void DLLLoaded(YDynamicLibrary& library) override;

protected:
    /// For a library that supplies a style to the one that loads it; a plug-in does not.
    virtual int CreateStyle(const YString& /*name*/) { return 0; }
    virtual void RegisterStyle(bool /*enable*/) {}
};
