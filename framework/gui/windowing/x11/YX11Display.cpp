/*
 * Keeps a private connection to the X server and wraps what the windowing code asks of it: atoms,
 * window queries, monitor geometry, properties, messages and waiting. The constructor also picks
 * the visual and colormap that YX11Window creates its windows with. Errors reach no handler, so
 * Exists and Read report a vanished window through their return value. Atoms are cached by name,
 * which is why the methods that look one up are not const.
 */
#include "base/YException.h"
#include "base/text/YTranslation.h"

#include <algorithm>
#include <poll.h>

#include "gui/windowing/x11/YX11Display.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xinerama.h>

// Xlib declares this only in its header for extensions, along with macros named min and max.
using YWireToError = Bool (*)(Display*, XErrorEvent*, void*);
extern "C" YWireToError XESetWireToError(Display*, int, YWireToError);

namespace {

// 0 inside the rectangle, else the squared distance to its nearest edge or corner: for x from 0 to
// 1920 and y from 0 to 1080, the point (1950, 1120) gives 30 * 30 + 40 * 40 = 2500. 64 bits keep
// the squares from overflowing.
int64_t SquaredDistance(const YRect& rect, YPoint point) {
    const int64_t dx = int64_t{point.x} - std::clamp(point.x, rect.left, rect.right);
    const int64_t dy = int64_t{point.y} - std::clamp(point.y, rect.top, rect.bottom);
    return dx * dx + dy * dy;
}

} // namespace

YX11Display::YX11Display() : display_(XOpenDisplay(nullptr)) {
    XVisualInfo info{};
    if (!display_ || !XMatchVisualInfo(display_, DefaultScreen(display_), Depth, TrueColor, &info)) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        if (display_)
            XCloseDisplay(display_);
        throw YException(TranslateString("Could not open a display with 24-bit colour."));
    }
    // Xlib calls this converter before the error handler, and False ends the matter there. Code 0
    // means success, so the loop starts at 1.
    for (int code = 1; code < 256; ++code)
        XESetWireToError(display_, code, [](Display*, XErrorEvent*, void*) -> Bool { return False; });
    visual_ = info.visual;
    colormap_ = XCreateColormap(display_, GetRoot(), visual_, AllocNone);
}

YX11Display::~YX11Display() {
    XCloseDisplay(display_);
}

Atom YX11Display::GetAtom(const std::string& name) {
    Atom& atom = atoms_[name];
    if (atom == None)
        atom = XInternAtom(display_, name.c_str(), False);
    return atom;
}

bool YX11Display::Exists(Window window) const {
    XWindowAttributes attributes;
    return window != None && XGetWindowAttributes(display_, window, &attributes);
}

Window YX11Display::GetTopLevel(Window window) {
    while (!Read(window, GetAtom("WM_STATE"))) {
        Window root, parent, *children = nullptr;
        unsigned count;
        if (!XQueryTree(display_, window, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            break;
        window = parent;
    }
    return window;
}

YPoint YX11Display::GetScreenPosition(Window window) const {
    YPoint position;
    Window child;
    XTranslateCoordinates(display_, window, GetRoot(), 0, 0, &position.x, &position.y, &child);
    return position;
}

YRect YX11Display::GetWorkArea(std::optional<YPoint> point) {
    std::vector<YRect> monitors; // The primary one comes first.
    int count = 0;
    if (XineramaScreenInfo* screens = XineramaQueryScreens(display_, &count)) {
        for (const XineramaScreenInfo& screen : std::span(screens, size_t(count)))
            if (screen.width > 0 && screen.height > 0)
                monitors.push_back(YRect::FromSize({screen.x_org, screen.y_org}, {screen.width, screen.height}));
        XFree(screens);
    }
    if (monitors.empty()) {
        const int screen = DefaultScreen(display_);
        monitors.push_back(YRect::FromSize({DisplayWidth(display_, screen), DisplayHeight(display_, screen)}));
    }
    // min_element returns the first of equals, so without a point, when each key is 0, it yields
    // the primary monitor.
    const YRect monitor = *std::ranges::min_element(
        monitors, {}, [&](const YRect& rect) { return point ? SquaredDistance(rect, *point) : 0; });

    // The desktop publishes one work area for all monitors together.
    const auto work = Read(GetRoot(), GetAtom("_NET_WORKAREA"));
    if (!work || work->numbers.size() < 4)
        return monitor;
    const std::vector<long>& n = work->numbers;
    // A 1920x1080 monitor at the origin and a work area of 3840x1040 at (0, 40) leave x from 0 to
    // 1920 and y from 40 to 1080. If the two do not overlap, the whole monitor serves instead.
    const YRect free = YRect::Intersect(monitor, YRect::FromSize({int(n[0]), int(n[1])}, {int(n[2]), int(n[3])}));
    return free.IsEmpty() ? monitor : free;
}

std::optional<YX11Display::Property> YX11Display::Read(Window window, Atom property, bool remove,
                                                       long maximalBytes) const {
    Property result;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, hence the division by 4. The server honours the removal only
    // when the property was read to its end, so one that is too long stays.
    if (XGetWindowProperty(display_, window, property, 0, maximalBytes / 4, remove, AnyPropertyType, &result.type,
                           &format, &count, &left, &data) != Success)
        return {};
    // Xlib delivers 32-bit items as an array of long, even where long has 64 bits.
    if (format == 8)
        result.bytes.assign(data, data + count);
    else if (format == 32)
        result.numbers.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    if (data)
        XFree(data);
    if (result.type == None || left > 0)
        return {};
    return result;
}

void YX11Display::Write(Window window, Atom property, Atom type, std::span<const uint8_t> bytes) const {
    // In pieces that fit the smallest request limit that a server may have.
    constexpr size_t kPiece = 16000;
    // 40000 bytes go as 16000, 16000 and 8000: the first piece replaces the old value, the others
    // append. The body runs at least once, so empty input still clears the property.
    int mode = PropModeReplace;
    do {
        const size_t count = std::min(bytes.size(), kPiece);
        XChangeProperty(display_, window, property, type, 8, mode, bytes.data(), int(count));
        bytes = bytes.subspan(count);
        mode = PropModeAppend;
    } while (!bytes.empty());
}

void YX11Display::Write(Window window, const char* property, Atom type, const std::vector<long>& numbers) {
    XChangeProperty(display_, window, GetAtom(property), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(numbers.data()), int(numbers.size()));
}

void YX11Display::SendMessage(Window to, Window about, const char* type, const std::vector<long>& data, long mask) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = about;
    event.xclient.message_type = GetAtom(type);
    event.xclient.format = 32;
    // The event has room for five longs, so data must not hold more; those it leaves out stay 0.
    std::ranges::copy(data, event.xclient.data.l);
    XSendEvent(display_, to, False, mask, &event);
}

void YX11Display::Wait(int milliseconds) const {
    // poll sees only the socket. Events that Xlib has already queued do not end the wait, so the
    // caller must drain them first.
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, milliseconds);
}
