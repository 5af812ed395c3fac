/*
 * Applies the window rules between a back end's native window and the listener that paints and
 * handles input. Reports from the system arrive in the OnNative functions, are checked against
 * blocking, focus and capture, and go on to the listener; calls from the program go the other way,
 * to native_. The windows share one YWindows, which holds their list, the capture holder and the
 * input switches. A callback may destroy the window, so functions that go on after one hold a weak
 * pointer to alive_ and test it before they touch a member.
 */
#include "gui/windowing/YSystemWindow.h"

#include "base/YException.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/windowing/YWindows.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint8_t kShapeThreshold = 100;

/// No system has empty windows, and X11 counts in 16 bits.
YSize LimitSize(YSize size) {
    // A size of 0 by 40000 becomes 1 by 32767.
    return {std::clamp(size.width, 1, INT16_MAX), std::clamp(size.height, 1, INT16_MAX)};
}

YSystemEvent::Kind PressOf(YSystemEvent::Kind doubleClick) {
    // This relies on both groups of kinds having the same order of buttons: RightDoubleClick is 7,
    // and 7 - 6 + 0 gives 1, RightDown.
    return YSystemEvent::Kind(int(doubleClick) - int(YSystemEvent::LeftDoubleClick) + int(YSystemEvent::LeftDown));
}

} // namespace

YSystemWindow::YSystemWindow(YWindowListener& listener, const YString& title, bool inTaskBar, YPoint position,
                             YSize size)
    : windows_(YWindows::CreateInstance().shared_from_this()), listener_(listener), size_(LimitSize(size)) {
    const YWindows::CallScope call(*windows_);
    native_ = windows_->GetWindowSystem().CreateNativeWindow(*this, title, inTaskBar, YRect::FromSize(position, size_));
    // The window is listed only once its native window exists, so a creation that throws leaves
    // the list untouched.
    windows_->windows_.push_back(this);
}

YSystemWindow::~YSystemWindow() {
    const YWindows::CallScope call(*windows_);
    // A modal loop may still be running for this window. It sees the result in the shared modal
    // state, which outlives this object.
    CancelModalLoop();
    windows_->Remove(*this);
    native_.reset();
}

YNativeHandle YSystemWindow::GetWindowHandle() const {
    return native_->GetHandle();
}

void YSystemWindow::SetTitle(const YString& title) {
    const YWindows::CallScope call(*windows_);
    native_->SetTitle(title);
}

void YSystemWindow::SetOwnerWindow(YSystemWindow* owner) {
    const YWindows::CallScope call(*windows_);
    owner_ = owner;
    native_->SetOwner(owner ? owner->native_.get() : nullptr);
}

void YSystemWindow::SetParentWindow(YNativeHandle parent) {
    const YWindows::CallScope call(*windows_);
    native_->SetParent(parent);
    embedded_ = parent != nullptr;
}

YRect YSystemWindow::GetRect() const {
    return native_->GetRect();
}

void YSystemWindow::SetPosition(YPoint position) {
    const YWindows::CallScope call(*windows_);
    // An embedded window stays at the top left of its parent, so a request to move it is dropped.
    if (!embedded_)
        native_->SetPosition(position);
}

void YSystemWindow::SetSize(YSize size) {
    size = LimitSize(size);
    // The new size is stored before the native call, so that a resize report with the same size
    // stops in OnNativeResize and does not reach the listener.
    if (std::exchange(size_, size) == size)
        return;
    const YWindows::CallScope call(*windows_);
    native_->SetSize(size);
    native_->Invalidate(YRect::FromSize(size));
}

void YSystemWindow::SetRect(const YRect& rect) {
    SetSize(rect.Size());
    SetPosition(rect.TopLeft());
}

void YSystemWindow::SetShape(const YAlphaMask& mask) {
    const YWindows::CallScope call(*windows_);
    native_->SetShape(mask.CreateRegion(kShapeThreshold));
}

void YSystemWindow::MoveAndNotify(const YRect& rect) {
    SetRect(rect);
    // SetRect does not tell the listener about the size, so it is told here.
    listener_.OnResize(size_);
}

void YSystemWindow::Maximize() {
    if (IsMaximized())
        return;
    // Restore goes back to this rectangle. The work area is looked up by the window's centre,
    // which matters when it lies across two screens.
    restoredRect_ = GetRect();
    MoveAndNotify(windows_->GetWorkArea(restoredRect_->Center()));
}

void YSystemWindow::Minimize() {
    const YWindows::CallScope call(*windows_);
    native_->Minimize();
}

void YSystemWindow::Restore() {
    const std::optional<YRect> rect = std::exchange(restoredRect_, {});
    if (IsMinimized())
        Show();
    else if (rect)
        MoveAndNotify(*rect);
}

bool YSystemWindow::IsMinimized() const {
    return native_->IsMinimized();
}

void YSystemWindow::Show() {
    const YWindows::CallScope call(*windows_);
    visible_ = true;
    windows_->UpdateTicking();
    native_->SetVisible(true);
}

void YSystemWindow::Hide() {
    const YWindows::CallScope call(*windows_);
    // A hidden dialog could not be answered, so its loop is made to end.
    CancelModalLoop();
    if (std::exchange(visible_, false))
        windows_->BlockMouse();
    windows_->UpdateTicking();
    SetMouseCapture(false);
    native_->SetVisible(false);
}

void YSystemWindow::Activate() {
    const YWindows::CallScope call(*windows_);
    // Taking the capture from its holder may run code that destroys or hides this window, hence
    // both checks below.
    const std::weak_ptr alive = alive_;
    windows_->SetCaptureHolder(nullptr);
    if (!alive.expired() && visible_)
        native_->Activate();
}

int YSystemWindow::RunModalLoop() {
    // The window may be destroyed inside the loop. From there on only these two copies are used,
    // not the members.
    const std::shared_ptr<YWindows> windows = windows_;
    const std::shared_ptr<ModalState> modal = modal_;
    modal->running = true;
    // An invisible window runs no loop and returns Cancelled, unless a result has been set
    // already.
    if (visible_ && !windows->RunLoop([&] { return modal->result.has_value(); }))
        windows->QuitMessageLoop();
    // The state is reset along with reading it, so that the next run does not end at once on an
    // old result.
    return std::exchange(*modal, {}).result.value_or(Cancelled);
}

void YSystemWindow::EndModal(int result) {
    // The first result stands. After EndModal(101), the Cancelled that comes from Hide or the
    // destructor changes nothing.
    if (!modal_->result)
        modal_->result = result;
}

void YSystemWindow::CancelModalLoop() {
    if (modal_->running)
        EndModal(Cancelled);
}

void YSystemWindow::InvalidateRect(const YRect& area) {
    const YRect inside = YRect::Intersect(area, YRect::FromSize(size_));
    if (!inside.IsEmpty())
        native_->Invalidate(inside);
}

void YSystemWindow::Update() {
    const YWindows::CallScope call(*windows_);
    // A listener that calls this while it paints must not start a second paint inside the first.
    if (visible_ && !painting_)
        native_->Update();
}

YBitmap YSystemWindow::CopyImage() {
    // Within a running paint this does nothing, and the copy shows the buffer as far as it has
    // been painted.
    PaintBackBuffer();
    YBitmap image = backBuffer_;
    image.SetAlpha(255);
    return image;
}

void YSystemWindow::SetMouseCapture(bool capture) {
    if (capture == (windows_->captureHolder_ == this))
        return;
    const YWindows::CallScope call(*windows_);
    // The holder is cleared before the native release. If the system then reports a lost capture,
    // OnNativeCaptureLost finds no holder and does not tell the listener about a loss it asked
    // for.
    if (!capture)
        windows_->captureHolder_ = nullptr;
    // The change of holder may run another window's code, which may destroy this one.
    const std::weak_ptr alive = alive_;
    if (capture)
        windows_->SetCaptureHolder(this);
    if (!alive.expired())
        native_->SetMouseCapture(capture);
}

void YSystemWindow::SetCursor(const YCursor& cursor) {
    // A cursor without a picture leaves the present one in place.
    if (cursor.GetPicture())
        native_->SetCursor(cursor.GetPicture());
}

YPoint YSystemWindow::GetMousePosition() const {
    return windows_->GetCursorScreenPosition() - GetRect().TopLeft();
}

void YSystemWindow::SetMousePosition(YPoint position) {
    windows_->GetWindowSystem().SetPointerPosition(position + GetRect().TopLeft());
}

YWindowTraits YSystemWindow::GetTraits() const {
    return listener_.GetWindowTraits();
}

void YSystemWindow::PaintBackBuffer() {
    if (painting_)
        return;
    // After a change of size the old picture is gone, and isNew tells the listener that it starts
    // from black.
    const bool isNew = backBuffer_.GetSize() != size_;
    if (isNew)
        backBuffer_ = YBitmap(size_, YColors::Black);
    backBuffer_.ResetClipRect();
    const std::weak_ptr alive = alive_;
    painting_ = true;
    GuardEntry("YSystemWindow::PaintWindow", [&] { listener_.OnPaint(backBuffer_, isNew); });
    // If the listener destroyed the window, the flag went with it.
    if (!alive.expired())
        painting_ = false;
}

void YSystemWindow::OnNativePaint(const YRect& area) {
    const std::weak_ptr alive = alive_;
    PaintBackBuffer();
    if (alive.expired())
        return;
    // The whole back buffer has been brought up to date, but only the requested area is copied.
    // The clip keeps a request that is larger than the buffer within its pixels.
    const YRect inside = YRect::Intersect(area, backBuffer_.GetRect());
    if (!inside.IsEmpty())
        native_->Present(backBuffer_, inside);
}

bool YSystemWindow::OnNativeInput(const YSystemEvent& event) {
    // With the keyboard switched off a key counts as handled and goes no further. A blocked window
    // reports it as unhandled instead, which leaves it to the system.
    if (event.IsKeyboard())
        return !windows_->keyboardEnabled_ || (!GetTraits().blocked && HandleKey(event));
    if (event.kind == YSystemEvent::MouseLeave) {
        // Leaving is reported to a blocked window as well, and it skips the checks in HandleMouse.
        if (windows_->mouseEnabled_)
            listener_.OnMouseLeave();
        return false;
    }
    const std::weak_ptr alive = alive_;
    if (GuardEntry("WndProcMouse", [&] { return HandleMouse(event); }))
        return true;
    if (!event.IsDoubleClick() || alive.expired())
        return false;
    // A control that ignores double clicks sees a second press, where the pointer is now.
    const YPoint pointer = GetMousePosition();
    YSystemEvent press = event;
    press.kind = PressOf(event.kind);
    press.x = pointer.x;
    press.y = pointer.y;
    press.buttons = windows_->GetMouseButtons();
    return GuardEntry("WndProcMouse", [&] { return HandleMouse(press); });
}

bool YSystemWindow::HandleKey(const YSystemEvent& event) {
    const char* entryName = event.kind == YSystemEvent::KeyDown ? "Processing keyboard event YSystemEvent::KeyDown"
                            : event.kind == YSystemEvent::KeyUp ? "Processing keyboard event YSystemEvent::KeyUp"
                                                                : "Processing keyboard event YSystemEvent::Character";
    // A key whose handler failed has been taken all the same: the system must not act on it as well.
    bool handled = true;
    GuardEntry(entryName, [&] { handled = listener_.OnEvent(event); });
    return handled;
}

bool YSystemWindow::HandleMouse(YSystemEvent event) {
    const YWindowTraits traits = GetTraits();
    const bool pressed = event.IsPress() || event.IsDoubleClick();
    // A drag goes on even if the host takes the focus in the middle of it.
    const bool attended = focused_ || windows_->captureHolder_ == this || listener_.HasOpenPopupAt({event.x, event.y});

    // A press on a blocked window never reaches its controls. It counts as handled, whether the
    // listener is told or the window asks for the focus.
    if (traits.blocked && pressed && windows_->mouseEnabled_) {
        // The move of the focus is what closes a menu; a dialog takes it back.
        focused_ ? listener_.OnActivatedWhileBlocked() : Activate();
        return true;
    }
    // Without the focus, a window ignores moves and the wheel unless it holds the capture, has a
    // popup under the pointer or is itself a popup menu. A press gets through and activates the
    // window below.
    if (!windows_->mouseEnabled_ || traits.blocked || !(attended || pressed || traits.popupMenu)) {
        listener_.OnUpdateCursor();
        return false;
    }
    if (!attended) {
        const std::weak_ptr alive = alive_;
        // The window is activated before the event is delivered. For a popup menu a mere move is
        // enough.
        Activate();
        if (alive.expired())
            return true;
    }
    // Without its release, a drag that began before the block would go on with no button held.
    const bool endsDrag = event.IsRelease() && windows_->captureHolder_ == this;
    // While mouse input is held back, presses and wheel turns are swallowed as handled, but moves
    // still pass.
    if (event.kind != YSystemEvent::MouseMove && !endsDrag && !windows_->IsMouseInputAllowed())
        return true;
    return listener_.OnEvent(event);
}

void YSystemWindow::OnNativeFocus(bool gained, Listener* other) {
    // A repeated report changes nothing. The flag is set before the listener is called, so that
    // HandleMouse already sees the new state.
    if (std::exchange(focused_, gained) == gained)
        return;
    const YWindowTraits traits = GetTraits();
    if (gained && traits.blocked)
        return listener_.OnActivatedWhileBlocked();
    // The focus went to no window of ours while the pointer is over a window with "mixer" in its
    // title, in any case of letters. A window with keepFocus takes it back, and its listener hears
    // nothing of the loss.
    if (!gained && !other && visible_ && traits.keepFocus &&
        windows_->GetWindowSystem().GetTitleUnderPointer().FindNoCase("mixer") >= 0)
        return Activate();
    // The cast relies on the listener being a YSystemWindow, as the constructor passes itself to
    // CreateNativeWindow.
    listener_.OnEvent({.kind = YSystemEvent::Focus, .gained = gained, .other = static_cast<YSystemWindow*>(other)});
}

void YSystemWindow::OnNativeResize(YSize size) {
    size = LimitSize(size);
    if (std::exchange(size_, size) == size)
        return;
    native_->Invalidate(YRect::FromSize(size));
    listener_.OnResize(size);
}

void YSystemWindow::OnNativeMaximize() {
    listener_.OnMaximizeRequest();
}

void YSystemWindow::OnNativeClose() {
    listener_.OnCloseRequest();
}

void YSystemWindow::OnNativeDestroyed() {
    // With the parent gone the window no longer counts as embedded, so SetPosition has an effect
    // again.
    embedded_ = focused_ = false;
    if (!visible_)
        return;
    // Hiding ends a modal loop and gives up the capture before the listener is asked to close.
    Hide();
    listener_.OnCloseRequest();
}

void YSystemWindow::OnNativeCaptureLost() {
    // Only a loss that SetMouseCapture did not bring about gets past this check.
    if (windows_->captureHolder_ != this)
        return;
    windows_->captureHolder_ = nullptr;
    listener_.OnCaptureLost();
}

bool YSystemWindow::OnNativeDrop(const std::vector<YString>& paths) {
    return !paths.empty() && !GetTraits().blocked && listener_.OnDropFiles(paths);
}
