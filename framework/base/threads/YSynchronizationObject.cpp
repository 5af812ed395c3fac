#include "base/threads/YSynchronizationObject.h"

#include "base/YException.h"
#include "platform/YClock.h"
#include "platform/YNativeThread.h"

#include <mutex>

YLockResult YSynchronizationObject::Acquire(YAccessMode mode, int timeout) {
    const bool limited = timeout != kWaitForever;
    const int64_t deadline = limited ? YClock::GetMicroseconds() + timeout * int64_t(1000) : 0;

    std::unique_lock lock(stateLock_);
    OnWaitBegin(mode);
    while (!CanAcquire(mode)) {
        if (limited && YClock::GetMicroseconds() >= deadline) {
            OnWaitEnd(false, mode);
            return YLockResult::TimedOut;
        }
        lock.unlock();
        YNativeThread::YieldTimeSlice();
        lock.lock();
    }
    OnWaitEnd(true, mode);
    OnAcquired(mode);
    return YLockResult::Acquired;
}

void YSynchronizationObject::Release(YAccessMode mode, bool yield) {
    YMutexLocker lock(stateLock_);
    const bool isFree = OnReleased(mode);
    lock.Release();
    if (isFree && yield)
        YNativeThread::YieldTimeSlice();
}

YSynchronizationObjectHolder::YSynchronizationObjectHolder(YSynchronizationObject* object, YAccessMode mode,
                                                           int timeout)
    : object_(object), mode_(mode) {
    if (object && object->Acquire(mode, timeout) != YLockResult::Acquired)
        throw YException("Could not acquire emulated synchronization object.");
}

YSynchronizationObjectHolder::~YSynchronizationObjectHolder() {
    if (object_)
        object_->Release(mode_);
}
