#include "base/module/YDynamicLibrary.h"

#include "base/YException.h"
#include "base/module/YModule.h"
#include "base/text/YTranslation.h"

#include <utility>

bool YDynamicLibrary::Load(const YString& path) {
    Free();
    path_ = path;
    if (!path.IsEmpty())
        handle_ = YNativeLibrary::Load(path.ToUTF8());
    return handle_ != nullptr;
}

void YDynamicLibrary::Free() {
    module_ = nullptr;
    if (handle_)
        YNativeLibrary::Free(std::exchange(handle_, nullptr));
}

void YDynamicLibrary::CheckLoaded() const {
    if (!handle_)
        throw YException(TranslateString("Dynamic link library has not been loaded."));
}

int YDynamicLibrary::CallService(const YString& name, void* argument) const {
    CheckLoaded();
    if (!module_)
        throw YException(TranslateString("The library does not support Tavolin service access."));
    return module_->ExecuteCommand(name, argument);
}
