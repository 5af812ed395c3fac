#include "base/threads/YThread.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "platform/YNativeThread.h"

#include <mutex>

namespace {

constinit std::atomic<bool> processDetaching = false;

} // namespace

YThread::YThread(std::function<void(YThread&)> body) : body_(std::move(body)) {}

YThread::~YThread() {
    StopAndWait();
}

void YThread::Start() {
    YMutexLocker lock(mutex_);
    stopRequested_ = false;
    if (thread_)
        return;

    YMutexLocker gate(startGate_);
    thread_ = YNativeThread::Start(
        [](void* thread) { GuardEntry("YThreadProc", [&] { static_cast<YThread*>(thread)->Execute(); }); }, this);
    if (!thread_)
        throw YException(TranslateString("Could not create system thread."));
    if (priority_ != Priority::Normal)
        ApplyPriority();
}

void YThread::SetPriority(Priority priority) {
    YMutexLocker lock(mutex_);
    priority_ = priority;
    if (thread_)
        ApplyPriority();
}

void YThread::ApplyPriority() {
    static constexpr int systemPriorities[] = {-15, -2, -1, 0, 1, 2, 15, 27};
    if (!thread_->SetPriority(systemPriorities[int(priority_)]))
        throw YException(TranslateString("Could not set thread priority."));
}

void YThread::Stop() {
    stopRequested_ = true;
    WakeUp();
}

bool YThread::WaitFor(int timeout) {
    if (mutex_.Lock(timeout) != YLockResult::Acquired)
        return false;
    const std::lock_guard lock(mutex_, std::adopt_lock);
    if (!thread_)
        return true;
    if (IsProcessDetaching()) {
        Terminate();
        return true;
    }
    if (thread_->IsCurrent() || !thread_->Join(timeout))
        return false;
    Collect();
    return true;
}

void YThread::StopAndWait() {
    Stop();
    WaitFor();
}

void YThread::Terminate() {
    YMutexLocker lock(mutex_);
    if (!thread_)
        return;
    Stop();
    thread_->Terminate();
    Collect();
}

void YThread::Collect() {
    thread_.reset();
    exitCode_ = kNoExitCode;
    stopRequested_ = false;
}

bool YThread::Pause(int timeout) {
    if (!stopRequested_ && wakeUp_.Lock(timeout) == YLockResult::Acquired && !wakeUpAutoReset_)
        WakeUp();
    return !stopRequested_;
}

int YThread::Run() {
    if (body_)
        body_(*this);
    return 0;
}

void YThread::Execute() {
    YMutexLocker(startGate_, kWaitForever).Release();
    if (stopRequested_)
        return;
    try {
        exitCode_ = Run();
    } catch (const YException&) {
        // A failed run ends like any other, but has no exit code.
    }
    OnFinished();
    if (YEventProcessor* processor = notifyProcessor_)
        finished.Post(*processor, {this});
}

void YThread::Sleep(int milliseconds) {
    YNativeThread::Sleep(milliseconds);
}

uintptr_t YThread::GetCurrentId() {
    return YNativeThread::GetCurrentId();
}

void YThread::SetProcessDetaching(bool detaching) {
    processDetaching = detaching;
}

bool YThread::IsProcessDetaching() {
    return processDetaching;
}
