#pragma once

#include "base/YObject.h"
#include "base/threads/YLock.h"

enum class YAccessMode { Shared, Exclusive };

/// A lock whose rules are those of a derived class. Waiters poll and yield, so holds must be short.
class YSynchronizationObject : public YObject {
public:
    YLockResult Acquire(YAccessMode mode, int timeout = kWaitForever);
    /// With `yield`, a release that frees the object lets a waiting thread run at once.
    void Release(YAccessMode mode, bool yield = true);

protected:
    // All of these run under the state lock.
    virtual void OnWaitBegin(YAccessMode mode) = 0;
    virtual bool CanAcquire(YAccessMode mode) = 0;
    virtual void OnAcquired(YAccessMode mode) = 0;
    virtual void OnWaitEnd(bool acquired, YAccessMode mode) = 0;
    /// True when the object became free.
    virtual bool OnReleased(YAccessMode mode) = 0;

private:
    YLock stateLock_;
};

/// Holds an object for a scope, or throws. A null object holds nothing.
class YSynchronizationObjectHolder {
public:
    YSynchronizationObjectHolder(YSynchronizationObject* object, YAccessMode mode, int timeout = kWaitForever);
    ~YSynchronizationObjectHolder();
    YSynchronizationObjectHolder(const YSynchronizationObjectHolder&) = delete;
    YSynchronizationObjectHolder& operator=(const YSynchronizationObjectHolder&) = delete;

private:
    YSynchronizationObject* object_;
    YAccessMode mode_;
};
