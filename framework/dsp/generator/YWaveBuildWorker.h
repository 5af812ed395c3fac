#pragma once

#include "base/threads/YThread.h"
#include "dsp/generator/YWaveBuilder.h"

#include <atomic>
#include <memory>
#include <vector>

/// A wave table that the worker builds from a copy of a generator's settings. The state says whose the rest is: the
/// generator's while Idle, when it writes the settings, and once Ready, when it takes the table; the worker's between.
struct YWaveBuildJob {
    enum class State { Idle, Queued, Building, Ready };

    std::atomic<State> state = State::Idle;
    YSignalGeneratorSettings settings;
    YWaveTable table;

    /// Room for curves with as many points as the builder expects, so that handing settings over does not allocate.
    YWaveBuildJob();
};

/// The library's one thread for building the wave tables of generators that play under a realtime deadline. It lives
/// as long as any generator does, so that unloading the library leaves no thread behind.
class YWaveBuildWorker {
public:
    /// The worker that all generators share, started by the first call.
    static std::shared_ptr<YWaveBuildWorker> Get();
    ~YWaveBuildWorker();
    YWaveBuildWorker(const YWaveBuildWorker&) = delete;
    YWaveBuildWorker& operator=(const YWaveBuildWorker&) = delete;

    void Add(YWaveBuildJob& job);
    /// Waits for a build of the job that is under way.
    void Remove(YWaveBuildJob& job);
    /// Has the worker build the jobs that are Queued. For the audio thread: it posts a semaphore, whose own lock is
    /// only ever held for a moment.
    void Wake() { thread_.WakeUp(); }

private:
    YWaveBuildWorker();
    void Run(YThread& thread);

    /// Guards the jobs, and is held while they are built; the worker takes no other lock.
    YLock jobsLock_;
    std::vector<YWaveBuildJob*> jobs_;
    YWaveBuilder builder_;
    YThread thread_;
};
