#pragma once

#include "gui/windowing/YCursorCache.h"
#include "gui/windowing/YWindowSystem.h"

#include "gui/windowing/x11/YX11Clipboard.h"
#include "gui/windowing/x11/YX11Keyboard.h"

class YX11Window;

/// A two-colour X cursor: dark pixels of the picture take their mean colour, and so do light ones.
class YX11Cursor {
public:
    YX11Cursor(const YCursor::Picture& picture, Display* display);
    ~YX11Cursor() { XFreeCursor(display_, cursor_); }
    YX11Cursor(const YX11Cursor&) = delete;
    YX11Cursor& operator=(const YX11Cursor&) = delete;

    Cursor GetHandle() const { return cursor_; }

private:
    Display* display_;
    Cursor cursor_;
};

/// What the X11 windows share while any of them exists, and which of them has the keyboard and the mouse.
struct YX11Connection {
    explicit YX11Connection(YWindowSystem::Listener& listener) : dispatcher(listener) {}

    YX11Window* Find(Window window) const;
    /// Tells both windows at once; the server's own notices come later and change nothing.
    void SetFocused(YX11Window* window);
    /// Grabs the pointer for the capturing window, or for a focused menu, which must learn of clicks elsewhere.
    void UpdateGrab();

    YWindowSystem::Listener& dispatcher;
    YX11Display display;
    YX11Clipboard clipboard{display};
    YX11Keyboard keyboard{display};
    YCursorCache<YX11Cursor> cursors;
    std::vector<YX11Window*> windows;
    YX11Window* focused = nullptr;
    YX11Window* captured = nullptr;
};
