#pragma once

#include <cstdint>
#include <functional>

/// Calls a function periodically on the GUI thread, while a window is shown.
/// The function may stop or destroy its timer. Ticks that are missed are not made up for.
class YTimer {
public:
    explicit YTimer(std::function<void()> onTick);
    ~YTimer();
    YTimer(const YTimer&) = delete;
    YTimer& operator=(const YTimer&) = delete;

    /// Starts the period anew. A period of 0 or less stops the timer.
    void Start(int milliseconds);
    void Stop();
    bool IsRunning() const { return period_ > 0; }

private:
    friend class YWindows;

    /// Ticks every timer that is due.
    static void RunDue(int64_t now);
    /// When the next timer is due, or -1 when none runs.
    static int64_t GetNextDue();
    /// Starts every period anew, for a new clock.
    static void RestartAll(int64_t now);

    std::function<void()> onTick_;
    int period_ = 0;
    int64_t due_ = 0;
};
