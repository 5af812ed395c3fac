#pragma once

#include "gui/windowing/YNativeWindow.h"

#include "gui/windowing/win32/YWin32WindowClass.h"

/// A Win32 window without a frame: topmost, or a child of the host's window.
class YWin32Window final : public YNativeWindow, private YWin32WindowClass::Handler {
public:
    YWin32Window(YWin32WindowClass& windowClass, Listener& listener, const YString& title, bool inTaskBar,
                 const YRect& rect);
    ~YWin32Window() override;

    /// YButtons bits, as they are at this moment.
    static uint8_t GetCurrentButtons();
    static YRect GetWorkArea(std::optional<YPoint> point);

    YNativeHandle GetHandle() const override { return window_; }
    void SetTitle(const YString& title) override;
    void SetParent(YNativeHandle parent) override;
    void SetOwner(YNativeWindow* owner) override;
    YRect GetRect() const override;
    void SetPosition(YPoint position) override;
    void SetSize(YSize size) override;
    void SetShape(std::span<const YRect> rectangles) override;
    void SetVisible(bool visible) override;
    void Minimize() override;
    bool IsMinimized() const override;
    void Activate() override;
    void SetMouseCapture(bool capture) override;
    void SetCursor(const std::shared_ptr<const YCursor::Picture>& picture) override;
    void Invalidate(const YRect& area) override;
    void Update() override;
    void Present(const YBitmap& pixels, const YRect& area) override;

private:
    /// Makes the window, also anew after the host has destroyed it along with its parent.
    void Create();

    // In YWin32WindowProc.cpp.
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM first, LPARAM second) override;
    std::optional<LRESULT> Translate(UINT message, WPARAM first, LPARAM second);
    bool HandleMouse(UINT message, WPARAM first, LPARAM second);
    bool HandleKey(YSystemEvent::Kind kind, WPARAM code);
    void HandleSize(WPARAM kind, YSize size);
    void LimitSizing(RECT& rect) const;
    void Paint();
    void HandleDrop(WPARAM drop);
    YPoint GetMousePosition() const;

    YWin32WindowClass& class_;
    Listener& listener_;
    YString title_;
    bool inTaskBar_;
    YRect rect_; ///< For Create.
    HWND window_ = nullptr, parent_ = nullptr;
    HDC paintContext_ = nullptr;
    std::shared_ptr<const YCursor::Picture> cursor_;
    bool tracksLeave_ = false;
};
