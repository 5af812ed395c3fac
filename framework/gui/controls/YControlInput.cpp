// How events travel through controls: dispatch, focus, hover, capture and cursors.

#include "gui/controls/YControlRoot.h"
#include "gui/windowing/YWindows.h"

#include <atomic>

namespace {

// One setting for the whole process, atomic so that threads can read and set it without a data
// race.
std::atomic<bool> tabletMode = false;

/// The `YButtons` bit of a press, release or double click.
uint8_t GetButton(const YSystemEvent& event) {
    switch (event.kind) {
    case YSystemEvent::LeftDown:
    case YSystemEvent::LeftUp:
    case YSystemEvent::LeftDoubleClick: return YButtons::Left;
    case YSystemEvent::RightDown:
    case YSystemEvent::RightUp:
    case YSystemEvent::RightDoubleClick: return YButtons::Right;
    case YSystemEvent::MiddleDown:
    case YSystemEvent::MiddleUp:
    case YSystemEvent::MiddleDoubleClick: return YButtons::Middle;
    // With no bit set, adding the result to the held buttons or removing it from them changes
    // nothing.
    default: return 0;
    }
}

// Single clicks belong to the release and double clicks to their own event, so a plain press finds
// nothing. The release that ends a double click is an ordinary one and gives a single click as
// well.
YEvent<YOnClickParams>* FindClickEvent(YControl& control, const YSystemEvent& event) {
    switch (event.kind) {
    case YSystemEvent::LeftUp: return &control.leftClickEvent;
    case YSystemEvent::RightUp: return &control.rightClickEvent;
    case YSystemEvent::MiddleUp: return &control.middleClickEvent;
    case YSystemEvent::LeftDoubleClick: return &control.doubleClickEvent;
    case YSystemEvent::RightDoubleClick: return &control.rightDoubleClickEvent;
    case YSystemEvent::MiddleDoubleClick: return &control.middleDoubleClickEvent;
    default: return nullptr;
    }
}

/// Depth first. A frame's decorations are left out, unless `start` is among them.
void CollectTabOrder(YControl& control, const YControl& start, std::vector<YControl*>& order) {
    order.push_back(&control);
    // `MoveFocus` searches the list for `start`, so a decoration on the way to it has to stay in;
    // otherwise the search would fail and the order would begin at the root.
    for (const auto& child : control.GetChildren())
        if (!child->frameDecoration || child->Contains(&start))
            CollectTabOrder(*child, start, order);
}

} // namespace

// Every handler may destroy the control, so each step checks that it still exists. One that is gone counts as having
// handled the event.
bool YControl::DispatchEvent(const YSystemEvent& event) {
    const YControlRef<> self = this;
    // Enter and leave are meant for this very control, so they skip the search by position and
    // take the path below.
    if (event.IsMouse() && event.kind != YSystemEvent::MouseEnter && event.kind != YSystemEvent::MouseLeave)
        return DispatchMouseEvent(event) || !self || FinishDispatch(event);

    // The shared pointer keeps the style alive even if its handler makes the window change styles.
    const std::shared_ptr<YStyle> style = GetWindowState().GetEffectiveStyle();
    if ((style && style->HandleControlEvent(*this, event)) || !self)
        return true;
    // Keys go down one level at a time towards the focused control. At that control there is no
    // further child, so it handles the key itself.
    const YControlRef<> child = event.IsKeyboard() ? GetChildLeadingTo(GetFocusedControl()) : nullptr;
    // Runs before the child gets the event, so shortcuts are tried from the root inwards.
    // `FinishDispatch` then tries them again from the inside outwards, until one control handles
    // the event.
    if ((event.IsKeyboard() || event.IsMouse()) && (HandleKeyEvent(child, event) || !self))
        return true;
    return (child ? child->DispatchEvent(event) : DispatchToItself(event)) || !self || FinishDispatch(event);
}

bool YControl::DispatchMouseEvent(const YSystemEvent& event) {
    const YControlRef<> self = this;
    const YControlRef<> under = FindChildAt({event.x, event.y});
    // Comes first, so that leave and enter are reported before the event that caused them.
    UpdateHover(under);
    if (!self || GetStyle().HandleControlEvent(*this, event) || !self)
        return true;
    if (HandleKeyEvent(under, event) || !self)
        return false;
    // A captured mouse is led to its holder wherever the pointer is. The holder itself finds no
    // child here and goes on below.
    if (YControl* holder = GetChildLeadingTo(GetWindowState().captureHolder))
        return holder->DispatchEvent(event);

    // A child that is disabled or takes no input is passed over, and this control gets the event
    // in its place. A holder of the capture also keeps the event from its own children.
    const bool routed =
        under && under->inputEnabled && under->IsEnabledEffective() && under->IsVisibleOnScreen() && !HasMouseCapture();
    if (routed && (under->DispatchEvent(event) || !self))
        return true;
    // A release counts only where its button went down: press on one control, let go over another,
    // and the second handles nothing.
    const bool handled = (!event.IsRelease() || IsButtonHeld(GetButton(event))) && DispatchToItself(event);
    // If the event was routed, the child has already chosen the cursor, and setting it here would
    // replace that choice.
    if (self && !routed)
        UpdateCursor(ToLocal(event));
    return handled;
}

// The preparation sets focus, capture and held buttons before the handler sees a press; the
// follow-up clears them and posts clicks after it. The follow-up runs even if the handler returns
// false.
bool YControl::DispatchToItself(const YSystemEvent& event) {
    const YControlRef<> self = this;
    PreHandleEvent(event);
    const bool handled = !self || HandleMouseEvent(event);
    if (self)
        PostHandleEvent(event);
    return handled;
}

/// What is tried when neither the control nor its children have handled an event.
bool YControl::FinishDispatch(const YSystemEvent& event) {
    const YControlRef<> self = this;
    bool handled = HandleShortcut(event, ShortcutPhase::IfUnhandled);
    if (IsRoot()) {
        handled = handled || HandleMouseButton(event);
        if (!self)
            return true;
        // Iterates over a copy, because a handler may register a control and so change the list.
        // The references in the copy are checked, as an earlier handler may have destroyed a later
        // control.
        for (const YControlRef<>& control : std::vector(window_->keyControls))
            handled = handled || (control && control->HandleMouseButton(event));
        if (self && helpKey && event.kind == YSystemEvent::KeyDown && event.key == YKey::F1) {
            YControl& under = FindControlAt({event.x, event.y});
            under.ShowHint(under, false);
            return true;
        }
    }
    // With `consumePresses` an unhandled press ends at the control that was hit, so it never
    // reaches the root to start a window drag, unless the controls in between have `passPresses`.
    return handled || !self || (event.IsPress() && root_->consumePresses && !passPresses);
}

// Builds an event that the system did not send. Mouse kinds get the present pointer position and
// buttons, since handlers expect them to be filled in.
bool YControl::Notify(YSystemEvent::Kind kind) {
    YSystemEvent event{.kind = kind};
    if (event.IsMouse()) {
        const YPoint pointer = GetMousePosition();
        event = {.kind = kind, .x = pointer.x, .y = pointer.y, .buttons = QueryMouseButtons()};
    }
    return DispatchEvent(event);
}

bool YControl::ForwardEvent(YControl& target, YSystemEvent event) const {
    if (event.IsMouse()) {
        // Event positions count from the corner of the window. From a window at x 100 to one at x
        // 300 the shift is -200, so x 250 becomes 50.
        const YPoint shift = root_->GetScreenPosition() - target.root_->GetScreenPosition();
        event.x += shift.x;
        event.y += shift.y;
    }
    return target.DispatchEvent(event);
}

void YControl::PreHandleEvent(const YSystemEvent& event) {
    if (event.IsPress() || event.IsDoubleClick()) {
        const YControlRef<> self = this;
        if (event.IsPress())
            SetFocus();
        // The focus change calls handlers, which may have destroyed this control.
        if (!self)
            return;
        const bool leftPress = event.kind == YSystemEvent::LeftDown;
        if (leftPress && link && contentRect_.Contains(ToLocal(event)))
            pressEvent.Post({this, event.x, event.y});
        // `noPressCapture` exempts only the left press; the other buttons and double clicks still
        // capture.
        if (!leftPress || !noPressCapture)
            BeginMouseCapture();
        heldButtons_ |= GetButton(event);
        RepaintForState();
    } else if (event.kind == YSystemEvent::MouseEnter) {
        RepaintForState();
    } else if (event.kind == YSystemEvent::ControlFocusGained || event.kind == YSystemEvent::ControlFocusLost) {
        if (!noStateRepaint)
            Invalidate();
    } else if (event.kind == YSystemEvent::Focus) {
        GetWindowState().active = event.gained;
        if (event.gained)
            UpdateHoverAtMouse();
    }
}

void YControl::PostHandleEvent(const YSystemEvent& event) {
    if (event.IsRelease()) {
        heldButtons_ &= uint8_t(~GetButton(event));
        // With two buttons down, releasing one keeps the capture until the other is released too.
        if (heldButtons_ == 0)
            EndMouseCapture();
        RepaintForState();
    } else if (event.kind == YSystemEvent::MouseLeave) {
        // A button released later over this control then no longer counts as held here, so it
        // makes no click.
        heldButtons_ = 0;
        RepaintForState();
    }
    // Dragging off the content before releasing cancels the click. This step is last, so the
    // button and capture state is already up to date when the click is posted.
    if (auto* clickEvent = FindClickEvent(*this, event); clickEvent && contentRect_.Contains(ToLocal(event)))
        clickEvent->Post({this, event.x, event.y});
}

/// A control without a hover look can still have been painted while it was held.
void YControl::RepaintForState() {
    if (!noStateRepaint && (hoverLook || paintedPressed_))
        Invalidate();
}

/// A key's release counts as handled when its press would be.
bool YControl::HandleShortcut(const YSystemEvent& event, ShortcutPhase phase) {
    if (!shortcutEvent.HasHandlers() || (event.kind != YSystemEvent::KeyDown && event.kind != YSystemEvent::KeyUp))
        return false;
    // In key events `buttons` carries the modifier keys. `kind` tells a handler whether it is
    // asked before the children or after they declined.
    const YOnKeyboardShortcutParams params{
        .sender = this, .key = event.key, .modifiers = event.buttons, .x = event.x, .y = event.y, .kind = int(phase)};
    return event.kind == YSystemEvent::KeyDown ? shortcutEvent.Post(params) : shortcutEvent.HasHandlerFor(params);
}

// Also called for mouse events, which lets the root take moves and the left release while the
// window is being dragged, before any control sees them.
bool YControl::HandleKeyEvent(YControl*, const YSystemEvent& event) {
    if (!IsRoot())
        return HandleShortcut(event, ShortcutPhase::BeforeChildren);

    if (window_->IsDragging() && (event.kind == YSystemEvent::MouseMove || event.kind == YSystemEvent::LeftUp)) {
        // The release carries the last position, so it is applied before the drag ends.
        window_->ContinueDrag(event);
        if (event.kind == YSystemEvent::LeftUp)
            window_->EndDrag();
        HandleMouseEvent(event);
        return true;
    }
    // Some cursors follow the modifier keys.
    if (event.kind == YSystemEvent::KeyDown || event.kind == YSystemEvent::KeyUp)
        UpdateHoverAtMouse();
    return HandleShortcut(event, ShortcutPhase::BeforeChildren);
}

// The default handling, for focus and keys despite the name; mouse events are left unhandled.
bool YControl::HandleMouseEvent(const YSystemEvent& event) {
    if (event.kind == YSystemEvent::Focus) {
        // Focus that goes to a window owned by this one, or is lost while this one is still
        // appearing, does not count as leaving.
        const bool left =
            !event.gained && IsRoot() && !window_->appearing && !window_->Owns(FromSystemWindow(event.other));
        if (left && keepFocus && IsShownModal() && !FindOpenOwnedWindow())
            EndModal(YModalValue::Cancel);
        return false;
    }
    if (event.kind != YSystemEvent::KeyDown && event.kind != YSystemEvent::KeyUp)
        return false;

    // Releases of the keys below are claimed too but do nothing, so a parent does not get half of
    // a key stroke.
    const bool down = event.kind == YSystemEvent::KeyDown;
    switch (event.key) {
    case YKey::Tab:
    case YKey::Left:
    case YKey::Up:
    case YKey::Right:
    case YKey::Down:
        if (down)
            MoveFocus(event.key == YKey::Tab ? !event.Has(YButtons::Shift)
                                             : event.key == YKey::Right || event.key == YKey::Down);
        return true;
    case YKey::Escape:
        if (!root_->closeOnEscape)
            return false;
        if (down)
            OnCloseRequest();
        return true;
    default: return false;
    }
}

bool YControl::HandleMouseButton(const YSystemEvent& event) {
    if (!IsRoot() || event.kind != YSystemEvent::LeftDown)
        return false;
    const YPoint point{event.x, event.y};
    // Edges are tested before the caption, so where the two overlap the window is resized, not
    // moved.
    if (const YFlags<YEdge> edges = GetResizeEdges(point))
        BeginResizeDrag(point, edges);
    else if (CanMoveWindow() && (!moveByCaptionOnly || IsInCaption(point)))
        BeginMoveDrag(point);
    else
        return false;
    return true;
}

void YControl::RegisterKeyControl() {
    auto& controls = GetWindowState().keyControls;
    // Drops dead entries and any earlier one of this control, so registering twice leaves one
    // entry, now at the end. The root is not added, as `FinishDispatch` asks it anyway.
    std::erase_if(controls, [this](const YControl* control) { return !control || control == this; });
    if (!IsRoot())
        controls.push_back(this);
}

void YControl::FireChangeEvent() {
    changeEvent.Post({this});
}

bool YControl::FireChangeEventNow() {
    return changeEvent.Call({this});
}

bool YControl::HandleDroppedFiles(const std::vector<YString>& paths) {
    return parent_ && parent_->HandleDroppedFiles(paths);
}

bool YControl::CanTakeFocus() const {
    // Only ancestors count: a control that is itself collapsed can still take the focus.
    for (const YControl* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        if (ancestor->collapsed_)
            return false;
    // Visibility is not required until the window is live, so the focus can be chosen beforehand.
    return tabStop && inputEnabled && IsEnabledEffective() && (!IsLive() || IsVisibleOnScreen());
}

void YControl::SetFocus() {
    const YControlRef<> self = this;
    if (IsRoot() && !window_->active)
        ActivateWindow();
    if (!self || IsFocused() || !CanTakeFocus())
        return;
    // The new focus is in place before the old control is told. If its handler moves the focus
    // again or destroys this control, the check below suppresses the gain notice.
    if (YControl* previous = std::exchange(GetWindowState().focused, this))
        previous->Notify(YSystemEvent::ControlFocusLost);
    if (self && IsFocused())
        Notify(YSystemEvent::ControlFocusGained);
}

void YControl::FocusNext() {
    MoveFocus(true);
}

void YControl::FocusPrevious() {
    MoveFocus(false);
}

void YControl::MoveFocus(bool forwards) {
    std::vector<YControl*> order;
    CollectTabOrder(*root_, *this, order);
    if (!forwards)
        std::ranges::reverse(order);
    // Puts this control first, so the search wraps round. With A, B, C, D and this being C,
    // forwards tries D, A, B; backwards the list is D, C, B, A and it tries B, A, D.
    std::rotate(order.begin(), std::ranges::find(order, this), order.end());
    for (YControl* candidate : order)
        if (candidate != this && candidate->CanTakeFocus())
            return candidate->SetFocus();

    // With nowhere to go the focus stays, but not on a control that has been hidden or disabled.
    YControl* focused = GetFocusedControl();
    if (focused && !focused->CanTakeFocus()) {
        GetWindowState().focused = {};
        focused->Notify(YSystemEvent::ControlFocusLost);
    }
}

YControl* YControl::GetFocusedControl() const {
    return GetWindowState().focused;
}

bool YControl::ContainsPoint(YPoint point) const {
    return GetStyle().IsInClientArea(*this, point - absolutePosition_);
}

bool YControl::IsInCaption(YPoint point) const {
    return GetStyle().IsInCaption(*this, point - absolutePosition_);
}

YControl* YControl::FindChildAt(YPoint point) const {
    // The first match wins, so where children overlap the earlier one gets the mouse. Disabled
    // children are found as well.
    for (const auto& child : children_)
        if (child->visible_ && child->ContainsPoint(point))
            return child.get();
    return nullptr;
}

YControl& YControl::FindControlAt(YPoint point) {
    YControl* child = FindChildAt(point);
    // Descends to the innermost control, and gives this one if no child matches, even for a point
    // outside it.
    return child ? child->FindControlAt(point) : *this;
}

YPoint YControl::GetMousePosition() const {
    const YSystemWindow* window = GetSystemWindow();
    return window ? window->GetMousePosition() : GetScreenMousePosition() - root_->position_;
}

bool YControl::SetMousePosition(YPoint pointInControl) {
    YSystemWindow* window = GetSystemWindow();
    if (tabletMode || !window)
        return false;
    window->SetMousePosition(pointInControl + absolutePosition_);
    return true;
}

YPoint YControl::GetScreenMousePosition() {
    const YWindows* windows = YWindows::GetInstance();
    return windows ? windows->GetCursorScreenPosition() : YPoint();
}

uint8_t YControl::QueryMouseButtons() {
    const YWindows* windows = YWindows::GetInstance();
    return windows ? windows->GetMouseButtons() : 0;
}

bool YControl::IsTabletMode() {
    return tabletMode;
}

void YControl::SetTabletMode(bool on) {
    tabletMode = on;
}

void YControl::UpdateHover(YControl* child) {
    const Root& window = GetWindowState();
    // Hover is frozen during a drag or capture. Otherwise a held control would get a leave when
    // the pointer slipped off, and forget its buttons. A capture by the root does not freeze it.
    if (window.IsDragging() || (window.captureHolder && !window.captureHolder->IsRoot()))
        return;
    const YControlRef<> self = this;
    YControl* previous = std::exchange(hoverChild_, child);
    if (previous && previous != child && previous->hovered_)
        previous->MouseLeave();
    // Enters only this level; the child enters when the event is dispatched to it, so enters run
    // from the outside inwards.
    if (self && !hovered_)
        MouseEnter();
}

void YControl::MouseEnter() {
    hovered_ = true;
    if (parent_)
        parent_->hoverChild_ = this;
    Notify(YSystemEvent::MouseEnter);
}

void YControl::MouseLeave() {
    const YControlRef<> self = this;
    hovered_ = false;
    // The innermost control leaves first, in the reverse order of entering.
    if (YControl* child = std::exchange(hoverChild_, {}); child && child->hovered_)
        child->MouseLeave();
    if (self)
        Notify(YSystemEvent::MouseLeave);
}

void YControl::BeginMouseCapture() {
    GetWindowState().SetCaptureHolder(this);
}

void YControl::EndMouseCapture() {
    // Also ends a capture held by a descendant, but leaves one held elsewhere alone.
    if (Root& window = GetWindowState(); Contains(window.captureHolder))
        window.SetCaptureHolder(nullptr);
}

bool YControl::HasMouseCapture() const {
    // The root never counts as holder, so its capture does not keep events from its children.
    return parent_ && GetWindowState().captureHolder == this;
}

void YControl::CancelMouseCapture() {
    const YControlRef<> self = this;
    if (YControl* child = GetChildLeadingTo(GetWindowState().captureHolder))
        child->CancelMouseCapture();
    if (!self)
        return;
    if (IsRoot())
        window_->EndDrag();
    else
        EndMouseCapture();
    // No release may follow, so the leave also clears the held buttons, through `PostHandleEvent`.
    MouseLeave();
}

YControl::Cursor YControl::GetCursor(YPoint pointInControl) const {
    if (IsRoot()) {
        const YFlags<YEdge> edges = GetResizeEdges(pointInControl);
        // A corner such as left and top sets both and gives the size cursor; the left edge alone
        // gives the left-right arrow.
        const bool across = edges.HasAny(YEdge::Left | YEdge::Right), down = edges.HasAny(YEdge::Top | YEdge::Bottom);
        if (across && down)
            return YStdCursor::Size;
        return across ? YStdCursor::ArrowLR : down ? YStdCursor::ArrowUD : YStdCursor::Arrow;
    }
    if (link)
        return YStdCursor::Link;
    // The point is converted to the parent's coordinates: (3, 4) in a control at (50, 20) is (13,
    // 14) in a parent at (40, 10).
    if (cursorFromParent)
        return parent_->GetCursor(pointInControl + absolutePosition_ - parent_->absolutePosition_);
    return YStdCursor::Arrow;
}

void YControl::UpdateCursor(YPoint pointInControl) const {
    YSystemWindow* window = GetSystemWindow();
    if (!window)
        return;
    Cursor cursor;
    // A forced cursor wins over the control's own, even when `customCursor` is clear.
    if (const YWindows* windows = YWindows::GetInstance(); windows && windows->GetForcedCursor())
        cursor = *windows->GetForcedCursor();
    else if (root_->customCursor)
        cursor = GetCursor(pointInControl);
    window->SetCursor(cursor.custom ? *cursor.custom : GetStyle().GetCursor(cursor.standard));
}

// Refreshes only the cursor; no enter or leave is sent.
void YControl::UpdateHoverAtMouse() {
    if (!IsLive() || !IsWindowShown())
        return;
    const YPoint pointer = GetMousePosition();
    // The holder of the capture decides the cursor even when the pointer is outside it.
    const YControl* control = GetWindowState().captureHolder;
    if (!control && ContainsPoint(pointer))
        control = &FindControlAt(pointer);
    if (control)
        control->UpdateCursor(pointer - control->absolutePosition_);
}
