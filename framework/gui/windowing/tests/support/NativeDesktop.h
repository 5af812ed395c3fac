#pragma once

#include "gui/graphics/YBitmap.h"

#include <functional>
#include <string>

namespace YTest {

/// Pumps the window manager as a host does, until the condition holds; false after ten seconds.
bool PumpUntil(const std::function<bool()>& condition);

/// Works the real pointer and keyboard, and looks at the real screen. Input arrives later, as messages.
namespace NativeUser {
void MoveMouse(YPoint point);
void SetLeftButton(bool down);
/// One notch away from the user.
void TurnWheel();
/// A letter, a digit, Tab, Return or Escape, with the YButtons bit of Ctrl or Shift.
void PressKey(int key, uint8_t modifier);
YBitmap Screenshot(const YRect& area);
} // namespace NativeUser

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
