#pragma once

#include <cstdint>
#include <memory>

/// One system thread. It must have been joined or terminated before this object goes.
class YNativeThread {
public:
    using Procedure = void (*)(void* argument);

    /// Null when the system refuses.
    static std::unique_ptr<YNativeThread> Start(Procedure procedure, void* argument);
    ~YNativeThread();

    /// On the Windows scale: 0 is normal, -15 idle and 15 time-critical. False when the system refuses.
    /// Linux lets only privileged users raise a priority; there it is a wish, and staying lower is no failure.
    bool SetPriority(int priority);
    /// Waits up to `timeout` milliseconds, or without limit when that is negative. True when the thread has ended.
    bool Join(int timeout);
    /// Windows cannot wait for a thread while it unloads a library, and kills it. Linux can, and waits.
    void Terminate();
    bool IsCurrent() const;

    /// Differs between all running threads.
    static uintptr_t GetCurrentId();
    static void Sleep(int milliseconds);
    static void YieldTimeSlice();

private:
    struct State;
    YNativeThread();

    std::unique_ptr<State> state_;
};
