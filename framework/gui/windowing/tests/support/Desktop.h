#pragma once

#include <functional>
#include <string>

namespace YTest {

/// Pumps the window manager as a host does, until the condition holds; false after ten seconds.
bool PumpUntil(const std::function<bool()>& condition);

#ifndef _WIN32
/// An X server for this test alone, since tests that run side by side would fight over pointer and focus.
class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    /// Runs xdotool with these arguments, and waits for it.
    static void Play(const std::string& commands);

private:
    int server_ = 0;
    std::string previous_;
};
#endif

} // namespace YTest
