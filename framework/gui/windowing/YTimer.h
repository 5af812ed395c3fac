#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class YWindows;

/// Calls a function periodically on the GUI thread, while a window is shown. It is exact to about 10 ms.
/// The function may stop or destroy its timer. Ticks that are missed are not made up for.
class YTimer {
public:
    explicit YTimer(std::function<void()> onTick);
    ~YTimer();
    YTimer(const YTimer&) = delete;
    YTimer& operator=(const YTimer&) = delete;

    /// Starts the period anew. A period of 0 or less stops the timer.
    void Start(int milliseconds);
    /// Ticks at multiples of the period, so that all such timers tick together and share one repaint.
    void StartInStep(int milliseconds);
    void Stop();
    bool IsRunning() const { return period_ > 0; }

private:
    friend class YWindows;

    void Tick(int64_t now);

    std::function<void()> onTick_;
    std::weak_ptr<YWindows> windows_;
    int period_ = 0;
    int64_t due_ = 0;
};
