#include "platform/YNativeLocks.h"

#include <climits>
#include <system_error>
#include <windows.h>

namespace {

HANDLE Require(HANDLE created) {
    if (!created)
        throw std::system_error(int(GetLastError()), std::system_category());
    return created;
}

bool WaitForObject(HANDLE object, int timeout) {
    const DWORD result = WaitForSingleObject(object, timeout < 0 ? INFINITE : DWORD(timeout));
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

} // namespace

YNativeCriticalSection::YNativeCriticalSection() {
    InitializeCriticalSectionEx(storage_.As<CRITICAL_SECTION>(), 0, RTL_CRITICAL_SECTION_FLAG_NO_DEBUG_INFO);
}

YNativeCriticalSection::~YNativeCriticalSection() {
    DeleteCriticalSection(storage_.As<CRITICAL_SECTION>());
}

void YNativeCriticalSection::Enter() {
    EnterCriticalSection(storage_.As<CRITICAL_SECTION>());
}

bool YNativeCriticalSection::TryEnter() {
    return TryEnterCriticalSection(storage_.As<CRITICAL_SECTION>());
}

void YNativeCriticalSection::Leave() {
    LeaveCriticalSection(storage_.As<CRITICAL_SECTION>());
}

YNativeMutex::YNativeMutex() {
    *storage_.As<HANDLE>() = Require(CreateMutexW(nullptr, FALSE, nullptr));
}

YNativeMutex::~YNativeMutex() {
    CloseHandle(*storage_.As<HANDLE>());
}

bool YNativeMutex::Acquire(int timeout) {
    return WaitForObject(*storage_.As<HANDLE>(), timeout);
}

void YNativeMutex::Release() {
    ReleaseMutex(*storage_.As<HANDLE>());
}

YNativeSemaphore::YNativeSemaphore() {
    *storage_.As<HANDLE>() = Require(CreateSemaphoreW(nullptr, 0, LONG_MAX, nullptr));
}

YNativeSemaphore::~YNativeSemaphore() {
    CloseHandle(*storage_.As<HANDLE>());
}

bool YNativeSemaphore::Wait(int timeout) {
    return WaitForObject(*storage_.As<HANDLE>(), timeout);
}

void YNativeSemaphore::Release() {
    ReleaseSemaphore(*storage_.As<HANDLE>(), 1, nullptr);
}

YNativeThreadSlot::YNativeThreadSlot() : index_(TlsAlloc()), valid_(index_ != TLS_OUT_OF_INDEXES) {}

YNativeThreadSlot::~YNativeThreadSlot() {
    if (valid_)
        TlsFree(index_);
}

uintptr_t YNativeThreadSlot::Get() const {
    return reinterpret_cast<uintptr_t>(TlsGetValue(index_));
}

void YNativeThreadSlot::Set(uintptr_t value) {
    TlsSetValue(index_, reinterpret_cast<void*>(value));
}
