#pragma once

#include "base/text/YString.h"

class YModule;
class YSynchronizer;

/// The allocator for memory that passes between libraries of the framework, each of which has a heap of its own.
struct YMemoryCallbacks {
    /// Throws when out of memory.
    void* (*allocate)(size_t size);
    /// Throws for a null pointer.
    void (*free)(void* memory);
    /// Allocates for a null pointer, and frees for a size of 0.
    void* (*reallocate)(void* memory, size_t size);
    /// The loading library's to define; ours do nothing.
    void (*notifications[2])();
};

/// Our own, until another library loads this one.
const YMemoryCallbacks& GetMemoryCallbacks();

/// What a library hands to one that it has loaded. The lock and the callbacks' code must outlive that library.
struct YLibraryInitData {
    const YMemoryCallbacks* memoryCallbacks;
    YSynchronizer* frameworkLock;
    YString path;
};

/// Adopts the caller's allocator and lock, and returns this library's module; null on failure.
YModule* YInitializeFromLoader(const YLibraryInitData* data) noexcept;

/// Every plug-in library defines and exports this: it fills in `GetLibraryState`, then calls `YInitializeFromLoader`.
extern "C" YModule* YLibraryDLLInitialize(const YLibraryInitData* data);
