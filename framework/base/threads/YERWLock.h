#pragma once

#include "base/threads/YSynchronizationObject.h"
#include "base/threads/YThreadLocalStorage.h"

/// A reader/writer lock that is re-entrant in both modes and prefers writers. A writer may also read, and a reader may
/// go on to write once the other readers have left or are waiting to write too.
/// A hold is released by the thread that took it, in the mode in which it was taken.
class YERWLock final : public YSynchronizationObject {
private:
    void OnWaitBegin(YAccessMode mode) override;
    bool CanAcquire(YAccessMode mode) override;
    void OnAcquired(YAccessMode mode) override;
    void OnWaitEnd(bool acquired, YAccessMode mode) override;
    bool OnReleased(YAccessMode mode) override;

    int GetOwnReads() const;
    void CountHold(YAccessMode mode, int change);

    int readers_ = 0, writers_ = 0, waitingWriters_ = 0, waitingWritersReads_ = 0;
    YThreadLocalStorage ownHolds_;
};
