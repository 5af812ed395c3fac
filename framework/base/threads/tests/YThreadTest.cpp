#include "base/threads/YThread.h"
#include "tests/support/Emulation.h"

#include "base/tests/support/FailureOf.h"
#include "base/threads/YERWLock.h"
#include "platform/YClock.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kAcquired = YLockResult::Acquired, kTimedOut = YLockResult::TimedOut;
constexpr auto kShared = YAccessMode::Shared, kExclusive = YAccessMode::Exclusive;

void OnOtherThread(const std::function<void()>& action) {
    YThread thread([&](YThread&) { action(); });
    thread.Start();
    thread.WaitFor();
}

bool CanTakeElsewhere(YERWLock& lock, YAccessMode mode) {
    bool acquired = false;
    OnOtherThread([&] {
        acquired = lock.Acquire(mode, 0) == kAcquired;
        if (acquired)
            lock.Release(mode);
    });
    return acquired;
}

} // namespace

TEST(YLock, LocksAreReentrantAndExclusive) {
    SKIP_WHEN_EMULATED();
    YLock section;
    YMutex mutex;
    for (YSynchronizer* lock : std::initializer_list<YSynchronizer*>{&section, &mutex}) {
        YMutexLocker outer(lock), inner(lock, 0);
        inner.Release();
        OnOtherThread([&] {
            EXPECT_EQ(YTest::FailureOf([&] { YMutexLocker(lock, 0).Release(); }), "0: Could not acquire mutex.");
        });
        outer.Release();
        OnOtherThread([&] { EXPECT_NO_THROW(YMutexLocker(lock, 0).Release()); });
    }
}

TEST(YLock, AMutexTimesOutAndSurvivesItsOwner) {
    SKIP_WHEN_EMULATED();
    YMutex mutex;
    OnOtherThread([&] { mutex.Lock(); });
    ASSERT_EQ(mutex.Lock(0), kAcquired);
    OnOtherThread([&] { EXPECT_EQ(mutex.Lock(5), kTimedOut); });
    mutex.Unlock();
}

TEST(YLock, ASemaphoreCounts) {
    YSemaphore semaphore;
    semaphore.Unlock();
    semaphore.Unlock();
    EXPECT_EQ(semaphore.Lock(0), kAcquired);
    EXPECT_EQ(semaphore.Lock(), kAcquired);
    const int64_t start = YClock::GetMilliseconds();
    EXPECT_EQ(semaphore.Lock(40), kTimedOut);
    EXPECT_GE(YClock::GetMilliseconds() - start, 20);
}

TEST(YERWLock, UpgradesAndNests) {
    SKIP_WHEN_EMULATED();
    YERWLock lock;
    {
        YSynchronizationObjectHolder reading(&lock, kShared, 0);
        EXPECT_FALSE(CanTakeElsewhere(lock, kExclusive));
        EXPECT_TRUE(CanTakeElsewhere(lock, kShared)); // The writer that gave up waits no more.
        YSynchronizationObjectHolder writing(&lock, kExclusive, 0), again(&lock, kExclusive, 0),
            inner(&lock, kShared, 0);
        OnOtherThread([&] { EXPECT_THROW(YSynchronizationObjectHolder(&lock, kShared, 5), YException); });
    }
    EXPECT_TRUE(CanTakeElsewhere(lock, kExclusive));
}

TEST(YERWLock, AWaitingWriterKeepsNewReadersOut) {
    SKIP_WHEN_EMULATED();
    YERWLock lock;
    lock.Acquire(kShared);
    YThread writer([&](YThread&) { YSynchronizationObjectHolder writing(&lock, kExclusive); });
    writer.Start();
    while (CanTakeElsewhere(lock, kShared))
        YThread::Sleep(1);
    EXPECT_EQ(lock.Acquire(kShared, 0), kAcquired);
    lock.Release(kShared);
    EXPECT_FALSE(writer.WaitFor(0));
    lock.Release(kShared);
}

TEST(YERWLock, TwoReadersUpgradeWithoutDeadlock) {
    SKIP_WHEN_EMULATED();
    constexpr int rounds = 50;
    YERWLock lock;
    int total = 0;
    const auto count = [&](YThread&) {
        for (int i = 0; i < rounds; ++i) {
            YSynchronizationObjectHolder reading(&lock, kShared), writing(&lock, kExclusive);
            ++total;
        }
    };
    YThread first(count), second(count);
    first.Start();
    second.Start();
    first.WaitFor();
    second.WaitFor();
    EXPECT_EQ(total, 2 * rounds);
}

TEST(YThread, WakesStopsAndStartsAgain) {
    SKIP_WHEN_EMULATED();
    YSemaphore worked;
    YThread thread([&](YThread& self) {
        while (self.Pause(kWaitForever))
            worked.Unlock();
    });
    thread.SetPriority(YThread::Priority::Low);
    thread.Stop();
    for (int run = 0; run < 2; ++run) {
        thread.Start();
        thread.WakeUp();
        worked.Lock();
        EXPECT_FALSE(thread.WaitFor(0));
        if (run == 0) // The second run is the destructor's to end.
            thread.StopAndWait();
    }
}

TEST(YThread, IsEndedWhileTheLibraryUnloads) {
    SKIP_WHEN_EMULATED();
    YSemaphore running;
    YThread thread([&](YThread& self) {
        running.Unlock();
        while (!self.IsStopRequested()) {
        }
    });
    for (int run = 0; run < 2; ++run) {
        thread.Start();
        running.Lock();
        YThread::SetProcessDetaching(true);
        EXPECT_TRUE(thread.WaitFor(0));
        YThread::SetProcessDetaching(false);
    }
}

TEST(YThread, ReportsItsEndEvenAfterAFailure) {
    SKIP_WHEN_EMULATED();
    struct Worker : YThread {
        int Run() override { return fails ? throw YException("failed") : 5; }
        void OnFinished() override { finalCode = GetExitCode(); }
        bool fails = false;
        int finalCode = 0;
    } worker;
    YEventProcessor processor;
    int notifications = 0;
    worker.SetNotifyProcessor(&processor);
    worker.finished.Add([&](const YOnThreadNotifyParams& params) { notifications += params.sender == &worker; });
    for (const bool fails : {false, true}) {
        worker.fails = fails;
        worker.Start();
        EXPECT_TRUE(worker.WaitFor());
        EXPECT_EQ(worker.finalCode, fails ? YThread::kNoExitCode : 5);
        EXPECT_EQ(worker.GetExitCode(), YThread::kNoExitCode);
    }
    processor.ProcessEvents();
    EXPECT_EQ(notifications, 2);
}
