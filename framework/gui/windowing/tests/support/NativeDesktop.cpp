/*
 * Waits for a condition by alternating message processing with short sleeps, up to a deadline on
 * the monotonic clock.
 */
#include "gui/windowing/tests/support/NativeDesktop.h"

#include "gui/windowing/YWindows.h"

#include <chrono>
#include <thread>

bool YTest::PumpUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 10s;
    while (steady_clock::now() < deadline) {
        // Pumping comes first, so the condition sees its effects.
        YWindows::CreateInstance().ProcessPendingMessages();
        if (condition())
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}
