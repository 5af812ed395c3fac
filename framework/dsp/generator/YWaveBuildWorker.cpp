/*
 * Runs the thread that builds queued jobs, whose generators register them with Add and must Remove
 * them before freeing them. A job is claimed by moving it from Queued to Building, and given back
 * as Ready.
 */
#include "dsp/generator/YWaveBuildWorker.h"

#include <algorithm>

namespace {

/// As many as the builder keeps room for.
constexpr size_t kReservedPoints = 64;

} // namespace

YWaveBuildJob::YWaveBuildJob() {
    for (YEnvelope* curve :
         {&settings.envelope, &settings.operations.transform, &settings.operations.amplitudeTransform})
        curve->points.reserve(kReservedPoints);
}

std::shared_ptr<YWaveBuildWorker> YWaveBuildWorker::Get() {
    static YLock lock;
    static std::weak_ptr<YWaveBuildWorker> shared;
    // Keeps two first calls from starting two workers.
    const YMutexLocker locker(lock);
    std::shared_ptr<YWaveBuildWorker> worker = shared.lock();
    if (!worker) {
        worker.reset(new YWaveBuildWorker);
        shared = worker;
    }
    return worker;
}

// thread_ is the last member, so the lock, the list and the builder exist before Run uses them.
YWaveBuildWorker::YWaveBuildWorker() : thread_([this](YThread& thread) { Run(thread); }) {
    thread_.Start();
}

YWaveBuildWorker::~YWaveBuildWorker() {
    thread_.StopAndWait();
}

void YWaveBuildWorker::Add(YWaveBuildJob& job) {
    const YMutexLocker locker(jobsLock_);
    jobs_.push_back(&job);
}

void YWaveBuildWorker::Remove(YWaveBuildJob& job) {
    const YMutexLocker locker(jobsLock_);
    std::erase(jobs_, &job);
}

void YWaveBuildWorker::Run(YThread& thread) {
    while (thread.Pause(kWaitForever)) {
        // Held for the whole pass, so no listed job can be freed during its build. Add and Remove
        // may wait for several builds.
        const YMutexLocker locker(jobsLock_);
        for (YWaveBuildJob* job : jobs_) {
            // Set anew for each job, because a failed exchange overwrites it with the state it
            // found.
            auto queued = YWaveBuildJob::State::Queued;
            if (!job->state.compare_exchange_strong(queued, YWaveBuildJob::State::Building, std::memory_order_acquire))
                continue;
            builder_.Build(job->settings, job->table);
            job->state.store(YWaveBuildJob::State::Ready, std::memory_order_release);
        }
    }
}
