#include "platform/YNativeLibrary.h"

#include "platform/win32/YWideText.h"

#include <windows.h>

namespace YNativeLibrary {

Handle Load(const std::string& path) {
    return LoadLibraryW(YWideText::FromPath(path).c_str());
}

void Free(Handle library) {
    FreeLibrary(static_cast<HMODULE>(library));
}

Function GetFunction(Handle library, const char* name) {
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(library), name));
}

std::string GetOwnPath() {
    static const wchar_t anchor = 0;
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, &anchor,
                       &self);
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
    path.resize(GetModuleFileNameW(self, path.data(), DWORD(path.size())));
    return YWideText::ToUTF8(path);
}

} // namespace YNativeLibrary
