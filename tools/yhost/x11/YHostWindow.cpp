/*
 * Backs YHostWindow with an X11 window on a display connection of its own. The constructor returns
 * only once the window is mapped. After that ProcessMessages drains the waiting events, notes a
 * close request and reports a resize in the same call, while geometry is asked of the server each
 * time and never cached.
 */
#include "tools/yhost/YHostWindow.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

class YHostWindowX11 final : public YHostWindow {
public:
    YHostWindowX11(const std::string& title, YSize size, bool framed) : display_(XOpenDisplay(nullptr)) {
        if (!display_)
            throw std::runtime_error("there is no display for the editor");
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, size.width, size.height, 0, 0, 0);
        // Override-redirect keeps the window manager from framing or placing the window. It has to
        // be set before mapping, when the manager looks at it.
        XSetWindowAttributes attributes{.override_redirect = !framed};
        XChangeWindowAttributes(display_, window_, CWOverrideRedirect, &attributes);
        // Opting in makes the window manager send a ClientMessage on close instead of cutting the
        // connection.
        Atom close = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(display_, window_, &close, 1);
        XStoreName(display_, window_, title.c_str());
        // Must come before mapping, or MapNotify would not be delivered and the loop below would
        // wait forever.
        XSelectInput(display_, window_, StructureNotifyMask);
        XMapRaised(display_, window_);
        for (XEvent event{}; event.type != MapNotify;)
            XWindowEvent(display_, window_, StructureNotifyMask, &event);
    }

    // Closing the connection also destroys the window made on it.
    ~YHostWindowX11() override { XCloseDisplay(display_); }

    // The pointer's value is the window id itself, so it must not be dereferenced.
    void* GetHandle() const override { return reinterpret_cast<void*>(window_); }

    YRect GetRect() const override {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window_, &attributes);
        YPoint corner;
        Window child;
        // The attributes give a position relative to the parent, which may be the manager's frame,
        // so the corner is translated to the root.
        XTranslateCoordinates(display_, window_, attributes.root, 0, 0, &corner.x, &corner.y, &child);
        return YRect::FromSize(corner, {attributes.width, attributes.height});
    }

    void SetSize(YSize size) override {
        XResizeWindow(display_, window_, size.width, size.height);
        // Waits until the server has handled the request; False keeps queued events for
        // ProcessMessages.
        XSync(display_, False);
    }

    YBitmap Screenshot() const override {
        const YRect rect = GetRect();
        const Screen* screen = DefaultScreenOfDisplay(display_);
        // XGetImage fails for an area reaching off the screen, so only the visible part is read
        // and the rest stays black.
        const YRect seen = YRect::Intersect(rect, YRect::FromSize({screen->width, screen->height}));
        YBitmap pixels(rect.Size(), YColors::Black);
        if (seen.IsEmpty())
            return pixels;
        XImage* image =
            XGetImage(display_, screen->root, seen.left, seen.top, seen.Width(), seen.Height(), AllPlanes, ZPixmap);
        if (!image)
            throw std::runtime_error("the screen cannot be read");
        // Shifts the visible part to its place in the window: with the left edge at -20 and a
        // width of 100, 80 columns are copied, starting at column 20.
        for (int y = 0; y < seen.Height(); ++y)
            for (int x = 0; x < seen.Width(); ++x)
                pixels.EditRow(seen.top - rect.top + y)[seen.left - rect.left + x] =
                    YColor(uint32_t(XGetPixel(image, x, y))).WithAlpha(255);
        XDestroyImage(image);
        return pixels;
    }

    void ProcessMessages() override {
        bool configured = false;
        // XNextEvent would block on an empty queue, hence the XPending test.
        for (XEvent event; XPending(display_) > 0;) {
            XNextEvent(display_, &event);
            closeRequested |= event.type == ClientMessage;
            configured |= event.type == ConfigureNotify;
        }
        // Moves raise ConfigureNotify too, so onResize can arrive with an unchanged size.
        if (configured && onResize)
            onResize(GetRect().Size());
    }

private:
    Display* display_;
    Window window_;
};

} // namespace

std::unique_ptr<YHostWindow> YHostWindow::Create(const std::string& title, YSize size, bool framed) {
    return std::make_unique<YHostWindowX11>(title, size, framed);
}
