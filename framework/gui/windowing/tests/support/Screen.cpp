/*
 * Plays a user at an offscreen desktop: it installs a fresh window manager and breaks gestures
 * such as clicks, drags and typing into the back end's single moves, presses and keys. Mouse
 * gestures begin with Approach, which waits until they would be accepted. Modifiers are held for
 * one gesture and then set back to 0.
 */
#include "gui/windowing/tests/support/Screen.h"

namespace YTest {

Screen::Screen(YSize size) {
    auto system = std::make_unique<YOffscreenWindowSystem>(size);
    system_ = system.get();
    // An earlier manager has to go first, so that the new one is built on this back end.
    YWindows::DestroyInstance();
    // Shared ownership lets gestures finish even when a test destroys the instance halfway through
    // one.
    windows_ = YWindows::CreateInstance(std::move(system)).shared_from_this();
}

Screen::~Screen() {
    YWindows::DestroyInstance();
}

void Screen::Approach(YPoint point, uint8_t modifiers) {
    // Clicks are swallowed just after a window closes, and only passing time ends that.
    while (!windows_->IsMouseInputAllowed())
        Advance(YWindowSystem::TickMilliseconds);
    system_->SetModifiers(modifiers);
    MoveMouse(point);
}

void Screen::Click(YPoint point, Button button, uint8_t modifiers) {
    Approach(point, modifiers);
    system_->Press(button);
    system_->Release(button);
    system_->SetModifiers(0);
}

void Screen::DoubleClick(YPoint point, Button button) {
    Click(point, button);
    // No second Approach, so the pointer stays put between the two presses.
    system_->Press(button, true);
    system_->Release(button);
}

void Screen::Drag(YPoint from, YPoint to, Button button, uint8_t modifiers) {
    constexpr int kMoves = 4;
    Approach(from, modifiers);
    system_->Press(button);
    // Moves are relative, as a hand's are: a control may put the pointer back while it is dragged.
    YPoint done;
    for (int move = 1; move <= kMoves; ++move) {
        // Measured from the start, so rounding does not add up: a distance of 10 gives goals 2, 5,
        // 7 and 10, hence moves of 2, 3, 2 and 3.
        const YPoint goal{(to.x - from.x) * move / kMoves, (to.y - from.y) * move / kMoves};
        MoveMouse(system_->GetPointerPosition() + goal - done);
        done = goal;
    }
    system_->Release(button);
    system_->SetModifiers(0);
}

void Screen::Wheel(YPoint point, int notches, uint8_t modifiers) {
    Approach(point, modifiers);
    for (int notch = 0; notch < std::abs(notches); ++notch)
        system_->TurnWheel(notches > 0 ? YSystemEvent::WheelStep : -YSystemEvent::WheelStep);
    system_->SetModifiers(0);
}

// A key or character of 0 is left out, so either can be sent alone.
void Screen::Stroke(int key, char16_t character, uint8_t modifiers) {
    system_->SetModifiers(modifiers);
    if (key)
        system_->SendKey(key, true);
    if (character)
        system_->SendCharacter(character);
    if (key)
        system_->SendKey(key, false);
    system_->SetModifiers(0);
}

void Screen::PressKey(int key, uint8_t modifiers) {
    const bool letter = key >= 'A' && key <= 'Z';
    const bool plain = (key >= '0' && key <= '9') || key == YKey::Space || key == YKey::Return || key == YKey::Tab ||
                       key == YKey::Backspace || key == YKey::Escape;
    int character = plain ? key : 0;
    // Ctrl turns A to Z into 1 to 26 and leaves other keys without a character. Otherwise 'A'
    // gives 97, or 65 with Shift.
    if (modifiers & YButtons::Ctrl)
        character = letter ? key - 'A' + 1 : 0;
    else if (letter)
        character = modifiers & YButtons::Shift ? key : key - 'A' + 'a';
    // Alt suppresses the character but still sends the key.
    Stroke(key, modifiers & YButtons::Alt ? u'\0' : char16_t(character), modifiers);
}

void Screen::Type(const YString& text) {
    for (const char16_t unit : text) {
        if (unit >= 'a' && unit <= 'z')
            PressKey(unit - 'a' + 'A');
        else if (unit >= 'A' && unit <= 'Z')
            PressKey(unit, YButtons::Shift);
        else if ((unit >= '0' && unit <= '9') || unit == ' ' || unit == '\t' || unit == '\n')
            PressKey(unit == '\n' ? YKey::Return : unit);
        else
            Stroke(0, unit, 0);
    }
}

YBitmap Screen::Screenshot() {
    YRect area;
    for (const YSystemWindow* window : windows_->GetWindows())
        if (window->IsVisible())
            area = YRect::Union(area, window->GetRect());
    return Screenshot(area);
}

} // namespace YTest
