#include "base/threads/YLock.h"

#include "base/YException.h"

#include <atomic>
#include <new>
#include <utility>

namespace {

constinit std::atomic<YSynchronizer*> loadersLock = nullptr;

YLockResult ToResult(bool acquired) {
    return acquired ? YLockResult::Acquired : YLockResult::TimedOut;
}

} // namespace

YLockResult YLock::Lock(int timeout) {
    if (timeout == 0)
        return ToResult(section_.TryEnter());
    section_.Enter();
    return YLockResult::Acquired;
}

void YLock::Unlock() {
    section_.Leave();
}

YLockResult YMutex::Lock(int timeout) {
    return ToResult(mutex_.Acquire(timeout));
}

void YMutex::Unlock() {
    mutex_.Release();
}

YLockResult YSemaphore::Lock(int timeout) {
    return ToResult(semaphore_.Wait(timeout));
}

void YSemaphore::Unlock() {
    semaphore_.Release();
}

YMutexLocker::YMutexLocker(YSynchronizer* lock, int timeout) : lock_(lock) {
    if (lock && lock->Lock(timeout) != YLockResult::Acquired)
        throw YException("Could not acquire mutex.");
}

void YMutexLocker::Release() {
    if (YSynchronizer* lock = std::exchange(lock_, nullptr))
        lock->Unlock();
}

YSynchronizer& GetFrameworkLock() {
    if (YSynchronizer* lock = loadersLock)
        return *lock;
    // Never destroyed: static events take it while the library unloads.
    alignas(YLock) static std::byte storage[sizeof(YLock)];
    static YLock* const own = new (storage) YLock;
    return *own;
}

void SetFrameworkLock(YSynchronizer* lock) {
    loadersLock = lock;
}
