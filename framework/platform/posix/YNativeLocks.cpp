#include "platform/YNativeLocks.h"

#include <cerrno>
#include <ctime>
#include <pthread.h>

namespace {

void InitializeRecursive(pthread_mutex_t* mutex, int robustness) {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutexattr_setrobust(&attributes, robustness);
    pthread_mutex_init(mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

timespec GetDeadline(clockid_t clock, int milliseconds) {
    constexpr int64_t second = 1'000'000'000;
    timespec time;
    clock_gettime(clock, &time);
    const int64_t nanoseconds = time.tv_nsec + milliseconds * (second / 1000);
    return {time.tv_sec + time_t(nanoseconds / second), long(nanoseconds % second)};
}

struct Semaphore {
    pthread_mutex_t mutex;
    pthread_cond_t released;
    uint64_t count;
};

} // namespace

YNativeCriticalSection::YNativeCriticalSection() {
    InitializeRecursive(storage_.As<pthread_mutex_t>(), PTHREAD_MUTEX_STALLED);
}

YNativeCriticalSection::~YNativeCriticalSection() {
    pthread_mutex_destroy(storage_.As<pthread_mutex_t>());
}

void YNativeCriticalSection::Enter() {
    pthread_mutex_lock(storage_.As<pthread_mutex_t>());
}

bool YNativeCriticalSection::TryEnter() {
    return pthread_mutex_trylock(storage_.As<pthread_mutex_t>()) == 0;
}

void YNativeCriticalSection::Leave() {
    pthread_mutex_unlock(storage_.As<pthread_mutex_t>());
}

YNativeMutex::YNativeMutex() {
    InitializeRecursive(storage_.As<pthread_mutex_t>(), PTHREAD_MUTEX_ROBUST);
}

YNativeMutex::~YNativeMutex() {
    pthread_mutex_destroy(storage_.As<pthread_mutex_t>());
}

bool YNativeMutex::Acquire(int timeout) {
    auto* mutex = storage_.As<pthread_mutex_t>();
    int result = timeout < 0 ? pthread_mutex_lock(mutex) : pthread_mutex_trylock(mutex);
    if (result == EBUSY && timeout > 0) {
        const timespec deadline = GetDeadline(CLOCK_REALTIME, timeout);
        result = pthread_mutex_timedlock(mutex, &deadline);
    }
    if (result == EOWNERDEAD)
        result = pthread_mutex_consistent(mutex);
    return result == 0;
}

void YNativeMutex::Release() {
    pthread_mutex_unlock(storage_.As<pthread_mutex_t>());
}

YNativeSemaphore::YNativeSemaphore() {
    auto& semaphore = *storage_.As<Semaphore>();
    pthread_mutex_init(&semaphore.mutex, nullptr);
    pthread_condattr_t attributes;
    pthread_condattr_init(&attributes);
    pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
    pthread_cond_init(&semaphore.released, &attributes);
    pthread_condattr_destroy(&attributes);
    semaphore.count = 0;
}

YNativeSemaphore::~YNativeSemaphore() {
    auto& semaphore = *storage_.As<Semaphore>();
    pthread_cond_destroy(&semaphore.released);
    pthread_mutex_destroy(&semaphore.mutex);
}

bool YNativeSemaphore::Wait(int timeout) {
    auto& semaphore = *storage_.As<Semaphore>();
    const timespec deadline = GetDeadline(CLOCK_MONOTONIC, timeout);
    pthread_mutex_lock(&semaphore.mutex);
    for (int error = 0; semaphore.count == 0 && timeout != 0 && error == 0;)
        error = timeout < 0 ? pthread_cond_wait(&semaphore.released, &semaphore.mutex)
                            : pthread_cond_timedwait(&semaphore.released, &semaphore.mutex, &deadline);
    const bool signalled = semaphore.count > 0;
    if (signalled)
        --semaphore.count;
    pthread_mutex_unlock(&semaphore.mutex);
    return signalled;
}

void YNativeSemaphore::Release() {
    auto& semaphore = *storage_.As<Semaphore>();
    pthread_mutex_lock(&semaphore.mutex);
    ++semaphore.count;
    pthread_cond_signal(&semaphore.released);
    pthread_mutex_unlock(&semaphore.mutex);
}

YNativeThreadSlot::YNativeThreadSlot() {
    valid_ = pthread_key_create(&index_, nullptr) == 0;
}

YNativeThreadSlot::~YNativeThreadSlot() {
    if (valid_)
        pthread_key_delete(index_);
}

uintptr_t YNativeThreadSlot::Get() const {
    return reinterpret_cast<uintptr_t>(pthread_getspecific(index_));
}

void YNativeThreadSlot::Set(uintptr_t value) {
    pthread_setspecific(index_, reinterpret_cast<void*>(value));
}
