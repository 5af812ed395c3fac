#include "platform/YNativeLibrary.h"

#include "platform/YFileSystem.h"

#include <dlfcn.h>
#include <link.h>

namespace YNativeLibrary {

Handle Load(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void Free(Handle library) {
    dlclose(library);
}

Function GetFunction(Handle library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

std::string GetOwnPath() {
    static const char anchor = 0;
    Dl_info info{};
    void* map = nullptr;
    const char* name = dladdr1(&anchor, &info, &map, RTLD_DL_LINKMAP) ? static_cast<link_map*>(map)->l_name : "";
    // The program itself has no name in the loader's list.
    return *name ? name : YFileSystem::ResolveLinks("/proc/self/exe");
}

} // namespace YNativeLibrary
