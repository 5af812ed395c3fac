#include "base/threads/YERWLock.h"

namespace {

// A thread's slot counts its shared holds in the low 16 bits and its exclusive holds above them.
constexpr uintptr_t kOneRead = 1, kOneWrite = 1 << 16;

} // namespace

int YERWLock::GetOwnReads() const {
    return int(ownHolds_.Get() % kOneWrite);
}

void YERWLock::CountHold(YAccessMode mode, int change) {
    const bool shared = mode == YAccessMode::Shared;
    (shared ? readers_ : writers_) += change;
    ownHolds_.Set(ownHolds_.Get() + uintptr_t(change) * (shared ? kOneRead : kOneWrite));
}

void YERWLock::OnWaitBegin(YAccessMode mode) {
    if (mode == YAccessMode::Exclusive) {
        ++waitingWriters_;
        waitingWritersReads_ += GetOwnReads();
    }
}

bool YERWLock::CanAcquire(YAccessMode mode) {
    const uintptr_t own = ownHolds_.Get();
    if (mode == YAccessMode::Shared)
        return own != 0 || (writers_ == 0 && waitingWriters_ == 0);
    // Readers that wait to write are not reading, and waiting for them would never end.
    return own >= kOneWrite || (writers_ == 0 && readers_ == waitingWritersReads_);
}

void YERWLock::OnAcquired(YAccessMode mode) {
    CountHold(mode, 1);
}

void YERWLock::OnWaitEnd(bool, YAccessMode mode) {
    if (mode == YAccessMode::Exclusive) {
        --waitingWriters_;
        waitingWritersReads_ -= GetOwnReads();
    }
}

bool YERWLock::OnReleased(YAccessMode mode) {
    CountHold(mode, -1);
    return readers_ == 0 && writers_ == 0;
}
