#pragma once

#include "gui/windowing/YNativeWindow.h"
#include "gui/windowing/YWindowListener.h"

#include <memory>
#include <optional>

class YAlphaMask;
class YWindows;

/// A frameless window with its back buffer, and the rules by which input reaches its listener. For the GUI thread.
/// Positions are in screen coordinates and rectangles are inclusive, unless said otherwise.
class YSystemWindow final : private YNativeWindow::Listener {
public:
    /// What RunModalLoop answers when the window is hidden or destroyed, or the application quits.
    static constexpr int Cancelled = 2;

    /// Makes a hidden window, and the window manager if there is none. Throws YException when the system refuses.
    YSystemWindow(YWindowListener& listener, const YString& title, bool inTaskBar, YPoint position, YSize size);
    ~YSystemWindow();
    YSystemWindow(const YSystemWindow&) = delete;
    YSystemWindow& operator=(const YSystemWindow&) = delete;

    YWindowListener& GetListener() const { return listener_; }
    YNativeHandle GetWindowHandle() const;
    void SetTitle(const YString& title);

    /// Keeps this window above its owner.
    void SetOwnerWindow(YSystemWindow* owner);
    /// Embeds the window at the top left of a host's window; null makes it a top-level window again.
    void SetParentWindow(YNativeHandle parent);
    bool IsEmbedded() const { return embedded_; }

    YRect GetRect() const;
    YSize GetSize() const { return size_; }
    /// These three do not call OnResize. The back buffer follows the size at the next paint.
    void SetPosition(YPoint position);
    void SetSize(YSize size);
    void SetRect(const YRect& rect);
    /// Cuts the window to where the mask is at least 100.
    void SetShape(const YAlphaMask& mask);

    /// Fills the work area of the monitor under the window's centre. Maximize and Restore call OnResize.
    void Maximize();
    void Minimize();
    void Restore();
    bool IsMaximized() const { return restoredRect_.has_value(); }
    bool IsMinimized() const;

    void Show();
    /// Also swallows clicks in all our windows for 100 ms, so that one meant for this window hits nothing behind it.
    void Hide();
    bool IsVisible() const { return visible_; }
    /// Ends any mouse capture, brings the window to the front and gives it the keyboard.
    void Activate();
    bool HasFocus() const { return focused_; }

    /// Handles messages until EndModal, and answers its result. The window may be destroyed meanwhile.
    int RunModalLoop();
    /// The first result holds. When it comes before RunModalLoop, that returns at once.
    void EndModal(int result);

    /// Asks for a later OnPaint, and for the area, in the window's coordinates, to be copied to the screen.
    void InvalidateRect(const YRect& area);
    /// Paints at once what is invalid.
    void Update();
    /// What the window shows, brought up to date and made opaque.
    YBitmap CopyImage();

    void SetMouseCapture(bool capture);
    /// A cursor without an image leaves the present one.
    void SetCursor(const YCursor& cursor);
    /// In the window's coordinates.
    YPoint GetMousePosition() const;
    void SetMousePosition(YPoint position);

private:
    friend class YWindows;

    struct ModalState {
        std::optional<int> result;
        bool running = false;
    };

    YWindowTraits GetTraits() const override;
    void OnNativePaint(const YRect& area) override;
    bool OnNativeInput(const YSystemEvent& event) override;
    void OnNativeFocus(bool gained, Listener* other) override;
    void OnNativeResize(YSize size) override;
    void OnNativeMaximize() override;
    void OnNativeClose() override;
    void OnNativeDestroyed() override;
    void OnNativeCaptureLost() override;
    bool OnNativeDrop(const std::vector<YString>& paths) override;

    bool HandleKey(const YSystemEvent& event);
    bool HandleMouse(YSystemEvent event);
    void PaintBackBuffer();
    void MoveAndNotify(const YRect& rect);
    void CancelModalLoop();

    std::shared_ptr<YWindows> windows_;
    YWindowListener& listener_;
    /// Shared with the modal loop, which may outlive the window.
    std::shared_ptr<ModalState> modal_ = std::make_shared<ModalState>();
    /// Its expiry tells our methods further up the stack that the listener has destroyed the window.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    YBitmap backBuffer_;
    YSize size_;
    std::optional<YRect> restoredRect_;
    YSystemWindow* owner_ = nullptr;
    bool embedded_ = false, visible_ = false, focused_ = false, painting_ = false;
    std::unique_ptr<YNativeWindow> native_;
};
