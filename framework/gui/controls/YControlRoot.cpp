/*
 * Connects a tree of controls with its system window, turning the window's callbacks into calls on
 * the root control and passing sizes, capture and traits back. Size flows both ways: `OnResize`
 * hands the system's size to the control, and `SyncSize` pushes the control's size out and reports
 * changes. A drag starts with `BeginDrag`, goes on in `ContinueDrag` and ends in `EndDrag`,
 * sharing `moveGrab`, `dragEdges` and the capture holder. Owned windows form a tree of their own,
 * which is searched for a modal window that blocks its owners. Handlers may destroy the control,
 * so `ShowPopup` and `OnEvent` hold a reference and test it before going on.
 */
#include "gui/controls/YControlRoot.h"

#include "gui/controls/YRenderer_YBitmap.h"

namespace {

bool AcceptsFilesAnywhere(const YControl& control) {
    return control.acceptsDroppedFiles ||
           std::ranges::any_of(control.GetChildren(), [](const auto& child) { return AcceptsFilesAnywhere(*child); });
}

} // namespace

// The search starts at the owner, so a window does not own itself, and null gives false.
bool YControl::Root::Owns(const YControl* window) const {
    while (window && (window = window->GetOwnerWindow()))
        if (window == &control)
            return true;
    return false;
}

YControl* YControl::Root::FindBlockingWindow() const {
    for (YControl* window : ownedWindows) {
        // Goes into each owned window before judging that window itself, so a dialog opened by a
        // dialog is found first, even beneath a window that is not modal.
        if (YControl* inner = window->window_->FindBlockingWindow())
            return inner;
        if (window->window_->popup == Popup::Modal && window->window_->modalResult == YModalValue::None)
            return window;
    }
    return nullptr;
}

bool YControl::Root::ShowPopup(YControl* newOwner, Popup kind) {
    const YControlRef<> alive = &control;
    control.SetOwnerWindow(newOwner);
    popup = kind;
    // A result left from an earlier showing would make `FindBlockingWindow` pass this window over.
    modalResult = YModalValue::None;
    // The focus may pass to and fro while the window appears, which must not cancel it.
    appearing = true;
    try {
        control.PrepareToShow();
        if (alive)
            control.ActivateWindow();
    } catch (...) {
        // Or a window that never appeared would block its owner.
        if (alive) {
            popup = Popup::No;
            appearing = false;
        }
        throw;
    }
    if (alive)
        appearing = false;
    return alive;
}

void YControl::Root::ChangeShowState(void (YSystemWindow::*change)()) {
    if (!systemWindow || control.IsEmbedded() || (!control.resizable.x && !control.resizable.y))
        return;
    // A drag works from the size and place that the change is about to replace, so it ends first.
    EndDrag();
    SyncSize();
    (*systemWindow.*change)();
    UpdatePositionFromSystem();
    control.UpdateCaptionBar();
}

void YControl::Root::UpdatePositionFromSystem() {
    if (systemWindow && !control.IsEmbedded())
        control.position_ = systemWindow->GetRect().TopLeft();
}

void YControl::Root::SyncSize() {
    if (!systemWindow)
        return;
    const YSize size = Larger(control.GetEffectiveSize(), {1, 1});
    if (systemWindow->GetSize() != size)
        systemWindow->SetSize(size);
    // Compares with the size last reported, not the system window's, so a resize begun by the user
    // is reported too. The new value is stored before the call, so a nested `SyncSize` does not
    // report it again.
    if (reportedSize_ != size)
        control.SizeChanged(std::exchange(reportedSize_, size), size);
}

void YControl::Root::SetCaptureHolder(YControl* holder) {
    YControl* previous = std::exchange(captureHolder, holder);
    if (previous == holder)
        return;
    // When the capture passes between two controls the system window keeps it; the system is told
    // just when the first holder comes or the last one goes.
    if (previous && holder) {
        // The release will go to the new holder.
        previous->heldButtons_ = 0;
        previous->RepaintForState();
    } else if (systemWindow) {
        systemWindow->SetMouseCapture(holder != nullptr);
    }
}

bool YControl::Root::BeginDrag() {
    if (control.IsMaximized())
        return false;
    // `ContinueDrag` measures the pointer from `position_`, which must therefore match the real
    // window from the start.
    UpdatePositionFromSystem();
    SetCaptureHolder(&control);
    return true;
}

void YControl::Root::ContinueDrag(const YSystemEvent& event) {
    // An event's point goes stale once the window has moved under it; the pointer's place on the screen does not.
    const YPoint pointer =
        systemWindow && !control.IsEmbedded() ? GetScreenMousePosition() - control.position_ : YPoint{event.x, event.y};
    // Keeps the grabbed point under the pointer: a window at 100, held at 10, with the pointer at
    // 150 on the screen moves to 100 + 50 - 10 = 140.
    if (moveGrab)
        control.SetWindowPosition(control.position_ + pointer - *moveGrab);
    else
        control.SetWindowPlacement(GetDragRect(pointer));
}

// The edge opposite the dragged one stays put. For a window from 100 to 299, dragging the left
// edge to -20 asks for a length of 220 and gives a low of 80; dragging the right edge to 220 gives
// a high of 319. The limits apply to the length, and the minimum beats the maximum.
YRect YControl::Root::GetDragRect(YPoint pointer) const {
    YRect rect = YRect::FromSize(control.position_, control.size_);
    for (YAxis axis : kAxes) {
        const auto limited = [&](int length) {
            return std::max(Along(control.minimumSize, axis), std::min(Along(control.GetMaximumSize(), axis), length));
        };
        if (dragEdges.Has(axis == YAxis::X ? YEdge::Left : YEdge::Top))
            Low(rect, axis) = High(rect, axis) + 1 - limited(Along(control.size_, axis) - Along(pointer, axis));
        else if (dragEdges.Has(axis == YAxis::X ? YEdge::Right : YEdge::Bottom))
            High(rect, axis) = Low(rect, axis) - 1 + limited(Along(pointer, axis));
    }
    return rect;
}

void YControl::Root::EndDrag() {
    moveGrab.reset();
    dragEdges = {};
    control.heldButtons_ = 0;
    SetCaptureHolder(nullptr);
}

// While collapsed, minimum and maximum are both the effective size, which fixes the window's size.
// Owned windows take no dropped files, in line with `OnDropFiles`.
YWindowTraits YControl::Root::GetWindowTraits() const {
    return {.blocked = FindBlockingWindow() != nullptr,
            .popupMenu = control.popupMenuWindow,
            .keepFocus = control.keepFocus && popup != Popup::No,
            .acceptFiles = !owner && AcceptsFilesAnywhere(control),
            .minimumSize = Larger(control.collapsed_ ? control.GetEffectiveSize() : control.minimumSize, {1, 1}),
            .maximumSize = Larger(control.collapsed_ ? control.GetEffectiveSize() : control.GetMaximumSize(), {1, 1})};
}

void YControl::Root::OnPaint(YBitmap& backBuffer, bool everything) {
    YRenderer_YBitmap(backBuffer).PaintInvalidated(control, everything);
}

bool YControl::Root::OnEvent(const YSystemEvent& event) {
    const YControlRef<> alive = &control;
    const bool handled = control.DispatchEvent(event);
    if (alive && event.IsRelease() && !captureHolder && control.visible_)
        RefreshHover({event.x, event.y});
    return handled;
}

/// The hover stands still during a drag, and catches up here.
void YControl::Root::RefreshHover(YPoint point) {
    if (!control.ContainsPoint(point))
        return OnMouseLeave();
    // Walks down one child at a time and stops below a disabled control. The reference guards
    // against `UpdateHover` destroying the level it runs on.
    for (YControlRef<> level = &control; level && level->inputEnabled && level->IsEnabledEffective();) {
        const YControlRef<> child = level->FindChildAt(point);
        level->UpdateHover(child);
        level = child;
    }
}

// `SetSize` ignores a size that the control has already, so a resize caused by `SyncSize` would
// stop here.
void YControl::Root::OnResize(YSize size) {
    control.SetSize(size);
}

void YControl::Root::OnCloseRequest() {
    control.CancelModalTree();
}

void YControl::Root::OnMaximizeRequest() {
    control.MaximizeWindow();
}

void YControl::Root::OnUpdateCursor() {
    control.UpdateHoverAtMouse();
}

void YControl::Root::OnMouseLeave() {
    if (control.hovered_ && !captureHolder)
        control.MouseLeave();
}

void YControl::Root::OnCaptureLost() {
    control.CancelMouseCapture();
}

void YControl::Root::OnActivatedWhileBlocked() {
    control.ActivateWindow();
}

bool YControl::Root::HasOpenPopupAt(YPoint point) const {
    for (const YControl* under = &control.FindControlAt(point); under; under = under->parent_)
        if (under->popupMenuOpen)
            return true;
    return false;
}

// The nearest control from the pointer upwards that accepts files gets them, and its answer is
// final, even when it is false.
bool YControl::Root::OnDropFiles(const std::vector<YString>& paths) {
    if (owner)
        return false;
    for (YControl* under = &control.FindControlAt(control.GetMousePosition()); under; under = under->parent_)
        if (under->acceptsDroppedFiles)
            return under->HandleDroppedFiles(paths);
    return false;
}
