#pragma once

#include "base/events/YEvent.h"
#include "base/text/YEnumNames.h"
#include "base/threads/YLock.h"

#include <atomic>
#include <functional>
#include <memory>

class YNativeThread;
class YThread;

struct YOnThreadNotifyParams {
    YThread* sender = nullptr;
    YEventProcessor* processor = nullptr;
};

/// A worker thread that is stopped by asking it to. A periodic one reads:
///
///     YThread worker_{[this](YThread& thread) { while (thread.Pause(50)) Work(); }};
///
/// The destructor stops the thread and waits, so declare it after the members that the body uses. A class that
/// overrides Run instead must call StopAndWait in its own destructor. The body must not destroy its own thread.
class YThread : public YObject {
public:
    enum class Priority { Idle, Lowest, Low, Normal, High, Highest, Critical, RealTime };
    static constexpr const char* kPriorityNames[] = {"Idle", "Lowest", "Low", "Normal", "High", "Highest", "Critical"};
    static constexpr YEnumNames<Priority> kPriorities{kPriorityNames};
    /// The exit code while no result of a run is held.
    static constexpr int kNoExitCode = -2;

    explicit YThread(std::function<void(YThread&)> body = {});
    ~YThread() override;

    /// Forgets an earlier Stop. Starts no second thread until the first has been collected by WaitFor.
    void Start();
    /// Before or after Start.
    void SetPriority(Priority priority);
    /// Asks the thread to end and wakes it, without waiting. From any thread.
    void Stop();
    /// Collects the ended thread; false when it still runs after `timeout` milliseconds.
    bool WaitFor(int timeout = kWaitForever);
    void StopAndWait();
    /// The last resort, for unloading. Where the system cannot kill a thread safely, this stops it and waits.
    void Terminate();

    bool IsStopRequested() const { return stopRequested_; }
    /// Ends one Pause, the present or the next.
    void WakeUp() { wakeUp_.Unlock(); }
    /// With false, a wake-up stays set and ends every later Pause too.
    void SetWakeUpAutoReset(bool autoReset) { wakeUpAutoReset_ = autoReset; }
    /// For the body: waits until it is woken or the milliseconds have passed. False when it should end.
    bool Pause(int timeout);

    /// The result of Run, from its normal end until the thread is collected.
    int GetExitCode() const { return exitCode_; }
    /// With a processor, the end of each run is posted to `finished` through it.
    void SetNotifyProcessor(YEventProcessor* processor) { notifyProcessor_ = processor; }

    static void Sleep(int milliseconds);
    /// Differs between all running threads.
    static uintptr_t GetCurrentId();
    /// Set while the library is being unloaded, when threads are terminated instead of awaited.
    static void SetProcessDetaching(bool detaching);
    static bool IsProcessDetaching();

    YEvent<YOnThreadNotifyParams> finished;

protected:
    virtual int Run();
    /// Runs on the thread after Run, also when that threw a YException.
    virtual void OnFinished() {}

private:
    void Execute();
    void ApplyPriority();
    void Collect();

    std::function<void(YThread&)> body_;
    std::unique_ptr<YNativeThread> thread_;
    Priority priority_ = Priority::Normal;
    std::atomic<int> exitCode_ = kNoExitCode;
    std::atomic<bool> stopRequested_ = false, wakeUpAutoReset_ = true;
    std::atomic<YEventProcessor*> notifyProcessor_ = nullptr;
    YSemaphore wakeUp_;
    /// Holds a new thread back until it has its priority.
    YLock startGate_;
    /// Guards thread_ and priority_. The body must not call what takes it: Start, SetPriority, WaitFor, Terminate.
    YMutex mutex_;
};
