#pragma once

#include "base/threads/YThread.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

/// The library's one thread for the preset steps of plug-ins whose editor is closed. A step loads a preset from the
/// user's presets file, which the audio thread must not read, and without an editor there is no GUI thread to take it.
/// It lives as long as any plug-in that has preset triggers.
class YPresetStepWorker {
public:
    /// What a plug-in hands over: its step, which the worker runs whenever it has been asked for.
    struct Job {
        std::function<void()> run;
        /// How often it has been asked for since it last ran.
        std::atomic<int> asked = 0;
    };

    /// The worker that all plug-ins share, started by the first call.
    static std::shared_ptr<YPresetStepWorker> Get();
    ~YPresetStepWorker();
    YPresetStepWorker(const YPresetStepWorker&) = delete;
    YPresetStepWorker& operator=(const YPresetStepWorker&) = delete;

    void Add(Job& job);
    /// Waits for a run of the job that is under way.
    void Remove(Job& job);
    /// For the audio thread: it posts a semaphore, whose own lock is only ever held for a moment.
    void Ask(Job& job);
    /// As `Ask`, and returns when the job has run: for a render without a deadline, which must sound the same each
    /// time.
    void AskAndWait(Job& job);
    /// Returns when the job has run as often as it was asked for. Not from where a lock that the job takes is held.
    void Wait(const Job& job);

private:
    YPresetStepWorker();
    void Run(YThread& thread);

    /// Guards the jobs, and is held while one runs.
    YLock jobsLock_;
    std::vector<Job*> jobs_;
    YThread thread_;
};
