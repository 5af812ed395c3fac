/*
 * Implements the toolkit's native window on top of an X window that may vanish and be made anew
 * during the object's life. Requests arrive through the YNativeWindow overrides, X events through
 * HandleEvent, and both meet in the flags at the end. Invalidate merely collects areas; Update
 * hands them to the listener, and Present copies pixels to the window.
 */
#pragma once

#include "gui/windowing/YInvalidRegion.h"
#include "gui/windowing/YNativeWindow.h"

#include "gui/windowing/x11/YX11Connection.h"

/// An X window: a child of the host's, a menu that the desktop ignores, or a dialog that it manages but does not frame.
class YX11Window final : public YNativeWindow {
public:
    static constexpr long PointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | LeaveWindowMask;

    YX11Window(YX11Connection& connection, Listener& listener, const YString& title, bool inTaskBar, const YRect& rect);
    ~YX11Window() override;

    // Changes when Create replaces a window that was destroyed, so it should not be kept for long.
    Window GetId() const { return id_; }
    Listener& GetListener() const { return listener_; }
    bool IsPopup() const { return popup_; }
    // Drawing before the window is on the screen would be lost, so the areas wait in invalid_.
    bool NeedsPaint() const { return mapped_ && !invalid_.IsEmpty(); }
    /// The window may be gone afterwards.
    void HandleEvent(XEvent& event);

    YNativeHandle GetHandle() const override { return reinterpret_cast<YNativeHandle>(id_); }
    void SetTitle(const YString& title) override;
    void SetParent(YNativeHandle parent) override;
    // Takes effect at the next change from hidden to shown. The pointer is not owned and must be
    // valid then.
    void SetOwner(YNativeWindow* owner) override { owner_ = static_cast<YX11Window*>(owner); }
    YRect GetRect() const override;
    void SetPosition(YPoint position) override;
    void SetSize(YSize size) override;
    void SetShape(std::span<const YRect> rectangles) override;
    void SetVisible(bool visible) override;
    void Minimize() override;
    bool IsMinimized() const override { return minimized_; }
    void Activate() override;
    void SetMouseCapture(bool capture) override;
    void SetCursor(const std::shared_ptr<const YCursor::Picture>& picture) override;
    void Invalidate(const YRect& area) override { invalid_.Add(area); }
    void Update() override;
    void Present(const YBitmap& pixels, const YRect& area) override;

private:
    struct Click {
        // 0 matches no X button, so a blank click never pairs with a real one.
        unsigned button = 0;
        Time time = 0;
        YPoint position;
    };

    void Create();
    void Release();
    bool IsManaged() const { return !embedded_ && !popup_; }
    void DescribeToDesktop();
    void PublishSizeHints();
    void TakeFocus();

    // In YX11WindowEvents.cpp.
    template <class PointerEvent>
    YSystemEvent MakeEvent(YSystemEvent::Kind kind, const PointerEvent& source) const;
    bool IsOutsideMenu(const YSystemEvent& event) const;
    void HandleButton(const XButtonEvent& event);
    void HandleMotion(XMotionEvent event);
    void HandleKey(XKeyEvent& event);
    void HandleFocusChange();
    void HandleConfigure();
    void HandleMessage(const XClientMessageEvent& message);
    void HandleDrop(Window source, Time time);

    YX11Connection& connection_;
    YX11Display& display_;
    Listener& listener_;
    YString title_;
    bool inTaskBar_;
    Window id_ = None;
    GC context_ = nullptr;
    YX11Window* owner_ = nullptr;
    YPoint position_; ///< Of a top-level window, as last asked for or seen.
    YSize size_;
    YInvalidRegion invalid_;
    std::shared_ptr<const YCursor::Picture> cursor_;
    Click lastClick_;
    // shown_ is what was asked for, mapped_ what an Expose has confirmed. popup_ is settled in
    // DescribeToDesktop, and so is valid only once the window has been shown.
    bool embedded_ = false, popup_ = false, shown_ = false, mapped_ = false, minimized_ = false;
    // Set by TakeFocus while a managed window is not yet viewable.
    bool focusWhenMapped_ = false;
};
