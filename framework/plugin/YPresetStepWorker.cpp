/*
 * Runs preset steps on one shared background thread. A caller raises the request count in its job
 * and wakes the thread, which goes through the registered jobs, runs those with requests and then
 * takes off the count it read beforehand. A caller that has to wait polls that count until it is
 * back at zero.
 */
#include "plugin/YPresetStepWorker.h"

#include "base/YException.h"

#include <algorithm>

std::shared_ptr<YPresetStepWorker> YPresetStepWorker::Get() {
    static YLock lock;
    static std::weak_ptr<YPresetStepWorker> shared;
    const YMutexLocker locker(lock);
    std::shared_ptr<YPresetStepWorker> worker = shared.lock();
    // Just a weak reference is kept here, so the thread ends with its last holder and a later call
    // starts a new one.
    if (!worker) {
        worker.reset(new YPresetStepWorker);
        shared = worker;
    }
    return worker;
}

YPresetStepWorker::YPresetStepWorker() : thread_([this](YThread& thread) { Run(thread); }) {
    thread_.Start();
}

YPresetStepWorker::~YPresetStepWorker() {
    thread_.StopAndWait();
}

void YPresetStepWorker::Add(Job& job) {
    const YMutexLocker locker(jobsLock_);
    jobs_.push_back(&job);
}

void YPresetStepWorker::Remove(Job& job) {
    const YMutexLocker locker(jobsLock_);
    std::erase(jobs_, &job);
}

void YPresetStepWorker::Ask(Job& job) {
    // Counted before the wake-up, so that the thread finds the request once it is awake.
    job.asked.fetch_add(1, std::memory_order_release);
    thread_.WakeUp();
}

void YPresetStepWorker::AskAndWait(Job& job) {
    Ask(job);
    Wait(job);
}

void YPresetStepWorker::Wait(const Job& job) {
    constexpr int kPollMilliseconds = 1;
    while (job.asked.load(std::memory_order_acquire) != 0 && !thread_.IsStopRequested())
        YThread::Sleep(kPollMilliseconds);
}

void YPresetStepWorker::Run(YThread& thread) {
    while (thread.Pause(kWaitForever)) {
        const YMutexLocker locker(jobsLock_);
        for (Job* job : jobs_)
            // A request that comes while the job runs has it run again.
            if (const int asked = job->asked.load(std::memory_order_acquire); asked != 0) {
                GuardEntry("YPresetStepWorker::Run", [&] { job->run(); });
                job->asked.fetch_sub(asked, std::memory_order_release);
            }
    }
}
