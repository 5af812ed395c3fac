#pragma once

#include "gui/controls/YControl.h"
#include "gui/windowing/YSystemWindow.h"

/// What only the root of a control tree keeps, and its side of the system window. Private to `YControl`.
class YControl::Root final : public YWindowListener {
public:
    enum class Popup { No, NonModal, Modal };

    explicit Root(YControl& root) : control(root) {}

    /// The window's own style, or the default one; may be null.
    const std::shared_ptr<YStyle>& GetEffectiveStyle() const { return style ? style : YStyle::GetDefault(); }
    /// A copy, which stays safe to walk while windows close and die.
    std::vector<YControlRef<>> GetOwnedWindows() const { return ownedWindows; }
    /// Whether that window is owned by this one, directly or not.
    bool Owns(const YControl* window) const;
    /// The innermost owned window whose modal loop runs.
    YControl* FindBlockingWindow() const;

    /// False when the window was destroyed meanwhile.
    bool ShowPopup(YControl* newOwner, Popup kind);
    /// Maximises or restores a window that can be resized.
    void ChangeShowState(void (YSystemWindow::*change)());
    void UpdatePositionFromSystem();
    /// Gives the system window the control's size.
    void SyncSize();
    void SetCaptureHolder(YControl* holder);

    bool IsDragging() const { return moveGrab || dragEdges; }
    /// False for a maximised window.
    bool BeginDrag();
    void ContinueDrag(const YSystemEvent& event);
    void EndDrag();

    YWindowTraits GetWindowTraits() const override;
    void OnPaint(YBitmap& backBuffer, bool everything) override;
    bool OnEvent(const YSystemEvent& event) override;
    void OnResize(YSize size) override;
    void OnCloseRequest() override;
    void OnMaximizeRequest() override;
    void OnUpdateCursor() override;
    void OnMouseLeave() override;
    void OnCaptureLost() override;
    void OnActivatedWhileBlocked() override;
    bool HasOpenPopupAt(YPoint point) const override;
    bool OnDropFiles(const std::vector<YString>& paths) override;

    YControl& control;
    std::unique_ptr<YSystemWindow> systemWindow;
    std::shared_ptr<YStyle> style;
    YControlRef<> owner, focused, captureHolder;
    std::vector<YControlRef<>> ownedWindows, keyControls;

    Popup popup = Popup::No;
    YModalValue modalResult = YModalValue::None;
    /// Shown and not closed; it stays set while the window is hidden along with its owner.
    bool open = false;
    bool active = false, appearing = false;

    bool sizesAdapted = false, minimalSizeComputed = false;
    bool stateFileLoaded = false, placementLoaded = false;

    /// Where the pointer holds the window while that is moved.
    std::optional<YPoint> moveGrab;
    YFlags<YEdge> dragEdges;

private:
    YRect GetDragRect(YPoint pointer) const;
    void RefreshHover(YPoint point);

    YSize reportedSize_;
};
