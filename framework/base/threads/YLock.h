#pragma once

#include "platform/YNativeLocks.h"

/// The time-out without limit. Time-outs are in milliseconds.
inline constexpr int kWaitForever = -1;

enum class YLockResult { Acquired = 0, TimedOut = 1 };

/// What can be locked. The lower-case operations let std::scoped_lock and std::unique_lock hold it.
class YSynchronizer {
public:
    virtual YLockResult Lock(int timeout = kWaitForever) = 0;
    virtual void Unlock() = 0;

    void lock() { Lock(); }
    bool try_lock() { return Lock(0) == YLockResult::Acquired; }
    void unlock() { Unlock(); }

protected:
    ~YSynchronizer() = default;
};

/// The re-entrant lock for short regions. A time-out of 0 only tries; any other waits without limit.
class YLock final : public YSynchronizer {
public:
    YLockResult Lock(int timeout = kWaitForever) override;
    void Unlock() override;

private:
    YNativeCriticalSection section_;
};

/// A re-entrant lock that honours its time-out. One abandoned by an ended thread counts as acquired.
class YMutex final : public YSynchronizer {
public:
    YLockResult Lock(int timeout = kWaitForever) override;
    void Unlock() override;

private:
    YNativeMutex mutex_;
};

/// A counting signal, 0 at first: each Unlock lets one Lock through.
class YSemaphore final : public YSynchronizer {
public:
    YLockResult Lock(int timeout = kWaitForever) override;
    void Unlock() override;

private:
    YNativeSemaphore semaphore_;
};

/// Holds a lock for a scope, or throws "Could not acquire mutex.". A null lock holds nothing.
class YMutexLocker {
public:
    explicit YMutexLocker(YSynchronizer* lock, int timeout = kWaitForever);
    explicit YMutexLocker(YSynchronizer& lock, int timeout = kWaitForever) : YMutexLocker(&lock, timeout) {}
    ~YMutexLocker() { Release(); }
    YMutexLocker(const YMutexLocker&) = delete;
    YMutexLocker& operator=(const YMutexLocker&) = delete;

    /// Gives the lock up early.
    void Release();

private:
    YSynchronizer* lock_;
};

/// Guards all handler lists and event queues. It outlives every static object.
YSynchronizer& GetFrameworkLock();
/// Shares the lock of the module that loaded this one; null goes back to our own. Only before events are used.
void SetFrameworkLock(YSynchronizer* lock);

class YGlobalLockHolder : public YMutexLocker {
public:
    YGlobalLockHolder() : YMutexLocker(GetFrameworkLock()) {}
};
