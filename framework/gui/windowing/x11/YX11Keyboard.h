#pragma once

#include "base/text/YString.h"
#include "gui/windowing/x11/YX11Display.h"

/// Turns X key events into our key codes, and into the text that Win32 would make of them.
class YX11Keyboard {
public:
    explicit YX11Keyboard(YX11Display& display);
    ~YX11Keyboard();
    YX11Keyboard(const YX11Keyboard&) = delete;
    YX11Keyboard& operator=(const YX11Keyboard&) = delete;

    /// YButtons bits from the state of an X event.
    static uint8_t GetButtons(unsigned state);
    /// A YKey code, or 0 for a key that has none.
    static int GetKey(XKeyEvent& event);

    /// Whether the input method has swallowed the event, as it does a dead key. Every event must pass here.
    bool Filter(XEvent& event);
    /// What a key press types.
    YString GetText(XKeyEvent& event);
    /// Must be called before a window is destroyed.
    void Forget(Window window);

private:
    YX11Display& display_;
    std::optional<XIM> method_; ///< Opened at the first key, since that reads large tables. May hold null.
    XIC context_ = nullptr;
    Window contextWindow_ = None;
    KeySym previousSymbol_ = NoSymbol;
    char16_t accented_ = 0; ///< What the last key press types, where the input method would not know.
};
