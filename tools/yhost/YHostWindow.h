#pragma once

#include "gui/graphics/YBitmap.h"

#include <functional>
#include <memory>
#include <string>

/// The window in which the host shows an editor. It is written on the system directly, so that it shares no
/// code with what it tests.
class YHostWindow {
public:
    /// Shows it. One without a frame appears at the screen's corner, and waits for no desktop to open or close.
    /// Throws std::runtime_error when there is no display.
    static std::unique_ptr<YHostWindow> Create(const std::string& title, YSize size, bool framed);
    virtual ~YHostWindow() = default;

    /// The HWND or X11 window id.
    virtual void* GetHandle() const = 0;
    /// The inside, in screen coordinates.
    virtual YRect GetRect() const = 0;
    virtual void SetSize(YSize size) = 0;
    /// What the screen shows of the inside.
    virtual YBitmap Screenshot() const = 0;
    /// Handles what is waiting. On Windows that is the messages of all the thread's windows, the editor's included.
    virtual void ProcessMessages() = 0;

    /// The user has asked to close it.
    bool closeRequested = false;
    std::function<void(YSize size)> onResize;
};
