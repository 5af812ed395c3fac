// A control as a top-level window: showing, closing, owners, moving and resizing.

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "gui/controls/YControlRoot.h"
#include "gui/controls/YDialogHooks.h"
#include "gui/windowing/YWindows.h"

namespace {

YRect GetWorkArea(std::optional<YPoint> point) {
    return YWindows::CreateInstance().GetWorkArea(point);
}

/// Any of the windows may close or destroy the others.
void ForEachLiving(const std::vector<YControlRef<>>& windows, void (YControl::*operation)()) {
    for (const YControlRef<>& window : windows)
        if (window)
            (window.Get()->*operation)();
}

} // namespace

void YControl::InitializeWindow(YControl* owner, const YString& title, bool inTaskBar, YPoint position, YSize size) {
    if (!IsRoot() || window_->systemWindow)
        throw YException("The control cannot become a window.", YErrorCode::BadArgument);
    TakeStyleOf(owner);
    if (controlType_ == YControlType::Empty || controlType_ == YControlType::NoBackground ||
        controlType_ == YControlType::Control)
        controlType_ = YControlType::Window;
    if (captionType_ == YCaptionType::None)
        captionType_ = YCaptionType::Large;
    resizable = {true, true};
    tabStop = false;
    caption_ = title;
    position_ = position;
    size_ = Larger({ScaleX(size.width), ScaleY(size.height)}, {1, 1});
    window_->systemWindow = std::make_unique<YSystemWindow>(*window_, title, inTaskBar, position_, size_);
    SetOwnerWindow(owner);
}

YSystemWindow* YControl::GetSystemWindow() const {
    return GetWindowState().systemWindow.get();
}

YControl* YControl::FromSystemWindow(const YSystemWindow* window) {
    const auto* root = window ? dynamic_cast<const Root*>(&window->GetListener()) : nullptr;
    return root ? &root->control : nullptr;
}

std::vector<YControl*> YControl::GetWindows() {
    std::vector<YControl*> roots;
    if (const YWindows* windows = YWindows::GetInstance())
        for (const YSystemWindow* window : windows->GetWindows())
            if (YControl* root = FromSystemWindow(window))
                roots.push_back(root);
    return roots;
}

void YControl::PrepareToShow() {
    if (!IsRoot())
        return root_->PrepareToShow();
    if (!window_->systemWindow)
        InitializeWindow(window_->owner, caption_, true, position_, size_);

    const YControlRef<> self = this;
    visible_ = true;
    RecomputeLayout();
    window_->open = true;
    if (!window_->focused || !window_->focused->CanTakeFocus())
        FocusNext();
    if (self)
        window_->systemWindow->Show();
    if (self)
        for (YControl* owned : window_->GetOwnedWindows())
            if (owned && owned->window_->open)
                owned->PrepareToShow();
}

YModalValue YControl::ShowModal(YControl* owner) {
    if (!IsRoot())
        return root_->ShowModal(owner);
    const YControlRef<> self = this;
    if (window_->popup == Root::Popup::Modal || !window_->ShowPopup(owner, Root::Popup::Modal))
        return YModalValue::Cancel;

    const auto result = YModalValue(window_->systemWindow->RunModalLoop());
    if (!self)
        return result;
    window_->modalResult = result;
    window_->popup = Root::Popup::No;
    window_->open = false;
    const YControlRef<> ownerWindow = window_->owner;
    DestroyWindow();
    if (ownerWindow)
        ownerWindow->ActivateWindow();
    return result;
}

void YControl::ShowNonModal(YControl* owner) {
    if (Root& window = GetWindowState(); window.popup != Root::Popup::Modal)
        window.ShowPopup(owner, Root::Popup::NonModal);
}

void YControl::Show() {
    const YControlRef<> root = root_;
    root->ShowNonModal(GetOwnerWindow());
    if (root)
        root->RepaintNow();
}

void YControl::EndModal(YModalValue result) {
    Root& window = GetWindowState();
    if (window.popup != Root::Popup::Modal) {
        if (window.popup == Root::Popup::NonModal)
            window.modalResult = result;
        CloseWindow();
    } else if (window.modalResult == YModalValue::None) {
        window.modalResult = result;
        window.systemWindow->EndModal(int(result));
    }
}

YModalValue YControl::GetModalResult() const {
    return GetWindowState().modalResult;
}

void YControl::CloseWindow() {
    if (!IsRoot())
        return root_->CloseWindow();
    const YControlRef<> self = this;
    ForEachLiving(window_->GetOwnedWindows(), &YControl::CloseWindow);
    if (!self)
        return;
    window_->open = false;
    if (!IsWindowShown())
        return;
    DestroyWindow();
    if (self && window_->owner)
        window_->owner->ActivateWindow();
    if (self)
        FireCloseEvent();
}

void YControl::DestroyWindow() {
    if (!IsRoot())
        return root_->DestroyWindow();
    // A modal loop must not run on for a window that nobody can see.
    if (window_->popup == Root::Popup::Modal)
        EndModal(YModalValue::Cancel);
    window_->popup = Root::Popup::No;
    if (!IsWindowShown())
        return;

    const bool accepted = window_->modalResult == YModalValue::None || window_->modalResult == YModalValue::Ok;
    window_->UpdatePositionFromSystem();
    if (autoSaveState && (accepted || !saveOnlyWhenAccepted))
        SaveWindowState();

    const YControlRef<> self = this;
    ForEachLiving(window_->GetOwnedWindows(), &YControl::DestroyWindow);
    if (self && (hovered_ || window_->captureHolder))
        CancelMouseCapture();
    if (self)
        window_->systemWindow->Hide();
    if (!self)
        return;
    visible_ = false;
    NotifyStyleChanged();
}

void YControl::CancelModalTree() {
    const YControlRef<> root = root_;
    ForEachLiving(GetWindowState().GetOwnedWindows(), &YControl::CancelModalTree);
    if (root)
        root->EndModal(YModalValue::Cancel);
}

bool YControl::QueryClose() {
    const auto& ask = YDialogHooks::Get().askQuestion;
    return !confirmClose || !ask || ask(*this, TranslateString("Are you sure you want to close the application?"));
}

void YControl::FireCloseEvent() {
    closeEvent.Call({this});
}

void YControl::OnCloseRequest() {
    const YControlRef<> root = root_;
    if (root->QueryClose() && root)
        root->CancelModalTree();
}

bool YControl::IsWindowShown() const {
    return GetSystemWindow() && GetSystemWindow()->IsVisible();
}

bool YControl::IsShownModal() const {
    return GetWindowState().popup != Root::Popup::No;
}

bool YControl::IsWindowActive() const {
    return GetWindowState().active;
}

void YControl::ActivateWindow() {
    const YControl* blocking = GetWindowState().FindBlockingWindow();
    if (const YControl& target = blocking ? *blocking : *this; target.IsWindowShown())
        target.GetSystemWindow()->Activate();
}

void YControl::UpdateWindowNow() {
    if (IsLive() && GetSystemWindow())
        GetSystemWindow()->Update();
}

void YControl::ProcessPendingMessages() {
    if (YWindows* windows = YWindows::GetInstance())
        windows->ProcessPendingMessages();
}

YControl* YControl::GetOwnerWindow() const {
    return GetWindowState().owner;
}

void YControl::SetOwnerWindow(YControl* owner) {
    Root& window = GetWindowState();
    YControl* ownerRoot = owner ? owner->root_ : nullptr;
    if (ownerRoot == root_ || window.Owns(ownerRoot))
        return;
    if (ownerRoot != window.owner) {
        if (window.owner)
            std::erase(window.owner->window_->ownedWindows, root_);
        if (ownerRoot)
            ownerRoot->window_->ownedWindows.push_back(root_);
        window.owner = ownerRoot;
        TakeStyleOf(ownerRoot);
    }
    if (window.systemWindow)
        window.systemWindow->SetOwnerWindow(ownerRoot ? ownerRoot->GetSystemWindow() : nullptr);
}

YControl* YControl::FindOpenOwnedWindow() const {
    for (YControl* owned : GetWindowState().ownedWindows) {
        if (owned->IsShownModal() && owned->IsVisibleOnScreen())
            return owned;
        if (YControl* inner = owned->FindOpenOwnedWindow())
            return inner;
    }
    return nullptr;
}

YControl* YControl::FindTopOwnedWindow() const {
    YControl* top = nullptr;
    for (YControl* next = FindOpenOwnedWindow(); next; next = next->FindOpenOwnedWindow())
        top = next;
    return top;
}

YControl& YControl::FindModalWindow() const {
    YControl* window = root_;
    while (!window->IsShownModal() && window->GetOwnerWindow())
        window = window->GetOwnerWindow();
    YControl* top = window->FindTopOwnedWindow();
    return top ? *top : *window;
}

void YControl::SetParentWindow(YNativeHandle parent) {
    if (YSystemWindow* window = GetSystemWindow())
        window->SetParentWindow(parent);
}

bool YControl::IsEmbedded() const {
    return GetSystemWindow() && GetSystemWindow()->IsEmbedded();
}

void YControl::SetWindowPosition(YPoint position) {
    // The host places an embedded window.
    if (IsEmbedded())
        return;
    root_->position_ = position;
    if (YSystemWindow* window = GetSystemWindow())
        window->SetPosition(position);
}

void YControl::SetWindowPlacement(const YRect& rect) {
    if (rect.TopLeft() != root_->position_)
        SetWindowPosition(rect.TopLeft());
    root_->SetSize(root_->LimitWindowSize(rect.Size()));
}

void YControl::MoveToScreenPoint(YPoint point) {
    const YRect area = GetWorkArea(point);
    for (YAxis axis : kAxes) {
        const int last = High(area, axis) + 1 - Along(root_->GetEffectiveSize(), axis);
        Along(point, axis) = std::max(std::min(Along(point, axis), last), Low(area, axis));
    }
    SetWindowPosition(point);
}

void YControl::MoveToScreenCenter() {
    if (GetSystemWindow())
        SetWindowPosition(GetWorkAreaOf(GetOwnerWindow()).Center() -
                          YPoint{root_->GetWidth() / 2, root_->GetHeight() / 2});
}

YRect YControl::GetWorkAreaOf(const YControl* control) {
    if (!control)
        return GetWorkArea({});
    return GetWorkArea(control->GetScreenPosition() + control->GetRect().Center());
}

bool YControl::CanMoveWindow() const {
    return root_->movable && !IsEmbedded();
}

bool YControl::IsMaximized() const {
    return GetSystemWindow() && GetSystemWindow()->IsMaximized();
}

void YControl::MaximizeWindow() {
    GetWindowState().ChangeShowState(&YSystemWindow::Maximize);
}

void YControl::RestoreWindowState() {
    GetWindowState().ChangeShowState(&YSystemWindow::Restore);
}

void YControl::OnMaximizeButton() {
    if (IsMaximized())
        RestoreWindowState();
    else
        MaximizeWindow();
}

bool YControl::CanMinimize() const {
    return !IsEmbedded() && (IsRootWindow() || GetOwnerWindow()->CanMinimize());
}

bool YControl::MinimizeWindow() {
    if (!CanMinimize())
        return false;
    for (YControlRef<> window = root_; window && window->GetSystemWindow();) {
        YControl& current = *std::exchange(window, window->GetOwnerWindow());
        current.window_->EndDrag();
        current.GetSystemWindow()->Minimize();
    }
    return true;
}

YFlags<YEdge> YControl::GetResizeEdges(YPoint point) const {
    if (collapsed_ || backgroundBitmap_ || IsMaximized() || FindChildAt(point))
        return {};
    const int width = GetWidth(), height = GetHeight();
    // Corners are easier to hit than edges.
    const int cornerGrip = 4 * resizeBorder;
    const bool nearCorner =
        std::min(point.x, width - point.x) <= cornerGrip && std::min(point.y, height - point.y) <= cornerGrip;
    const int grip = nearCorner ? cornerGrip : resizeBorder;

    YFlags<YEdge> edges;
    if (resizable.x && point.x > width - grip)
        edges |= YEdge::Right;
    else if (resizable.x && point.x < grip && !IsEmbedded())
        edges |= YEdge::Left;
    if (resizable.y && point.y > height - grip)
        edges |= YEdge::Bottom;
    else if (resizable.y && point.y < grip && !IsEmbedded())
        edges |= YEdge::Top;
    return edges;
}

void YControl::BeginResizeDrag(YPoint, YFlags<YEdge> edges) {
    if (Root& window = GetWindowState(); window.BeginDrag())
        window.dragEdges = edges;
}

void YControl::BeginMoveDrag(YPoint pointInWindow) {
    if (Root& window = GetWindowState(); window.BeginDrag())
        window.moveGrab = pointInWindow;
}
