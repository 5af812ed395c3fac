#pragma once

#include "gui/windowing/YTimer.h"

#include <atomic>
#include <functional>

/// Lets any thread, the audio thread too, ask for a repaint that then happens on the GUI thread.
/// All requests within one sweep, 50 ms, make one repaint. Made and destroyed on the GUI thread.
class YInvalidator {
public:
    static constexpr int SweepMilliseconds = 50;

    explicit YInvalidator(std::function<void()> invalidate);

    /// Lock-free.
    void InvalidateAll() { pending_.store(true, std::memory_order_release); }

private:
    std::atomic<bool> pending_ = false;
    YTimer sweep_;
};
