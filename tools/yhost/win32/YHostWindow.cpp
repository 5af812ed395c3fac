/*
 * Backs YHostWindow with a top-level Win32 window whose sizes are those of the client area. The
 * window procedure only records close and resize on the object, and the caller learns of them
 * through closeRequested and onResize. ProcessMessages has to be called repeatedly, since it both
 * dispatches the messages and reports a resize that an earlier dispatch recorded.
 */
#include "tools/yhost/YHostWindow.h"

#include "base/text/YString.h"

#include <stdexcept>
#include <utility>
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"yhost";

class YHostWindowWin32 final : public YHostWindow {
public:
    YHostWindowWin32(const std::string& title, YSize size, bool framed)
        : style_((framed ? WS_OVERLAPPEDWINDOW : WS_POPUP) | WS_CLIPCHILDREN) {
        const WNDCLASSW windowClass{.lpfnWndProc = Procedure,
                                    .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                    .hbrBackground = HBRUSH(GetStockObject(BLACK_BRUSH)),
                                    .lpszClassName = kClassName};
        // For a second window this fails because the class already exists, which does no harm:
        // creation finds the class by name.
        RegisterClassW(&windowClass);
        window_ = CreateWindowW(kClassName, reinterpret_cast<const wchar_t*>(YString::FromUTF8(title).ToWide()), style_,
                                0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        if (!window_)
            throw std::runtime_error("there is no display for the editor");
        SetSize(size);
        ShowWindow(window_, framed ? SW_SHOW : SW_SHOWNA);
        // Linked last, so messages sent while the window is created, sized and shown find no
        // object and get default handling. The initial size is therefore not reported as a resize.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    ~YHostWindowWin32() override { DestroyWindow(window_); }

    void* GetHandle() const override { return window_; }

    YRect GetRect() const override {
        RECT inside{};
        POINT corner{};
        GetClientRect(window_, &inside);
        ClientToScreen(window_, &corner);
        return YRect::FromSize({corner.x, corner.y}, {inside.right, inside.bottom});
    }

    void SetSize(YSize size) override {
        RECT frame{0, 0, size.width, size.height};
        // Grows the client rectangle by the frame, so left and top can turn negative. If the
        // borders took 8 and the title 31, 400x300 would become -8, -31, 408, 308, hence a window
        // of 416x339.
        AdjustWindowRect(&frame, style_, FALSE);
        SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    YBitmap Screenshot() const override {
        const auto [width, height] = GetRect().Size();
        // With DCX_CACHE the context doesn't take on the window's WS_CLIPCHILDREN, so child
        // windows are copied too.
        const HDC source = GetDCEx(window_, nullptr, DCX_CACHE), memory = CreateCompatibleDC(source);
        const HBITMAP copy = CreateCompatibleBitmap(source, width, height);
        const HGDIOBJ previous = SelectObject(memory, copy);
        BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
        // GetDIBits needs the bitmap to be out of any device context, and so does DeleteObject.
        SelectObject(memory, previous);

        YBitmap pixels({width, height});
        // The negative height asks for rows from the top down, and 32 bits a pixel leave no
        // padding between them.
        BITMAPINFO format{{sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB}};
        GetDIBits(memory, copy, 0, height, pixels.EditPixels().data(), &format, DIB_RGB_COLORS);
        DeleteObject(copy);
        DeleteDC(memory);
        ReleaseDC(window_, source);
        // GDI doesn't supply a usable alpha, so the picture is made opaque.
        pixels.SetAlpha(255);
        return pixels;
    }

    void ProcessMessages() override {
        // Timers and paints may never run out.
        constexpr int kMostMessages = 64;
        // The flag is cleared before the callback, so a resize made inside onResize is kept for
        // the next call. Several size messages in between lead to one report.
        if (std::exchange(resized_, false) && onResize)
            onResize(GetRect().Size());
        MSG message;
        // The null window takes messages for every window of this thread, child windows included.
        // What exceeds the limit stays queued for the next call.
        for (int count = 0; count < kMostMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++count) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM first, LPARAM second) {
        auto* self = reinterpret_cast<YHostWindowWin32*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // Handled here because the default handling would destroy the window, which has to live
        // until the destructor.
        if (self && message == WM_CLOSE)
            self->closeRequested = true;
        else if (self && message == WM_SIZE)
            self->resized_ = first != SIZE_MINIMIZED;
        else
            return DefWindowProcW(window, message, first, second);
        return 0;
    }

    DWORD style_;
    HWND window_;
    bool resized_ = false;
};

} // namespace

std::unique_ptr<YHostWindow> YHostWindow::Create(const std::string& title, YSize size, bool framed) {
    return std::make_unique<YHostWindowWin32>(title, size, framed);
}
