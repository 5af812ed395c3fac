#pragma once

#include "base/text/YString.h"
#include "gui/graphics/YBitmap.h"
#include "gui/windowing/YCursor.h"
#include "gui/windowing/YWindowListener.h"

#include <span>
#include <vector>

/// A window of the host or the system: an HWND, or an X11 window id.
using YNativeHandle = void*;

/// A frameless window of one back end. It holds no policy: that is YSystemWindow's.
class YNativeWindow {
public:
    /// Gets what the system reports. A call may destroy the window, so it is the last thing a back end does with it.
    class Listener {
    public:
        virtual YWindowTraits GetTraits() const = 0;
        /// The area needs pixels: answer with Present.
        virtual void OnNativePaint(const YRect& area) = 0;
        /// Mouse and keyboard events; returns whether the event was handled.
        virtual bool OnNativeInput(const YSystemEvent& event) = 0;
        /// `other` listens to our window that got the focus, if one did.
        virtual void OnNativeFocus(bool gained, Listener* other) = 0;
        virtual void OnNativeResize(YSize size) = 0;
        /// The user asked the system to maximise the window, which the back end has kept at its size.
        virtual void OnNativeMaximize() = 0;
        virtual void OnNativeClose() = 0;
        /// The system window is gone, because the host destroyed its parent. SetParent makes a new one.
        virtual void OnNativeDestroyed() = 0;
        virtual void OnNativeCaptureLost() = 0;
        virtual bool OnNativeDrop(const std::vector<YString>& paths) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~YNativeWindow() = default;

    virtual YNativeHandle GetHandle() const = 0;
    virtual void SetTitle(const YString& title) = 0;
    /// Embeds the window at the top left of a foreign window; null makes it a top-level window again.
    virtual void SetParent(YNativeHandle parent) = 0;
    /// Keeps a top-level window above another of ours, or above the host's window in which that one is embedded.
    virtual void SetOwner(YNativeWindow* owner) = 0;

    /// In screen coordinates.
    virtual YRect GetRect() const = 0;
    /// In screen coordinates, or the parent's when embedded.
    virtual void SetPosition(YPoint position) = 0;
    virtual void SetSize(YSize size) = 0;
    /// Cuts the window to the union of the rectangles; none makes it rectangular again.
    virtual void SetShape(std::span<const YRect> rectangles) = 0;

    /// Showing also ends the minimised state.
    virtual void SetVisible(bool visible) = 0;
    virtual void Minimize() = 0;
    virtual bool IsMinimized() const = 0;
    /// Brings the window to the front and gives it the keyboard.
    virtual void Activate() = 0;

    virtual void SetMouseCapture(bool capture) = 0;
    virtual void SetCursor(const std::shared_ptr<const YCursor::Picture>& picture) = 0;

    /// Asks for a later OnNativePaint that covers the area.
    virtual void Invalidate(const YRect& area) = 0;
    /// Paints at once what is invalid.
    virtual void Update() = 0;
    /// Copies an area of the bitmap to the same place in the window. Only within OnNativePaint.
    virtual void Present(const YBitmap& pixels, const YRect& area) = 0;
};
