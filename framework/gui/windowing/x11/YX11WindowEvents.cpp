/*
 * Turns the X events of one window into calls on its listener. HandleEvent sorts them by type;
 * pointer and key events become YSystemEvent values through MakeEvent, while focus and geometry
 * are read back from the server, as a notice may be out of date. File drags are answered by
 * messages to the source window. Handing input to the listener may destroy the window, so this
 * comes last, or a lookup follows before the object is used again.
 */
#include <charconv>
#include <cstdlib>
#include <ranges>
#include <utility>

#include "gui/windowing/x11/YX11Window.h"

namespace {

constexpr Time kDoubleClickMilliseconds = 500;
constexpr int kDoubleClickPixels = 4;

/// X numbers the buttons left, middle, right from 1.
constexpr struct {
    // The order of the rows matters: HandleButton takes the X button number less 1 as the index.
    YSystemEvent::Kind down, up, doubleClick;
    uint8_t bit;
} kButtons[] = {
    {YSystemEvent::LeftDown, YSystemEvent::LeftUp, YSystemEvent::LeftDoubleClick, YButtons::Left},
    {YSystemEvent::MiddleDown, YSystemEvent::MiddleUp, YSystemEvent::MiddleDoubleClick, YButtons::Middle},
    {YSystemEvent::RightDown, YSystemEvent::RightUp, YSystemEvent::RightDoubleClick, YButtons::Right},
};

uint8_t GetModifierBit(int key) {
    return key == YKey::Shift  ? YButtons::Shift
           : key == YKey::Ctrl ? YButtons::Ctrl
           : key == YKey::Alt  ? YButtons::Alt
                               : 0;
}

YString DecodePercents(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = 0;
        // "a%20b" becomes "a b". Both digits must be consumed, so "%4g" stays as it is, as does a
        // percent sign with fewer than two characters after it. "%00" is left alone too, which
        // keeps null characters out of paths.
        const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                             std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2 && byte;
        decoded += escaped ? char(byte) : text[i];
        i += escaped ? 2 : 0;
    }
    return decoded;
}

/// The paths of the lines "file://host/path" of a URI list.
std::vector<YString> ParseFileList(std::string_view list) {
    constexpr std::string_view kScheme = "file://";
    std::vector<YString> paths;
    while (!list.empty()) {
        const std::string_view line = list.substr(0, list.find_first_of("\r\n"));
        // Removes one line end character. The second of a CR LF pair then yields an empty line,
        // which fails the scheme test, as a comment line does.
        list.remove_prefix(std::min(line.size() + 1, list.size()));
        const size_t path = line.find('/', kScheme.size());
        if (line.starts_with(kScheme) && path != line.npos)
            paths.push_back(DecodePercents(line.substr(path)));
    }
    return paths;
}

} // namespace

template <class PointerEvent>
YSystemEvent YX11Window::MakeEvent(YSystemEvent::Kind kind, const PointerEvent& source) const {
    // A window that is being dragged is not yet where we have put it, and the server's own coordinates would shake it.
    const YPoint point = embedded_ ? YPoint{source.x, source.y} : YPoint{source.x_root, source.y_root} - position_;
    return {.kind = kind, .x = point.x, .y = point.y, .buttons = YX11Keyboard::GetButtons(source.state)};
}

/// A menu's grab brings it what happens over other applications.
bool YX11Window::IsOutsideMenu(const YSystemEvent& event) const {
    // With the mouse captured, a point outside still counts, as a drag may leave the menu.
    return popup_ && connection_.captured != this && !YRect::FromSize(size_).Contains(YPoint{event.x, event.y});
}

void YX11Window::HandleEvent(XEvent& event) {
    switch (event.type) {
    case Expose:
        // Only now is it sure to be on the screen: the desktop may map its frame after the window itself.
        mapped_ = shown_;
        // Being exposed also shows that the window is no longer minimized.
        minimized_ = false;
        if (focusWhenMapped_)
            TakeFocus();
        return invalid_.Add(
            YRect::FromSize({event.xexpose.x, event.xexpose.y}, {event.xexpose.width, event.xexpose.height}));
    case ButtonPress:
    case ButtonRelease: return HandleButton(event.xbutton);
    case MotionNotify: return HandleMotion(event.xmotion);
    case LeaveNotify:
        // The start of a grab sends this event although the pointer has not moved away.
        if (event.xcrossing.mode != NotifyGrab && connection_.captured != this)
            listener_.OnNativeInput({.kind = YSystemEvent::MouseLeave});
        return;
    case KeyPress:
    case KeyRelease: return HandleKey(event.xkey);
    case FocusIn:
    case FocusOut: return HandleFocusChange();
    case ConfigureNotify: return HandleConfigure();
    case ClientMessage: return HandleMessage(event.xclient);
    case DestroyNotify:
        // Typically the host has destroyed the parent. id_ keeps the dead id, so that Exists fails
        // and the next SetVisible or SetParent calls Create.
        shown_ = mapped_ = embedded_ = false;
        Release();
        return listener_.OnNativeDestroyed();
    }
}

void YX11Window::HandleButton(const XButtonEvent& source) {
    const bool down = source.type == ButtonPress;
    YSystemEvent event = MakeEvent(YSystemEvent::MouseWheel, source);
    // X reports a wheel step as a press and a release of button 4 or 5; counting the press alone
    // avoids doubling it.
    if (source.button == Button4 || source.button == Button5) {
        event.wheel = source.button == Button4 ? YSystemEvent::WheelStep : -YSystemEvent::WheelStep;
        if (down)
            listener_.OnNativeInput(event);
        return;
    }
    if (source.button < Button1 || source.button > Button3)
        return;
    if (IsOutsideMenu(event)) {
        // A press outside dismisses the focus, and neither it nor its release reaches the
        // listener.
        if (down)
            connection_.SetFocused(nullptr);
        return;
    }

    const auto& button = kButtons[source.button - Button1];
    // The X state predates the event: at a left press it still lacks the left button, at the
    // release it still has it.
    event.buttons = down ? event.buttons | button.bit : event.buttons & ~button.bit;
    event.kind = down ? button.down : button.up;
    if (down) {
        // Root coordinates, so that a window moving under the pointer does not hide or fake a move
        // between the clicks.
        const Click click{source.button, source.time, {source.x_root, source.y_root}};
        const YPoint moved = click.position - lastClick_.position;
        const bool twice = click.button == lastClick_.button &&
                           click.time - lastClick_.time <= kDoubleClickMilliseconds &&
                           std::abs(moved.x) <= kDoubleClickPixels && std::abs(moved.y) <= kDoubleClickPixels;
        // Three quick presses at 1000, 1200 and 1400 ms give down, double-click, down: the second
        // blanks the record, so the third finds nothing to pair with.
        lastClick_ = twice ? Click() : click;
        if (twice)
            event.kind = button.doubleClick;
    }
    listener_.OnNativeInput(event);
}

void YX11Window::HandleMotion(XMotionEvent source) {
    // Of the moves that have piled up, only the last matters.
    for (XEvent next; XEventsQueued(display_, QueuedAlready) > 0; source = next.xmotion) {
        // Looks before taking, so that the first event of another kind or window stays queued and
        // keeps its place after this move. The loop tests the queue first, as a peek at an empty
        // one would block.
        XPeekEvent(display_, &next);
        if (next.type != MotionNotify || next.xmotion.window != id_)
            break;
        XNextEvent(display_, &next);
    }
    const YSystemEvent event = MakeEvent(YSystemEvent::MouseMove, source);
    if (!IsOutsideMenu(event))
        listener_.OnNativeInput(event);
}

void YX11Window::HandleKey(XKeyEvent& source) {
    const bool down = source.type == KeyPress;
    YSystemEvent event = MakeEvent(down ? YSystemEvent::KeyDown : YSystemEvent::KeyUp, source);
    const int key = YX11Keyboard::GetKey(source);
    // Fetched before the listener runs: if it destroys the window, Forget clears the composed
    // letter.
    const YString text = down ? connection_.keyboard.GetText(source) : YString();
    event.buttons = down ? event.buttons | GetModifierBit(key) : event.buttons & ~GetModifierBit(key);

    // The connection outlives this object, so the lookup below works even after the key stroke has
    // destroyed the window.
    YX11Connection& connection = connection_;
    if (key) {
        YSystemEvent stroke = event;
        stroke.key = key;
        listener_.OnNativeInput(stroke);
    }
    event.kind = YSystemEvent::Character;
    // A character beyond 16 bits arrives as two events, one for each half of its surrogate pair.
    for (const char16_t unit : text) {
        event.character = unit;
        if (connection.Find(source.window))
            listener_.OnNativeInput(event);
    }
}

void YX11Window::HandleFocusChange() {
    // The notice may be stale, or stem from a grab: only the server knows where the focus is now.
    if (connection_.focused && connection_.focused->focusWhenMapped_)
        return;
    Window holder = None;
    int revert = 0;
    XGetInputFocus(display_, &holder, &revert);
    // A holder that is not one of our windows leaves us without focus, and a hidden one counts as
    // none.
    YX11Window* window = connection_.Find(holder);
    connection_.SetFocused(window && window->shown_ ? window : nullptr);
}

void YX11Window::HandleConfigure() {
    // Nobody else moves a menu; and during a drag the server lags behind us.
    XWindowAttributes attributes;
    if (popup_ || connection_.captured == this || !XGetWindowAttributes(display_, id_, &attributes))
        return;
    // Until a top-level window is viewable, its place is not final, and would overwrite the one
    // asked for.
    if (!embedded_ && attributes.map_state != IsViewable)
        return;
    // Asked in screen terms, as a window manager may have put the window inside a frame.
    if (!embedded_)
        position_ = display_.GetScreenPosition(id_);
    const YSize size{attributes.width, attributes.height};
    // SetSize has stored its size already, so the listener hears only of changes from elsewhere.
    if (std::exchange(size_, size) != size)
        listener_.OnNativeResize(size);
}

void YX11Window::HandleMessage(const XClientMessageEvent& message) {
    const long* data = message.data.l;
    const auto is = [&](const char* type) { return message.message_type == display_.GetAtom(type); };
    if (is("WM_PROTOCOLS") && Atom(data[0]) == display_.GetAtom("WM_DELETE_WINDOW")) {
        // The window stays open; closing it is up to the listener.
        listener_.OnNativeClose();
    } else if (is("XdndPosition")) {
        // The source expects an answer to its position messages, a refusal included. The two zeros
        // are an empty rectangle, which asks it to go on reporting moves.
        const bool accept = listener_.GetTraits().acceptFiles;
        display_.SendMessage(data[0], data[0], "XdndStatus",
                             {long(id_), accept, 0, 0, accept ? long(display_.GetAtom("XdndActionCopy")) : 0});
    } else if (is("XdndDrop")) {
        HandleDrop(Window(data[0]), Time(data[2]));
    }
}

void YX11Window::HandleDrop(Window source, Time time) {
    std::vector<YString> paths;
    // Without consent the data is not requested, and the source is told below that nothing was
    // taken.
    if (listener_.GetTraits().acceptFiles)
        if (const auto list = connection_.clipboard.Request(display_.GetAtom("XdndSelection"),
                                                            display_.GetAtom("text/uri-list"), time))
            paths = ParseFileList({reinterpret_cast<const char*>(list->data()), list->size()});
    // Answered first, as taking the files may open a dialog.
    display_.SendMessage(source, source, "XdndFinished",
                         {long(id_), !paths.empty(), paths.empty() ? 0 : long(display_.GetAtom("XdndActionCopy"))});
    // Sent at once, so that the source does not wait while the listener is busy.
    XFlush(display_);
    listener_.OnNativeDrop(paths);
}
