/*
 * Carries out window requests as X calls and keeps the local state that later decisions rest on.
 * Create makes a bare window, and runs again from SetVisible or SetParent when the server no
 * longer has the old one. DescribeToDesktop writes the properties for the desktop before the
 * window is mapped, while NeedsPaint stays false until an Expose event sets mapped_. Focus and
 * mouse capture are roles in the shared connection, which Release gives up.
 */
#include "base/YException.h"
#include "base/text/YTranslation.h"

#include <algorithm>
#include <utility>

#include "gui/windowing/x11/YX11Window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

YX11Window::YX11Window(YX11Connection& connection, Listener& listener, const YString& title, bool inTaskBar,
                       const YRect& rect)
    : connection_(connection), display_(connection.display), listener_(listener), title_(title), inTaskBar_(inTaskBar),
      position_(rect.TopLeft()), size_(rect.Size()) {
    Create();
    // A graphics context fits any window of the same root and depth, so this one outlives a new
    // window made by Create.
    context_ = XCreateGC(display_, id_, 0, nullptr);
    // Comes last: had Create thrown, no destructor would run to take the pointer out of the list
    // again.
    connection_.windows.push_back(this);
}

YX11Window::~YX11Window() {
    std::erase(connection_.windows, this);
    Release();
    connection_.keyboard.Forget(id_);
    XFreeGC(display_, context_);
    XDestroyWindow(display_, id_);
    // The host may destroy our parent next.
    XSync(display_, False);
}

void YX11Window::Create() {
    // Its own visual, colours and border let it live in a parent of any depth.
    XSetWindowAttributes attributes{};
    attributes.colormap = display_.GetColormap();
    // Keeps the picture at the top left when the size changes, where the default would discard it.
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask =
        PointerEvents | KeyPressMask | KeyReleaseMask | ExposureMask | StructureNotifyMask | FocusChangeMask;
    connection_.keyboard.Forget(id_);
    id_ = XCreateWindow(display_, display_.GetRoot(), position_.x, position_.y, size_.width, size_.height, 0,
                        YX11Display::Depth, InputOutput, display_.GetVisual(),
                        CWColormap | CWBorderPixel | CWBitGravity | CWEventMask, &attributes);
    // XCreateWindow returns an id even if the server refuses the request; this round trip tells
    // whether the window came to be.
    if (!display_.Exists(id_))
        throw YException(TranslateString("Could not create system window."));
    // The new window is an unmapped child of the root, whatever the old one was. Forgetting the
    // cursor keeps SetCursor from skipping a picture that this window has not received.
    embedded_ = popup_ = shown_ = mapped_ = false;
    cursor_.reset();
    SetTitle(title_);

    constexpr long kDragAndDropVersion = 5;
    display_.Write(id_, "XdndAware", XA_ATOM, {kDragAndDropVersion});
}

/// Gives up the keyboard and the mouse, without notice.
void YX11Window::Release() {
    // The listener hears nothing of this; SetVisible reports the lost focus itself.
    focusWhenMapped_ = false;
    if (connection_.focused != this && connection_.captured != this)
        return;
    for (YX11Window** role : {&connection_.focused, &connection_.captured})
        if (*role == this)
            *role = nullptr;
    connection_.UpdateGrab();
}

void YX11Window::SetTitle(const YString& title) {
    title_ = title;
    const std::string utf8 = title.ToUTF8();
    XStoreName(display_, id_, title.ToNarrow().c_str());
    // Write sends at least one piece, so an empty title replaces the old one too.
    display_.Write(id_, display_.GetAtom("_NET_WM_NAME"), display_.GetAtom("UTF8_STRING"),
                   {reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()});
}

void YX11Window::SetParent(YNativeHandle parent) {
    const auto parentId = reinterpret_cast<Window>(parent);
    if (parent && !display_.Exists(parentId))
        throw YException(TranslateString("The parent window does not exist."));
    if (!display_.Exists(id_))
        Create();
    // Already a top-level window, and to remain one.
    if (!parent && !embedded_)
        return;

    // The window is withdrawn, moved and shown anew. shown_ has to be false by then, since
    // SetVisible calls DescribeToDesktop only on that change, and a child needs other properties
    // than a dialog.
    const bool wasShown = shown_;
    if (wasShown)
        XWithdrawWindow(display_, id_, DefaultScreen(static_cast<Display*>(display_)));
    shown_ = false;
    embedded_ = parent != nullptr;
    const YPoint position = embedded_ ? YPoint() : position_;
    XReparentWindow(display_, id_, embedded_ ? parentId : display_.GetRoot(), position.x, position.y);
    if (wasShown)
        SetVisible(true);
    XSync(display_, False);
}

YRect YX11Window::GetRect() const {
    // The host can move an embedded window along with its parents, so its place is asked of the
    // server each time.
    return YRect::FromSize(embedded_ ? display_.GetScreenPosition(id_) : position_, size_);
}

void YX11Window::SetPosition(YPoint position) {
    position_ = position;
    XMoveWindow(display_, id_, position.x, position.y);
}

void YX11Window::SetSize(YSize size) {
    size_ = size;
    // Must precede the resize: the old limits might not admit the new size. A hidden window gets
    // its hints when it is shown.
    if (shown_)
        PublishSizeHints();
    XResizeWindow(display_, id_, size.width, size.height);
    XFlush(display_);
}

void YX11Window::SetShape(std::span<const YRect> rectangles) {
    // An empty list removes the shape and makes the window a full rectangle again; passed on as a
    // shape, it would leave nothing visible.
    if (rectangles.empty())
        return XShapeCombineMask(display_, id_, ShapeBounding, 0, 0, None, ShapeSet);
    std::vector<XRectangle> shape;
    for (const YRect& rect : rectangles)
        shape.push_back({short(rect.left), short(rect.top), uint16_t(rect.Width()), uint16_t(rect.Height())});
    XShapeCombineRectangles(display_, id_, ShapeBounding, 0, 0, shape.data(), int(shape.size()), ShapeSet, Unsorted);
}

void YX11Window::PublishSizeHints() {
    const YWindowTraits traits = listener_.GetTraits();
    XSizeHints hints{};
    hints.flags = USPosition | USSize | PMinSize | PMaxSize | PWinGravity;
    hints.x = position_.x;
    hints.y = position_.y;
    hints.width = size_.width;
    hints.height = size_.height;
    // The limits are bent to contain the present size, which must be at least 1: at width 800, a
    // minimum of 900 and a maximum of 600 both become 800.
    hints.min_width = std::clamp(traits.minimumSize.width, 1, size_.width);
    hints.min_height = std::clamp(traits.minimumSize.height, 1, size_.height);
    hints.max_width = std::clamp(traits.maximumSize.width, size_.width, int(INT16_MAX));
    hints.max_height = std::clamp(traits.maximumSize.height, size_.height, int(INT16_MAX));
    // The position means the window itself, not a frame around it.
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(display_, id_, &hints);
}

void YX11Window::DescribeToDesktop() {
    const auto atom = [this](const char* name) { return long(display_.GetAtom(name)); };
    popup_ = !embedded_ && listener_.GetTraits().popupMenu;
    XSetWindowAttributes attributes{};
    // Window managers look at this when the window is mapped, so it has to be set before.
    attributes.override_redirect = popup_;
    XChangeWindowAttributes(display_, id_, CWOverrideRedirect, &attributes);
    PublishSizeHints();
    if (embedded_) {
        constexpr long kVersion = 0, kMapped = 1;
        return display_.Write(id_, "_XEMBED_INFO", display_.GetAtom("_XEMBED_INFO"), {kVersion, kMapped});
    }

    constexpr long kDecorationsGiven = 2;
    display_.Write(id_, "_MOTIF_WM_HINTS", display_.GetAtom("_MOTIF_WM_HINTS"), {kDecorationsGiven, 0, 0, 0, 0});
    display_.Write(id_, "WM_PROTOCOLS", XA_ATOM, {atom("WM_DELETE_WINDOW")});
    display_.Write(id_, "_NET_WM_WINDOW_TYPE", XA_ATOM,
                   {atom(popup_   ? "_NET_WM_WINDOW_TYPE_POPUP_MENU"
                         : owner_ ? "_NET_WM_WINDOW_TYPE_DIALOG"
                                  : "_NET_WM_WINDOW_TYPE_NORMAL")});
    std::vector<long> state{atom("_NET_WM_STATE_ABOVE")};
    if (!inTaskBar_)
        state.push_back(atom("_NET_WM_STATE_SKIP_TASKBAR"));
    display_.Write(id_, "_NET_WM_STATE", XA_ATOM, state);
    // The owner may sit inside a host's window, which the desktop does not know by the owner's id;
    // hence the climb to the top level. Without an owner, a hint from an earlier one is deleted.
    if (owner_)
        XSetTransientForHint(display_, id_, display_.GetTopLevel(owner_->id_));
    else
        XDeleteProperty(display_, id_, XA_WM_TRANSIENT_FOR);
}

void YX11Window::SetVisible(bool visible) {
    minimized_ = false;
    if (visible) {
        if (!display_.Exists(id_))
            Create();
        if (!std::exchange(shown_, true))
            DescribeToDesktop();
        XMapRaised(display_, id_);
        XSync(display_, False);
        return;
    }
    if (!std::exchange(shown_, false))
        return;
    mapped_ = false;
    XWithdrawWindow(display_, id_, DefaultScreen(static_cast<Display*>(display_)));
    XFlush(display_);
    // Read before Release clears the role.
    const bool hadFocus = connection_.focused == this;
    Release();
    if (hadFocus)
        connection_.dispatcher.Dispatch([this] { listener_.OnNativeFocus(false, nullptr); });
}

void YX11Window::Minimize() {
    minimized_ = IsManaged() && XIconifyWindow(display_, id_, DefaultScreen(static_cast<Display*>(display_)));
}

void YX11Window::TakeFocus() {
    XWindowAttributes attributes{};
    // If the window is gone, the zeroed attributes read as unmapped. A managed window then waits
    // for Expose, where HandleEvent calls this again, since the server refuses the focus to a
    // window that is not viewable.
    XGetWindowAttributes(display_, id_, &attributes);
    // The desktop maps a window in its own time, and only a mapped one can have the focus.
    focusWhenMapped_ = attributes.map_state != IsViewable && IsManaged();
    if (focusWhenMapped_)
        return;
    if (!embedded_)
        XRaiseWindow(display_, id_);
    XSetInputFocus(display_, id_, embedded_ ? RevertToParent : RevertToPointerRoot, CurrentTime);
    XFlush(display_);
}

void YX11Window::Activate() {
    // Only the latest request may wait; an older one would steal the focus once its window
    // appears.
    for (YX11Window* window : connection_.windows)
        window->focusWhenMapped_ = false;
    TakeFocus();
    connection_.SetFocused(this);
}

void YX11Window::SetMouseCapture(bool capture) {
    connection_.captured = capture ? this : nullptr;
    connection_.UpdateGrab();
}

void YX11Window::SetCursor(const std::shared_ptr<const YCursor::Picture>& picture) {
    // cursor_ keeps the picture alive, so an equal pointer means the same picture and not a new
    // one at a reused address.
    if (std::exchange(cursor_, picture) == picture)
        return;
    XDefineCursor(display_, id_, connection_.cursors.Get(picture, static_cast<Display*>(display_)).GetHandle());
    XFlush(display_);
}

void YX11Window::Update() {
    // Painting may destroy this window. The copies outlive it, and the lookup before each area
    // keeps the listener from being used afterwards.
    YX11Connection& connection = connection_;
    const Window id = id_;
    for (const YRect& area : invalid_.Take())
        if (connection.Find(id))
            connection.dispatcher.Dispatch([&] { listener_.OnNativePaint(area); });
    XFlush(connection.display);
}

void YX11Window::Present(const YBitmap& pixels, const YRect& area) {
    // Describes the caller's pixels in place, so it must not be passed to XDestroyImage, which
    // would free them. XInitImage derives the row length: 100 pixels of 32 bits make 400 bytes.
    XImage image{};
    image.width = pixels.GetWidth();
    image.height = pixels.GetHeight();
    image.format = ZPixmap;
    image.data = const_cast<char*>(reinterpret_cast<const char*>(pixels.GetPixels().data()));
    image.byte_order = image.bitmap_bit_order = LSBFirst;
    image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
    image.depth = YX11Display::Depth;
    image.red_mask = 0xFF0000;
    image.green_mask = 0x00FF00;
    image.blue_mask = 0x0000FF;
    if (XInitImage(&image))
        XPutImage(display_, id_, context_, &image, area.left, area.top, area.left, area.top, area.Width(),
                  area.Height());
}
