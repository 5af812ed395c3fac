/*
 * Drives one system window, which is either a topmost popup or a child of a host's window. A host
 * can destroy the window along with its own, so the title and rectangle are kept here and Create
 * can make it anew; showing it or setting its parent does so when there is none. YRect includes
 * its right and bottom edges and Win32 excludes them, so one is added on the way to the system.
 */
#include "base/YException.h"
#include "base/text/YTranslation.h"

#include "gui/windowing/win32/YGDIObject.h"
#include "gui/windowing/win32/YWin32Window.h"

namespace {

constexpr DWORD kCommonStyle = WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;

} // namespace

YWin32Window::YWin32Window(YWin32WindowClass& windowClass, Listener& listener, const YString& title, bool inTaskBar,
                           const YRect& rect)
    : class_(windowClass), listener_(listener), title_(title), inTaskBar_(inTaskBar), rect_(rect) {
    Create();
}

YWin32Window::~YWin32Window() {
    YWin32WindowClass::Destroy(window_);
}

void YWin32Window::Create() {
    // Does nothing while a window exists. A new one starts as a popup, and SetParent makes it a
    // child if need be.
    if (!window_)
        window_ = class_.Create(*this, WS_POPUP | kCommonStyle, WS_EX_TOPMOST | (inTaskBar_ ? 0 : WS_EX_TOOLWINDOW),
                                title_, rect_);
}

uint8_t YWin32Window::GetCurrentButtons() {
    // The keys name physical buttons, whereas messages follow a left-handed user's setting.
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON);
    const std::pair<int, uint8_t> bits[] = {{swapped ? VK_RBUTTON : VK_LBUTTON, YButtons::Left},
                                            {swapped ? VK_LBUTTON : VK_RBUTTON, YButtons::Right},
                                            {VK_MBUTTON, YButtons::Middle},
                                            {VK_CONTROL, YButtons::Ctrl},
                                            {VK_MENU, YButtons::Alt},
                                            {VK_SHIFT, YButtons::Shift}};
    uint8_t buttons = 0;
    // The highest bit says that the key is down now, which makes the value negative.
    for (const auto& [key, bit] : bits)
        if (GetAsyncKeyState(key) < 0)
            buttons |= bit;
    return buttons;
}

YRect YWin32Window::GetWorkArea(std::optional<YPoint> point) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // Without a point, or when the monitor cannot be asked, the primary monitor's work area fills
    // the same field.
    if (!point || !GetMonitorInfoW(MonitorFromPoint({point->x, point->y}, MONITOR_DEFAULTTONEAREST), &monitor))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    return FromWin32(monitor.rcWork);
}

void YWin32Window::SetTitle(const YString& title) {
    title_ = title;
    SetWindowTextW(window_, ToWin32(title));
}

void YWin32Window::SetParent(YNativeHandle handle) {
    const auto parent = static_cast<HWND>(handle);
    // Checked before anything changes, so after the exception the window is as it was.
    if (parent && !IsWindow(parent))
        throw YException(TranslateString("The parent window does not exist."));
    Create();
    if (parent == parent_)
        return;
    parent_ = parent;
    // Setting the style replaces all of it, so the visible bit has to be carried over.
    const LONG_PTR style = kCommonStyle | (GetWindowLongPtrW(window_, GWL_STYLE) & WS_VISIBLE);
    // A window must be a child before it gets a parent, and lose that before it becomes a popup.
    if (parent)
        SetWindowLongPtrW(window_, GWL_STYLE, style | WS_CHILD);
    ::SetParent(window_, parent);
    // Moves the new child to the corner of the host's client area and keeps its size.
    if (parent)
        SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | kKeepOrder);
    else
        SetWindowLongPtrW(window_, GWL_STYLE, style | WS_POPUP);
}

void YWin32Window::SetOwner(YNativeWindow* owner) {
    // Being topmost keeps us above the host; as our owner, its window would also take us along when it is destroyed.
    const auto* window = static_cast<const YWin32Window*>(owner);
    // A child has no owner, and for it the same index would stand for its parent. An owner that is
    // itself embedded counts as none.
    if (!parent_)
        SetWindowLongPtrW(window_, GWLP_HWNDPARENT,
                          reinterpret_cast<LONG_PTR>(window && !window->parent_ ? window->window_ : nullptr));
}

YRect YWin32Window::GetRect() const {
    RECT rect;
    // The system may have moved or sized the window, so it is asked first; the stored rectangle
    // serves when there is no window.
    return GetWindowRect(window_, &rect) ? FromWin32(rect) : rect_;
}

void YWin32Window::SetPosition(YPoint position) {
    // Stored as well, since a window that is made again starts from this rectangle.
    rect_ = YRect::FromSize(position, rect_.Size());
    SetWindowPos(window_, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | kKeepOrder);
}

void YWin32Window::SetSize(YSize size) {
    rect_ = YRect::FromSize(rect_.TopLeft(), size);
    SetWindowPos(window_, nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | kKeepOrder);
}

void YWin32Window::SetShape(std::span<const YRect> rectangles) {
    // With no rectangles the region stays null, which takes any earlier shape off the window.
    // Otherwise it starts empty and the parts are added to it.
    YGDIObject<HRGN> shape(rectangles.empty() ? nullptr : CreateRectRgn(0, 0, 0, 0));
    for (const YRect& rect : rectangles) {
        // A rectangle from 0 to 9 becomes a region from 0 to 10, which covers the same ten pixels.
        const YGDIObject<HRGN> part(CreateRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1));
        if (!shape || !part || CombineRgn(shape.get(), shape.get(), part.get(), RGN_OR) == ERROR)
            throw YException(TranslateString("Could not create rectangular region."));
    }
    // The window owns it from now on.
    if (SetWindowRgn(window_, shape.get(), FALSE))
        static_cast<void>(shape.release());
}

void YWin32Window::SetVisible(bool visible) {
    if (visible)
        Create();
    if (window_)
        ShowWindow(window_, visible ? SW_SHOWNORMAL : SW_HIDE);
}

void YWin32Window::Minimize() {
    ShowWindow(window_, SW_MINIMIZE);
}

bool YWin32Window::IsMinimized() const {
    return IsIconic(window_);
}

void YWin32Window::Activate() {
    // Copies, as the messages that the first call sends may destroy us.
    const HWND window = window_;
    // Only a top-level window can come to the foreground, so an embedded one brings its host's
    // outermost window forward and then takes the focus itself.
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
    SetFocus(window);
}

void YWin32Window::SetMouseCapture(bool capture) {
    // Releasing is limited to our own capture; one that another window has taken since stays
    // untouched.
    if (capture)
        SetCapture(window_);
    else if (GetCapture() == window_)
        ReleaseCapture();
}

void YWin32Window::SetCursor(const std::shared_ptr<const YCursor::Picture>& picture) {
    ::SetCursor(class_.GetCursor(picture));
    cursor_ = picture;
}

void YWin32Window::Invalidate(const YRect& area) {
    const RECT rect{area.left, area.top, area.right + 1, area.bottom + 1};
    // Without a window, the call would repaint the whole desktop.
    if (window_)
        InvalidateRect(window_, &rect, FALSE);
}

void YWin32Window::Update() {
    // Paints what is invalid now, without waiting for the message loop to get round to it.
    UpdateWindow(window_);
}

void YWin32Window::Present(const YBitmap& pixels, const YRect& area) {
    // The area's rows are handed over as a bitmap of their own, stored from the top.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = pixels.GetWidth();
    // Negative for rows from the top down. For rows 20 to 29 it is -10, and the data starts at row
    // 20, so the source's vertical offset below is 0. The width stays that of the whole bitmap, as
    // it sets the distance between rows, and area.left skips the columns before the area.
    format.bmiHeader.biHeight = -area.Height();
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(paintContext_, area.left, area.top, area.Width(), area.Height(), area.left, 0, 0, area.Height(),
                      pixels.GetRow(area.top), &format, DIB_RGB_COLORS);
}
