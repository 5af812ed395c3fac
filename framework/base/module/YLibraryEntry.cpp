#include "base/module/YLibraryEntry.h"

#include "base/YException.h"
#include "base/module/YModule.h"
#include "base/text/YTranslation.h"
#include "base/threads/YLock.h"

#include <algorithm>
#include <cstdlib>

namespace {

void* CheckAllocated(void* memory) {
    if (!memory)
        throw YException(TranslateString("Out of memory."));
    return memory;
}

void* Allocate(size_t size) {
    return CheckAllocated(std::malloc(std::max<size_t>(size, 1)));
}

void Free(void* memory) {
    if (!memory)
        throw YException("NULL cannot be released.");
    std::free(memory);
}

void* Reallocate(void* memory, size_t size) {
    if (size > 0)
        return CheckAllocated(std::realloc(memory, size));
    std::free(memory);
    return nullptr;
}

void Ignore() {}

constinit YMemoryCallbacks memoryCallbacks{Allocate, Free, Reallocate, {Ignore, Ignore}};

} // namespace

const YMemoryCallbacks& GetMemoryCallbacks() {
    return memoryCallbacks;
}

YModule* YInitializeFromLoader(const YLibraryInitData* data) noexcept {
    if (!data || !data->memoryCallbacks)
        return nullptr;
    return GuardEntry("YLibraryDLLInitialize", [&] {
        memoryCallbacks = *data->memoryCallbacks;
        SetFrameworkLock(data->frameworkLock);
        return &EnsureModule();
    });
}
