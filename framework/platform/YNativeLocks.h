#pragma once

#include <cstddef>
#include <cstdint>

// The system's synchronisation objects. Time-outs are in milliseconds, and a negative one means no limit.

/// Room for a system object whose type only the bodies know.
template <size_t Size>
class YNativeStorage {
public:
    YNativeStorage() = default;
    YNativeStorage(const YNativeStorage&) = delete;
    YNativeStorage& operator=(const YNativeStorage&) = delete;

    template <class Object>
    Object* As() {
        static_assert(sizeof(Object) <= Size && alignof(Object) <= alignof(uint64_t));
        return reinterpret_cast<Object*>(bytes_);
    }

private:
    alignas(uint64_t) std::byte bytes_[Size]{};
};

/// Re-entrant, and makes no system call unless it must wait. It holds nothing that would leak were it never destroyed.
class YNativeCriticalSection {
public:
    YNativeCriticalSection();
    ~YNativeCriticalSection();
    void Enter();
    bool TryEnter();
    void Leave();

private:
    YNativeStorage<48> storage_;
};

/// Re-entrant. When its owner ends without releasing it, the next waiter gets it.
class YNativeMutex {
public:
    YNativeMutex();
    ~YNativeMutex();
    bool Acquire(int timeout);
    void Release();

private:
    YNativeStorage<48> storage_;
};

/// Counts from 0.
class YNativeSemaphore {
public:
    YNativeSemaphore();
    ~YNativeSemaphore();
    bool Wait(int timeout);
    void Release();

private:
    YNativeStorage<112> storage_;
};

/// One word for each thread, 0 at first.
class YNativeThreadSlot {
public:
    YNativeThreadSlot();
    ~YNativeThreadSlot();
    YNativeThreadSlot(const YNativeThreadSlot&) = delete;
    YNativeThreadSlot& operator=(const YNativeThreadSlot&) = delete;

    /// False when the system had no slot left.
    bool IsValid() const { return valid_; }
    uintptr_t Get() const;
    void Set(uintptr_t value);

private:
    uint32_t index_ = 0;
    bool valid_ = false;
};
