/*
 * Walks from the editor's parent window outwards and gives each window the new size plus the
 * margin that it had around the editor. The margin grows with each level by the difference between
 * a window and its parent. The walk ends at a window without a parent, below an MDI client area,
 * at a margin equal to a fixed frame, or at one too wide to be the editor's own.
 */
#include "hosts/vst2/win32/HostWindows.h"

#include <algorithm>
#include <string_view>
#include <windows.h>

namespace {

/// A window that adds more than this around its child holds other things too, and is not ours to resize.
constexpr LONG kWidestMargin = 80;

SIZE GetWindowSize(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

bool IsMDIClient(HWND window) {
    wchar_t name[32] = {};
    // A longer class name is cut to 31 characters, which still cannot equal MDIClient.
    GetClassNameW(window, name, int(std::size(name)));
    return std::wstring_view(name) == L"MDIClient";
}

} // namespace

bool ResizeHostWindows(void* editorWindow, int width, int height) {
    if (!editorWindow)
        return false;
    const LONG frame = 2 * GetSystemMetrics(SM_CYFIXEDFRAME);
    SIZE margin{};
    const auto fit = [&](HWND window) {
        SetWindowPos(window, nullptr, 0, 0, width + margin.cx + 1, height + margin.cy + 1,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };

    HWND window = GetParent(static_cast<HWND>(editorWindow));
    while (window && margin.cx != frame) {
        const HWND parent = GetParent(window);
        if (!parent || IsMDIClient(parent))
            break;
        // Both sizes must be read before fit changes the inner window, or the difference would no
        // longer be the old margin.
        const SIZE inner = GetWindowSize(window), outer = GetWindowSize(parent);
        fit(window);
        // With a frame of 6, a window 600 wide in a parent of 606 gives 6: the loop ends and the
        // parent is fitted last. A parent smaller than its child adds no negative margin.
        margin = {std::max(margin.cx + outer.cx - inner.cx, 0L), std::max(margin.cy + outer.cy - inner.cy, 0L)};
        if (margin.cx > kWidestMargin || margin.cy > kWidestMargin)
            return true;
        window = parent;
    }
    if (window)
        fit(window);
    return true;
}
