#include "platform/YNativeThread.h"

#include <algorithm>
#include <process.h>
#include <windows.h>

struct YNativeThread::State {
    Procedure procedure = nullptr;
    void* argument = nullptr;
    HANDLE handle = nullptr;
    unsigned id = 0;

    /// 32-bit Windows aligns a new stack to 4 bytes, and SSE code expects 16.
    [[gnu::force_align_arg_pointer]] static unsigned __stdcall Enter(void* state) {
        const auto& self = *static_cast<State*>(state);
        self.procedure(self.argument);
        return 0;
    }
};

YNativeThread::YNativeThread() : state_(std::make_unique<State>()) {}

YNativeThread::~YNativeThread() {
    if (state_->handle)
        CloseHandle(state_->handle);
}

std::unique_ptr<YNativeThread> YNativeThread::Start(Procedure procedure, void* argument) {
    std::unique_ptr<YNativeThread> result(new YNativeThread);
    State& state = *result->state_;
    state.procedure = procedure;
    state.argument = argument;
    state.handle = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, State::Enter, &state, 0, &state.id));
    return state.handle ? std::move(result) : nullptr;
}

bool YNativeThread::SetPriority(int priority) {
    return SetThreadPriority(state_->handle, priority) || Join(0);
}

bool YNativeThread::Join(int timeout) {
    return WaitForSingleObject(state_->handle, timeout < 0 ? INFINITE : DWORD(timeout)) == WAIT_OBJECT_0;
}

void YNativeThread::Terminate() {
    // A thread that was asked to stop is on its way out, through the heap's lock and the loader's. Killed there, it
    // would keep them for ever; after this pause it has ended, or waits harmlessly for the loader.
    constexpr int pauseMilliseconds = 200;
    if (Join(pauseMilliseconds))
        return;
    // The request only starts the thread's end, which must come before our code is unmapped.
    constexpr int graceMilliseconds = 1000;
    if (TerminateThread(state_->handle, DWORD(-1)))
        Join(graceMilliseconds);
}

bool YNativeThread::IsCurrent() const {
    return state_->id == GetCurrentThreadId();
}

uintptr_t YNativeThread::GetCurrentId() {
    return GetCurrentThreadId();
}

void YNativeThread::Sleep(int milliseconds) {
    ::Sleep(DWORD(std::max(milliseconds, 0)));
}

void YNativeThread::YieldTimeSlice() {
    SwitchToThread();
}
