#pragma once

#include "base/text/YString.h"
#include "gui/graphics/YBitmap.h"
#include "gui/windowing/YSystemEvent.h"

#include <climits>
#include <vector>

/// What the input policy needs to know of a window's content. Asked for whenever it matters.
struct YWindowTraits {
    /// A modal window of its own is open: mouse and keys are withheld.
    bool blocked = false;
    /// A menu or the like: it gets mouse moves without having the focus, and the desktop does not manage it.
    bool popupMenu = false;
    /// A modal window that takes the focus back from a host's mixer, which grabs it whenever the pointer passes.
    bool keepFocus = false;
    bool acceptFiles = false;
    YSize minimumSize = {1, 1};
    YSize maximumSize = {INT_MAX, INT_MAX};
};

/// The content of a YSystemWindow. Called on the GUI thread; exceptions are contained.
/// Any call may destroy the window and its listener.
class YWindowListener {
public:
    virtual YWindowTraits GetWindowTraits() const = 0;

    /// Brings the back buffer up to date. It keeps its pixels between calls, unless `everything` says that it is new.
    virtual void OnPaint(YBitmap& backBuffer, bool everything) = 0;

    /// Mouse, keyboard and Focus events; returns whether the event was handled.
    /// A double click that is not handled comes again as a press.
    virtual bool OnEvent(const YSystemEvent& event) = 0;

    /// The system or the host changed the window's size.
    virtual void OnResize(YSize size) = 0;

    /// The user or the system wants the window closed: end it, and the windows it owns, as cancelled.
    virtual void OnCloseRequest() = 0;

    /// The user asked the system to maximise the window: call Maximize if the window may fill the screen.
    virtual void OnMaximizeRequest() {}

    /// Input is withheld from the window, or the forced cursor changed: show the cursor that suits the pointer's place.
    virtual void OnUpdateCursor() {}
    virtual void OnMouseLeave() {}

    /// Someone else took the mouse capture, or it was released by an activation. Never sent by SetMouseCapture itself.
    virtual void OnCaptureLost() {}

    /// The window was activated while blocked: activate the modal window that blocks it.
    virtual void OnActivatedWhileBlocked() {}

    /// Whether the control at the point shows a popup menu; it then gets the mouse although the menu has the focus.
    virtual bool HasOpenPopupAt(YPoint) const { return false; }

    /// Absolute paths, dropped where the pointer is; returns whether they were taken.
    virtual bool OnDropFiles(const std::vector<YString>&) { return false; }

protected:
    ~YWindowListener() = default;
};
