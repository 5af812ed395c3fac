#pragma once

#include <atomic>
#include <functional>

/// Lets any thread, the audio thread too, ask for a repaint that then happens on the GUI thread.
/// All requests within one sweep, 50 ms, make one repaint. Made and destroyed on the GUI thread.
class YInvalidator {
public:
    static constexpr int SweepMilliseconds = 50;

    explicit YInvalidator(std::function<void()> invalidate);
    ~YInvalidator();
    YInvalidator(const YInvalidator&) = delete;
    YInvalidator& operator=(const YInvalidator&) = delete;

    /// Lock-free.
    void InvalidateAll();

private:
    friend class YWindows;

    static bool IsAnyPending();
    /// Calls the function of every invalidator that has a request. GUI thread.
    static void Sweep();

    std::function<void()> invalidate_;
    std::atomic<bool> pending_ = false;
};
