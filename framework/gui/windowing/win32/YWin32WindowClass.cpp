#include "base/YException.h"
#include "base/text/YTranslation.h"

#include "gui/windowing/win32/YWin32WindowClass.h"

namespace {
constexpr UINT_PTR kTickTimer = 1;
}

YWin32WindowClass::YWin32WindowClass(YWindowSystem::Listener& dispatcher)
    : dispatcher_(dispatcher),
      name_("YWindow" + YString::FromUnsigned(reinterpret_cast<uintptr_t>(this), 16, 8, u'0')) {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC;
    description.lpfnWndProc = WindowProc;
    description.hInstance = instance_;
    description.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(1));
    description.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    description.lpszClassName = ToWin32(name_);
    atom_ = RegisterClassExW(&description);
    if (!atom_)
        throw YException(TranslateString("Could not create system window."));
}

YWin32WindowClass::~YWin32WindowClass() {
    Destroy(ticker_.window);
    UnregisterClassW(ToWin32(name_), instance_);
}

HWND YWin32WindowClass::Create(Handler& handler, DWORD style, DWORD extendedStyle, const YString& title,
                               const YRect& rect, HWND parent) {
    const HWND window = CreateWindowExW(extendedStyle, ToWin32(name_), ToWin32(title), style, rect.left, rect.top,
                                        rect.Width(), rect.Height(), parent, nullptr, instance_, nullptr);
    if (!window)
        throw YException(TranslateString("Could not create system window."));
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&handler));
    return window;
}

void YWin32WindowClass::Destroy(HWND window) {
    if (!window)
        return;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

YWin32WindowClass::Handler* YWin32WindowClass::Find(HWND window) const {
    DWORD process = 0;
    if (!window || !GetWindowThreadProcessId(window, &process) || process != GetCurrentProcessId() ||
        GetClassLongPtrW(window, GCW_ATOM) != atom_)
        return nullptr;
    return reinterpret_cast<Handler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void YWin32WindowClass::SetTicking(bool ticking) {
    if (!ticking) {
        if (ticker_.window)
            KillTimer(ticker_.window, kTickTimer);
        return;
    }
    if (!ticker_.window)
        ticker_.window = Create(ticker_, 0, 0, {}, {}, HWND_MESSAGE);
    SetTimer(ticker_.window, kTickTimer, YWindowSystem::TickMilliseconds, nullptr);
}

std::optional<LRESULT> YWin32WindowClass::Ticker::HandleMessage(UINT message, WPARAM, LPARAM) {
    if (message != WM_TIMER)
        return {};
    dispatcher.Dispatch([&listener = dispatcher] { listener.OnTick(); });
    return 0;
}

LRESULT CALLBACK YWin32WindowClass::WindowProc(HWND window, UINT message, WPARAM first, LPARAM second) {
    auto* handler = reinterpret_cast<Handler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const std::optional<LRESULT> result = GuardEntry(
        "YWindowProc", [&] { return handler ? handler->HandleMessage(message, first, second) : std::nullopt; });
    return result ? *result : DefWindowProcW(window, message, first, second);
}
