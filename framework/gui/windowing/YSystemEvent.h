#pragma once

#include <cstdint>

class YSystemWindow;

/// Bits of YSystemEvent::buttons: the mouse buttons and modifier keys that are down.
struct YButtons {
    static constexpr uint8_t Left = 0x01, Middle = 0x02, Right = 0x04;
    static constexpr uint8_t Ctrl = 0x10, Alt = 0x20, Shift = 0x40;
    static constexpr uint8_t AnyButton = Left | Middle | Right;
    static constexpr uint8_t AnyModifier = Ctrl | Alt | Shift;
};

/// Key codes, which are Win32's on every system. A letter's or digit's code is its upper-case ASCII character.
struct YKey {
    static constexpr int Backspace = 8, Tab = 9, Clear = 12, Return = 13;
    static constexpr int Shift = 16, Ctrl = 17, Alt = 18, Pause = 19, CapsLock = 20, Escape = 27, Space = 32;
    static constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40;
    static constexpr int Print = 42, Insert = 45, Delete = 46, Help = 47, ContextMenu = 93;
    static constexpr int Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
    static constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117;
    static constexpr int F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
    static constexpr int Plus = 187, Comma = 188, Minus = 189, Period = 190;
};

/// One piece of input, or a notice, on its way through a window's controls.
struct YSystemEvent {
    enum class Kind {
        LeftDown,
        RightDown,
        MiddleDown,
        LeftUp,
        RightUp,
        MiddleUp,
        LeftDoubleClick,
        RightDoubleClick,
        MiddleDoubleClick,
        MouseMove,
        MouseWheel,
        MouseEnter,
        MouseLeave,
        KeyDown,
        KeyUp,
        Character,
        ControlFocusGained,
        ControlFocusLost,
        Focus, ///< The window got or lost the keyboard.
        CollapsedChanged,
        StyleChanged,
        MenuClosed,
    };
    using enum Kind;

    /// The wheel distance of one notch; positive is away from the user.
    static constexpr int WheelStep = 120;

    Kind kind = MouseMove;
    int x = 0, y = 0;               ///< The pointer, in the window's coordinates.
    uint8_t buttons = 0;            ///< YButtons bits, as they are after the event.
    int key = 0;                    ///< KeyDown, KeyUp: a YKey code.
    char16_t character = 0;         ///< Character: a UTF-16 code unit.
    int wheel = 0;                  ///< MouseWheel.
    bool gained = false;            ///< Focus.
    YSystemWindow* other = nullptr; ///< Focus lost: our window that got it, if any. MenuClosed: the menu's window.
    int code = 0;                   ///< MenuClosed: why it closed.

    bool IsPress() const { return kind <= MiddleDown; }
    bool IsRelease() const { return kind >= LeftUp && kind <= MiddleUp; }
    bool IsDoubleClick() const { return kind >= LeftDoubleClick && kind <= MiddleDoubleClick; }
    bool IsMouse() const { return kind <= MouseLeave; }
    bool IsKeyboard() const { return kind >= KeyDown && kind <= Character; }

    /// Whether all the given YButtons bits are down.
    bool Has(uint8_t bits) const { return (buttons & bits) == bits; }
    uint8_t GetModifiers() const { return buttons & YButtons::AnyModifier; }
    /// Whole notches of the wheel; a smaller turn counts as one.
    int GetWheelSteps() const { return wheel / WheelStep != 0 ? wheel / WheelStep : (wheel > 0) - (wheel < 0); }
};
