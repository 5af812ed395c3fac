#include "platform/YNativeThread.h"

#include "platform/YNativeLocks.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

struct YNativeThread::State {
    std::thread thread;
    YNativeSemaphore started, ended;
    std::mutex idLock;
    /// The kernel's number of the thread while it runs, else 0: an ended thread's number may be given to another.
    pid_t id = 0;

    void SetId(pid_t newId) {
        const std::lock_guard lock(idLock);
        id = newId;
    }
};

YNativeThread::YNativeThread() : state_(std::make_unique<State>()) {}

YNativeThread::~YNativeThread() = default;

std::unique_ptr<YNativeThread> YNativeThread::Start(Procedure procedure, void* argument) {
    std::unique_ptr<YNativeThread> result(new YNativeThread);
    State& state = *result->state_;
    try {
        state.thread = std::thread([&state, procedure, argument] {
            state.SetId(gettid());
            state.started.Release();
            procedure(argument);
            state.SetId(0);
            state.ended.Release();
        });
    } catch (const std::system_error&) {
        return nullptr;
    }
    state.started.Wait(-1);
    return result;
}

bool YNativeThread::SetPriority(int priority) {
    // Linux does not rescue a starved thread that holds a lock, as Windows does, so even "idle" keeps a fair share.
    const int niceness = std::clamp(-priority, -20, 5);
    const std::lock_guard lock(state_->idLock);
    return state_->id == 0 || setpriority(PRIO_PROCESS, id_t(state_->id), niceness) == 0 || errno == EACCES ||
           errno == EPERM;
}

bool YNativeThread::Join(int timeout) {
    if (!state_->ended.Wait(timeout))
        return false;
    state_->thread.join();
    return true;
}

void YNativeThread::Terminate() {
    Join(-1);
}

bool YNativeThread::IsCurrent() const {
    return state_->thread.get_id() == std::this_thread::get_id();
}

uintptr_t YNativeThread::GetCurrentId() {
    return uintptr_t(pthread_self());
}

void YNativeThread::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void YNativeThread::YieldTimeSlice() {
    std::this_thread::yield();
}
