#pragma once

#include "gui/windowing/YCursorCache.h"
#include "gui/windowing/YWindowSystem.h"

#include "gui/windowing/win32/YWin32Cursor.h"

/// The registered class of our windows, with what they share. Its name holds its address, so that the libraries in one
/// process never collide. A hidden window of the class carries the tick.
class YWin32WindowClass {
public:
    /// Gets the messages of a window. Must be detached before the window is destroyed.
    class Handler {
    public:
        /// Answers nothing to leave the message to the system. The handler may be gone afterwards.
        virtual std::optional<LRESULT> HandleMessage(UINT message, WPARAM first, LPARAM second) = 0;

    protected:
        ~Handler() = default;
    };

    /// Throws YException when the system refuses.
    explicit YWin32WindowClass(YWindowSystem::Listener& dispatcher);
    ~YWin32WindowClass();
    YWin32WindowClass(const YWin32WindowClass&) = delete;
    YWin32WindowClass& operator=(const YWin32WindowClass&) = delete;

    /// Throws YException when the system refuses.
    HWND Create(Handler& handler, DWORD style, DWORD extendedStyle, const YString& title, const YRect& rect,
                HWND parent = nullptr);
    static void Destroy(HWND window);
    /// Null for a window that is not ours.
    Handler* Find(HWND window) const;

    void SetTicking(bool ticking);
    /// The call may destroy this object.
    void Dispatch(const std::function<void()>& handleMessage) const { dispatcher_.Dispatch(handleMessage); }
    HCURSOR GetCursor(const std::shared_ptr<const YCursor::Picture>& picture) {
        return cursors_.Get(picture).GetHandle();
    }

private:
    struct Ticker final : Handler {
        explicit Ticker(YWindowSystem::Listener& listener) : dispatcher(listener) {}
        std::optional<LRESULT> HandleMessage(UINT message, WPARAM, LPARAM) override;

        YWindowSystem::Listener& dispatcher;
        HWND window = nullptr;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM first, LPARAM second);

    YWindowSystem::Listener& dispatcher_;
    HINSTANCE instance_ = GetModuleHandleW(nullptr);
    YString name_;
    ATOM atom_ = 0;
    Ticker ticker_{dispatcher_};
    YCursorCache<YWin32Cursor> cursors_;
};

inline const wchar_t* ToWin32(const YString& text) {
    return reinterpret_cast<const wchar_t*>(text.ToWide());
}

/// Win32's rectangles exclude their right and bottom edges.
inline YRect FromWin32(const RECT& rect) {
    return {rect.left, rect.top, rect.right - 1, rect.bottom - 1};
}
