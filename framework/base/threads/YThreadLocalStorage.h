#pragma once

#include "platform/YNativeLocks.h"

/// One word for each thread, 0 at first. Unlike a thread_local object it leaves nothing behind at unload.
class YThreadLocalStorage : public YNativeThreadSlot {
public:
    /// Throws when the system has no slot left.
    YThreadLocalStorage();
};
