#pragma once

#include "gui/windowing/YSystemWindow.h"
#include "gui/windowing/YWindows.h"
#include "gui/windowing/offscreen/YOffscreenWindowSystem.h"

namespace YTest {

/// Puts the window manager on an imaginary screen and plays its user. Make it before any window, timer or control.
/// Points are in screen coordinates; modifiers are YButtons bits.
///
/// A call that opens a modal window returns only when that closes, so say beforehand what to do inside it:
///
///     screen.Queue([&] { screen.PressKey(YKey::Escape); });
///     screen.Click(button);
class Screen {
public:
    using Button = YOffscreenWindowSystem::Button;

    explicit Screen(YSize size = {1920, 1080});
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// For single presses and releases, dropped files, switching away and the cursor.
    YOffscreenWindowSystem& System() const { return *system_; }

    void MoveMouse(YPoint point) { system_->MoveMouse(point); }
    /// Like a person, these first wait until clicks count again after a window has closed.
    void Click(YPoint point, Button button = Button::Left, uint8_t modifiers = 0);
    void DoubleClick(YPoint point, Button button = Button::Left);
    /// Goes there in a few moves.
    void Drag(YPoint from, YPoint to, Button button = Button::Left, uint8_t modifiers = 0);
    void Wheel(YPoint point, int notches, uint8_t modifiers = 0);

    /// Down, the character that the key makes if it is a letter, digit, space or control key, and up.
    void PressKey(int key, uint8_t modifiers = 0);
    void Type(const YString& text);

    /// Runs timers, posted events and painting.
    void Advance(int milliseconds) { system_->Advance(milliseconds); }
    /// Steps run in order inside modal loops. A modal window that is still open after the last is cancelled.
    void Queue(std::function<void()> step) { system_->Queue(std::move(step)); }

    /// Save one with YBitmap::SavePNG.
    YBitmap Screenshot(const YRect& area) { return system_->Screenshot(area); }
    /// The area around all visible windows.
    YBitmap Screenshot();
    YColor GetPixel(YPoint point) { return Screenshot(YRect::FromSize(point, {1, 1})).GetPixel({}); }

private:
    void Approach(YPoint point, uint8_t modifiers);
    void Stroke(int key, char16_t character, uint8_t modifiers);

    YOffscreenWindowSystem* system_;
    std::shared_ptr<YWindows> windows_;
};

} // namespace YTest
