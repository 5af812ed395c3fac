#include "base/module/YModule.h"

#include <windows.h>

/// The C run time's start-up code refers to this, which draws it into every library that links the framework.
/// It runs under the loader's lock, so it creates nothing and waits for nothing.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    try {
        if (reason == DLL_PROCESS_DETACH)
            YDetachLibrary();
        return TRUE;
    } catch (...) {
        MessageBoxW(nullptr, L"Fatal exception occured. Please contact the developer.", nullptr, MB_ICONWARNING);
        return FALSE;
    }
}
