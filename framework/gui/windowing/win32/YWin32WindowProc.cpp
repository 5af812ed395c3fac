#include "base/files/YFile.h"

#include <algorithm>
#include <utility>

#include "gui/windowing/win32/YWin32Window.h"

#include <shellapi.h>

namespace {

/// In the order of the messages from WM_MOUSEMOVE to WM_MOUSEWHEEL.
constexpr YSystemEvent::Kind kMouseKinds[] = {
    YSystemEvent::MouseMove,         YSystemEvent::LeftDown,   YSystemEvent::LeftUp,
    YSystemEvent::LeftDoubleClick,   YSystemEvent::RightDown,  YSystemEvent::RightUp,
    YSystemEvent::RightDoubleClick,  YSystemEvent::MiddleDown, YSystemEvent::MiddleUp,
    YSystemEvent::MiddleDoubleClick, YSystemEvent::MouseWheel};

/// The buttons and modifiers as they were when the message at hand was posted.
uint8_t GetMessageButtons(WPARAM mouseKeys) {
    constexpr std::pair<WPARAM, uint8_t> kBits[] = {{MK_LBUTTON, YButtons::Left},
                                                    {MK_MBUTTON, YButtons::Middle},
                                                    {MK_RBUTTON, YButtons::Right},
                                                    {MK_CONTROL, YButtons::Ctrl},
                                                    {MK_SHIFT, YButtons::Shift}};
    uint8_t buttons = GetKeyState(VK_MENU) < 0 ? YButtons::Alt : 0;
    for (const auto& [mask, bit] : kBits)
        if (mouseKeys & mask)
            buttons |= bit;
    return buttons;
}

WPARAM GetMouseKeys() {
    constexpr std::pair<int, WPARAM> kKeys[] = {{VK_LBUTTON, MK_LBUTTON},
                                                {VK_MBUTTON, MK_MBUTTON},
                                                {VK_RBUTTON, MK_RBUTTON},
                                                {VK_CONTROL, MK_CONTROL},
                                                {VK_SHIFT, MK_SHIFT}};
    WPARAM mouseKeys = 0;
    for (const auto& [key, mask] : kKeys)
        if (GetKeyState(key) < 0)
            mouseKeys |= mask;
    return mouseKeys;
}

/// The system's drag may make a window one pixel larger than its limits. In 64 bits: no limit is INT_MAX.
LONG LimitExtent(LONG extent, int minimum, int maximum) {
    return LONG(std::max(std::min<int64_t>(extent, maximum + int64_t{1}), minimum + int64_t{1}));
}

std::optional<LRESULT> ResultOf(bool handled) {
    return handled ? std::optional<LRESULT>(1) : std::nullopt;
}

} // namespace

std::optional<LRESULT> YWin32Window::HandleMessage(UINT message, WPARAM first, LPARAM second) {
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_HELP: return 0;
    case WM_SETCURSOR:
        // Left to the system, the host's window would set its own cursor before every move.
        ::SetCursor(cursor_ ? class_.GetCursor(cursor_) : LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    }
    std::optional<LRESULT> result = 0;
    class_.Dispatch([&] { result = Translate(message, first, second); });
    return result;
}

std::optional<LRESULT> YWin32Window::Translate(UINT message, WPARAM first, LPARAM second) {
    if (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL)
        return HandleMouse(message, first, second);

    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return ResultOf(HandleKey(YSystemEvent::KeyDown, first));
    case WM_KEYUP:
    case WM_SYSKEYUP: return ResultOf(HandleKey(YSystemEvent::KeyUp, first));
    case WM_CHAR: return ResultOf(HandleKey(YSystemEvent::Character, first));
    case WM_PAINT: Paint(); return 0;
    case WM_SIZE: HandleSize(first, {LOWORD(second), HIWORD(second)}); return 0;
    case WM_SIZING: LimitSizing(*reinterpret_cast<RECT*>(second)); return 0;
    case WM_SETFOCUS: listener_.OnNativeFocus(true, nullptr); return 0;
    case WM_KILLFOCUS: {
        auto* other = static_cast<YWin32Window*>(class_.Find(reinterpret_cast<HWND>(first)));
        listener_.OnNativeFocus(false, other ? &other->listener_ : nullptr);
        return 0;
    }
    case WM_MOUSELEAVE:
        tracksLeave_ = false;
        listener_.OnNativeInput({.kind = YSystemEvent::MouseLeave});
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(second) != window_)
            listener_.OnNativeCaptureLost();
        return 0;
    case WM_DROPFILES: HandleDrop(first); return 0;
    case WM_CLOSE: listener_.OnNativeClose(); return 0;
    case WM_DESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = parent_ = nullptr;
        tracksLeave_ = false;
        listener_.OnNativeDestroyed();
        return 0;
    default: return {};
    }
}

YPoint YWin32Window::GetMousePosition() const {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(window_, &point);
    return {point.x, point.y};
}

bool YWin32Window::HandleMouse(UINT message, WPARAM first, LPARAM second) {
    if (!std::exchange(tracksLeave_, true)) {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window_, 0};
        TrackMouseEvent(&request);
    }
    YSystemEvent event{.kind = kMouseKinds[message - WM_MOUSEMOVE], .buttons = GetMessageButtons(first)};
    POINT point{int16_t(LOWORD(second)), int16_t(HIWORD(second))};
    if (message == WM_MOUSEWHEEL) {
        event.wheel = GET_WHEEL_DELTA_WPARAM(first);
        ScreenToClient(window_, &point);
    }
    event.x = point.x;
    event.y = point.y;
    return listener_.OnNativeInput(event);
}

bool YWin32Window::HandleKey(YSystemEvent::Kind kind, WPARAM code) {
    const YPoint point = GetMousePosition();
    YSystemEvent event{.kind = kind, .x = point.x, .y = point.y, .buttons = GetMessageButtons(GetMouseKeys())};
    if (kind == YSystemEvent::Character)
        event.character = char16_t(code);
    else
        event.key = int(code);
    return listener_.OnNativeInput(event);
}

void YWin32Window::HandleSize(WPARAM kind, YSize size) {
    if (kind == SIZE_RESTORED) {
        rect_ = YRect::FromSize(rect_.TopLeft(), size);
        listener_.OnNativeResize(size);
    } else if (kind == SIZE_MAXIMIZED) {
        // Maximised by the system, a frameless window would cover the task bar, and could not be restored by us.
        ShowWindow(window_, SW_SHOWNORMAL);
        listener_.OnNativeMaximize();
    }
}

void YWin32Window::LimitSizing(RECT& rect) const {
    const YWindowTraits traits = listener_.GetTraits();
    rect.right = rect.left + LimitExtent(rect.right - rect.left, traits.minimumSize.width, traits.maximumSize.width);
    rect.bottom = rect.top + LimitExtent(rect.bottom - rect.top, traits.minimumSize.height, traits.maximumSize.height);
}

void YWin32Window::Paint() {
    struct Painting {
        explicit Painting(HWND painted) : window(painted) { BeginPaint(window, &state); }
        ~Painting() { EndPaint(window, &state); }

        HWND window;
        PAINTSTRUCT state{};
    };

    DragAcceptFiles(window_, listener_.GetTraits().acceptFiles);
    const Painting painting(window_);
    const YRect area = FromWin32(painting.state.rcPaint);
    paintContext_ = painting.state.hdc;
    if (!area.IsEmpty())
        listener_.OnNativePaint(area);
}

void YWin32Window::HandleDrop(WPARAM handle) {
    const auto drop = reinterpret_cast<HDROP>(handle);
    std::vector<YString> paths;
    const UINT count = DragQueryFileW(drop, UINT(-1), nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        std::u16string path(DragQueryFileW(drop, index, nullptr, 0), u'\0');
        if (!DragQueryFileW(drop, index, reinterpret_cast<wchar_t*>(path.data()), UINT(path.size() + 1)))
            break;
        paths.push_back(YFile::GetFullPath(path));
    }
    DragFinish(drop);
    listener_.OnNativeDrop(paths);
}
