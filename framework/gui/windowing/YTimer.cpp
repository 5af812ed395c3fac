/*
 * Keeps a periodic callback on the window manager's list: starting registers the timer with a due
 * time, and the manager's tick handler calls Tick once that time has come.
 */
#include "gui/windowing/YTimer.h"

#include "base/YException.h"
#include "gui/windowing/YWindows.h"

YTimer::YTimer(std::function<void()> onTick) : onTick_(std::move(onTick)) {}

YTimer::~YTimer() {
    Stop();
}

void YTimer::Start(int milliseconds) {
    Stop();
    if (milliseconds <= 0)
        return;
    YWindows& windows = YWindows::CreateInstance();
    windows.timers_.push_back(this);
    windows_ = windows.weak_from_this();
    period_ = milliseconds;
    due_ = windows.GetTime() + period_;
}

void YTimer::StartInStep(int milliseconds) {
    Start(milliseconds);
    // Rounds down, yet stays in the future: at time 1234 with period 100, 1334 becomes 1300.
    if (IsRunning())
        due_ -= due_ % period_;
}

void YTimer::Stop() {
    if (const auto windows = windows_.lock())
        std::erase(windows->timers_, this);
    windows_.reset();
    period_ = 0;
}

void YTimer::Tick(int64_t now) {
    // Skips missed periods so that due_ passes now: due 100, period 30, now 175 gives 190.
    due_ += ((now - due_) / period_ + 1) * period_;
    // A copy, since the function may destroy the timer.
    GuardEntry("YTimer::Tick", [this] {
        const std::function<void()> onTick = onTick_;
        onTick();
    });
}
