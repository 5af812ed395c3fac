// The tree, the common settings, help, style and painting.

#include "gui/controls/YControl.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YCaptionBar.h"
#include "gui/controls/YControlRoot.h"
#include "gui/controls/YDialogHooks.h"
#include "gui/controls/YRenderer_YBitmap.h"
#include "gui/controls/layouts/YLayout.h"
#include "gui/windowing/YTimer.h"

#include <atomic>

namespace {

// Each empty id passed to SetID takes the next number, in whichever window the control lies. Which
// number a control gets therefore depends on how many were handed out before it.
std::atomic<unsigned> unnamedControls = 0;
std::atomic<bool> defaultKeepFocus = false;

// Looks below the control, not at the control itself. An invisible child rules out its whole
// subtree, and the search goes deeper only through children marked helpContainer.
bool HasVisibleChildWithHelp(const YControl& control) {
    return std::ranges::any_of(control.GetChildren(), [](const auto& child) {
        return child->IsVisible() && (child->ownHelp || !child->GetHelp().IsEmpty() ||
                                      (child->helpContainer && HasVisibleChildWithHelp(*child)));
    });
}

// Comparing the masked bits with the whole mask demands every modifier at once; a test for
// non-zero would already accept one.
bool AreAllModifiersDown() {
    return (YControl::QueryMouseButtons() & YButtons::AnyModifier) == YButtons::AnyModifier;
}

} // namespace

// Members are initialised in the order of their declaration, so Root's constructor receives a
// control whose parent_ and root_ are set, while the id, the children and the other members
// declared after window_ do not exist yet.
YControl::YControl(YControl* parent, const YString& id)
    : parent_(parent), root_(parent ? parent->root_ : this), window_(parent ? nullptr : std::make_unique<Root>(*this)) {
    SetID(id);
    keepFocus = defaultKeepFocus;
}

YControl::~YControl() {
    RemoveFromAllEvents();
    // The timer's callback holds a bare pointer to this control, so the timer goes before anything
    // that OnTimer could use.
    timer_.reset();
    if (IsRoot()) {
        // Whoever listens may be half destroyed by now, as the derived control is.
        closeEvent.RemoveAllHandlers();
        // Cancelling one window may destroy others, so each reference is tested just before its
        // use.
        for (const YControlRef<>& owned : window_->GetOwnedWindows())
            if (owned)
                owned->CancelModalTree();
        GuardEntry("YControl::~YControl", [this] { CloseWindow(); });
        // The loop counts on SetOwnerWindow(nullptr) to take the window out of ownedWindows. As
        // the list shrinks during the walk, it takes the last entry afresh each time instead of
        // iterating.
        while (!window_->ownedWindows.empty())
            window_->ownedWindows.back()->SetOwnerWindow(nullptr);
        SetOwnerWindow(nullptr);
        // From here on InvalidateRect returns early for the whole tree, so deleting the children
        // below asks for no repaint of a window that is gone.
        live_ = false;
        window_->systemWindow.reset();
    }
    EndMouseCapture();
    if (ownerLayout_)
        ownerLayout_->Remove(*this);
    // The children go while the other members still exist, and before keptObjects_, whose objects
    // they may be using. Starting from 0, this also removes the layouts and detaches the style.
    DeleteChildren();
    lifetime_.reset();
    keptObjects_.clear();
}

void YControl::SetDefaultKeepFocus(bool on) {
    defaultKeepFocus = on;
}

// A refused child is destroyed as the exception leaves, since this function already owns it. The
// returned reference stays valid when the list grows, because the list holds pointers and not the
// controls themselves.
YControl& YControl::Adopt(std::unique_ptr<YControl> child) {
    if (!child || child->parent_ != this)
        throw YException("The control was made for another parent.", YErrorCode::BadArgument);
    return *children_.emplace_back(std::move(child));
}

// Only direct children are found; for any other control this does nothing. The reference passed in
// dangles after a successful call.
void YControl::DeleteChild(YControl& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<YControl>::get);
    if (place == children_.end())
        return;
    InvalidateRect(child.GetRectInParent());
    // It leaves the list before its destructor runs, which may look at the list.
    const std::unique_ptr<YControl> doomed = std::move(*place);
    children_.erase(place);
}

// With `from` at 0 or below every child goes, even those marked keptOnClear; that mark counts only
// for a partial clear. The layouts, the client control and the scroll offset are reset in either
// case, also when the client control itself survives.
bool YControl::DeleteChildren(int from) {
    const bool hadFocusedControl = GetFocusedControl() != nullptr;
    clientControl_ = {};
    RemoveLayouts();
    if (from <= 0)
        DetachStyle();
    // The index moves only past a child that stays, because a deletion shifts the next one into
    // its place. With children A, B and C, `from` 1 and B kept, B moves the index to 2, C is
    // deleted there, and A and B remain.
    for (size_t index = size_t(std::max(from, 0)); index < children_.size();) {
        if (from > 0 && children_[index]->keptOnClear)
            ++index;
        else
            DeleteChild(*children_[index]);
    }
    scrollOffset = {};
    return hadFocusedControl && !GetFocusedControl();
}

// Climbs from the given control, so the cost is its depth and not the size of the tree. Null and
// controls of other windows end in null and give false, which HasFocus relies on when nothing is
// focused.
bool YControl::Contains(const YControl* control) const {
    while (control && control != this)
        control = control->parent_;
    return control != nullptr;
}

// Null when the control is this one or lies outside it, since the climb then passes the root
// without meeting a direct child.
YControl* YControl::GetChildLeadingTo(YControl* control) const {
    while (control && control->parent_ != this)
        control = control->parent_;
    return control;
}

void YControl::SetID(const YString& id) {
    hasOwnId_ = !id.IsEmpty();
    id_ = hasOwnId_ ? id : YString::FromUnsigned(unnamedControls++);
}

// With a length of 3, "title" in the window "Settings" gives "Set_tit". An empty part adds no
// separator, so a length of 0 gives an empty path.
YString YControl::GetIDPath(int length) const {
    const YString above = parent_ ? parent_->GetIDPath(length) : YString();
    const YString own = length < 0 ? id_ : id_.Left(length);
    return above.IsEmpty() || own.IsEmpty() ? above + own : above + u'_' + own;
}

// Removing the old pair first keeps at most one per key, so GetTag can stop at the first match.
void YControl::SetTag(int key, int value) {
    std::erase_if(tags_, [key](const auto& tag) { return tag.first == key; });
    tags_.emplace_back(key, value);
}

std::optional<int> YControl::GetTag(int key) const {
    const auto tag = std::ranges::find(tags_, key, &std::pair<int, int>::first);
    return tag == tags_.end() ? std::nullopt : std::optional(tag->second);
}

void YControl::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    // The style notification, the companion and the change of focus may all run handlers that
    // delete this control, so `self` is tested before members are used again.
    const YControlRef<> self = this;
    // Must be read before visible_ changes. A control that was off the screen, such as one now
    // being shown, gets no style notification.
    const bool wasOnScreen = IsVisibleOnScreen();
    visible_ = visible;
    if (wasOnScreen)
        NotifyStyleChanged();
    if (self && companion)
        companion->SetVisible(visible);
    if (self && IsLive() && !visible && !IsRoot() && HasFocus())
        FocusNext();
    if (!self || !IsLive())
        return;

    // A window only repaints. A control placed by a layout changes the room of its siblings, so
    // the parent is arranged again; a freely placed one affects just its own rectangle.
    if (!parent_) {
        Invalidate();
    } else if (layoutManaged_) {
        if (parent_->IsVisibleOnScreen())
            parent_->UpdateLayout();
    } else {
        parent_->InvalidateRect(GetRectInParent());
        UpdateLayout();
    }
}

bool YControl::IsVisibleOnScreen() const {
    for (const YControl* control = this; control; control = control->parent_)
        if (!control->visible_)
            return false;
    // Only the control's own size is checked here; the ancestors are asked for visibility alone.
    return !GetEffectiveSize().IsEmpty();
}

void YControl::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    const YControlRef<> self = this;
    enabled_ = enabled;
    Invalidate();
    if (companion)
        companion->SetEnabled(enabled);
    if (self && !enabled && HasFocus())
        FocusNext();
}

// A parent that has childrenEnabled off disables its ordinary children but not its frameDecoration
// ones. Both kinds are still disabled when the parent itself is, or anything above it.
bool YControl::IsEnabledEffective() const {
    return enabled_ && (!parent_ || ((frameDecoration || parent_->childrenEnabled) && parent_->IsEnabledEffective()));
}

void YControl::SetCollapsed(bool collapsed) {
    if (collapsed == collapsed_)
        return;
    const YControlRef<> self = this;
    // Set before the ring is told: when controls point at each other in a circle, the early return
    // above ends the round at the first one already in this state.
    collapsed_ = collapsed;
    CollapsedChanged();
    if (self && collapseRing)
        collapseRing->SetCollapsed(collapsed);
    if (self && IsLive())
        Notify(YSystemEvent::CollapsedChanged);
    // Moves the focus only when it is on a control inside this one; a collapsed control that has
    // the focus itself keeps it.
    if (self && collapsed && HasFocus() && !IsFocused())
        FocusNext();
    if (self)
        (parent_ ? parent_ : this)->UpdateLayout();
}

void YControl::SetControlType(YControlType type) {
    controlType_ = type;
    layer_.Free();
    InvalidateRect(GetRect());
}

void YControl::SetFont(YStdFont font) {
    font_ = font == YStdFont::Own ? YStdFont::Normal : font;
    Invalidate();
}

void YControl::SetCaption(const YString& text, YCaptionType type) {
    // Comes before the comparison below, so that setting the same text again still removes the
    // user content and repaints.
    if (std::exchange(captionContent_, std::nullopt))
        InvalidateRect(GetRect());
    if (type == captionType_ && text.EqualsNoCase(caption_))
        return;
    caption_ = text;
    if (IsRoot() && window_->systemWindow)
        window_->systemWindow->SetTitle(text);
    SetCaptionType(type);
}

// Lays out even when the type is unchanged, because SetCaption depends on this call to show a new
// text.
void YControl::SetCaptionType(YCaptionType type) {
    captionType_ = type;
    UpdateLayout();
}

YContent YControl::GetCaptionContent() const {
    return captionContent_ ? *captionContent_ : YContent(caption_);
}

void YControl::SetCaptionButtons(YFlags<YCaptionFlag> buttons) {
    if (std::exchange(captionButtons_, buttons) != buttons)
        UpdateLayout();
}

YCaptionButton& YControl::AddOwnedObject(std::unique_ptr<YCaptionButton> button) {
    return InsertOwnedObject(INT_MAX, std::move(button));
}

YCaptionButton& YControl::InsertOwnedObject(int index, std::unique_ptr<YCaptionButton> button) {
    // With three buttons, an index of 10 becomes 3 and appends, and -1 becomes 0. AddOwnedObject
    // passes INT_MAX to append.
    const auto place = ownedObjects_.begin() + std::clamp(index, 0, int(ownedObjects_.size()));
    YCaptionButton& inserted = **ownedObjects_.insert(place, std::move(button));
    UpdateCaptionBar();
    return inserted;
}

void YControl::ClearOwnedObjects() {
    ownedObjects_.clear();
    UpdateCaptionBar();
}

void YControl::UpdateCaptionBar() {
    if (const YCaptionBar* bar = YCaptionBar::Find(*this))
        YCaptionBar::Prepare(*this, bar->GetRectInParent()).UpdateLayout();
}

void YControl::AppendHelp(YXMLItem& collector) const {
    if (!help_.IsEmpty())
        collector.SetAttribute("info", help_);
}

void YControl::ShowHint(YControl& control, bool explicitRequest) {
    // The call to the root is virtual, so a window that overrides ShowHint receives the requests
    // of all controls that use this version.
    if (!IsRoot())
        root_->ShowHint(control, explicitRequest);
    else if (const auto& showHelp = YDialogHooks::Get().showHelp)
        showHelp(control, explicitRequest);
}

void YControl::OnHelpButtonClick() {
    if (!AreAllModifiersDown())
        ShowHint(*this, true);
    else if (const auto& writeDocumentation = YDialogHooks::Get().writeDocumentation)
        writeDocumentation(*this);
}

void YControl::OnHelpButtonRightClick() {
    if (const auto& saveScreenshot = YDialogHooks::Get().saveWindowScreenshot; saveScreenshot && AreAllModifiersDown())
        saveScreenshot(*this);
}

// Only ever takes the flag away: help that is added later does not bring the button back through
// here, and no layout is triggered.
void YControl::HideHelpButtonIfNoHelp() {
    const auto hasHelp = [](const auto& button) { return button->visible && !button->help.IsEmpty(); };
    if (help_.IsEmpty() && !ProvidesHelp() && !ownHelp && std::ranges::none_of(ownedObjects_, hasHelp) &&
        !HasVisibleChildWithHelp(*this))
        captionButtons_.Clear(YCaptionFlag::Help);
}

YStyle* YControl::FindStyle() const {
    return GetWindowState().GetEffectiveStyle().get();
}

YStyle& YControl::GetStyle() const {
    YStyle* style = FindStyle();
    if (!style)
        throw YException(TranslateString("Style resources have not been loaded."));
    return *style;
}

void YControl::SetStyle(std::shared_ptr<YStyle> style) {
    Root& window = GetWindowState();
    // Holding the previous style keeps it alive while it is compared and released. The comparison
    // is between effective styles, so naming the default explicitly in a window that already
    // follows it is stored but detaches nothing.
    const std::shared_ptr<YStyle> previous = window.GetEffectiveStyle();
    window.style = std::move(style);
    if (window.GetEffectiveStyle() == previous)
        return;
    root_->DetachStyle();
    if (window.GetEffectiveStyle())
        root_->ResetMinimalSize();
}

void YControl::TakeStyleOf(const YControl* other) {
    // Passes on the window's own setting and not its effective style, so a window that follows the
    // default makes this one follow it too.
    if (other)
        SetStyle(other->GetWindowState().style);
}

void YControl::DetachStyle() {
    layer_.Free();
    // The member is emptied before the style is told, and the local pointer keeps the style alive
    // during the call even if this control was its last holder.
    if (const std::shared_ptr<YStyle> style = std::exchange(attachedStyle_, nullptr))
        style->ReleaseControl(*this);
    ForEachChild([](YControl& child) { child.DetachStyle(); });
}

void YControl::NotifyStyleChanged() {
    const YControlRef<> self = this;
    layer_.Free();
    Notify(YSystemEvent::StyleChanged);
    if (self)
        ForEachChild([](YControl& child) {
            if (child.visible_)
                child.NotifyStyleChanged();
        });
}

YColor YControl::GetStyleColor(YStdColor color) const {
    return GetStyle().GetColor(color, this, GetDrawState());
}

YDrawState YControl::GetDrawState() const {
    return {.enabled = IsEnabledEffective(),
            .focused = IsFocused(),
            .hover = hovered_ && hoverLook,
            .pressed = pressedLook && IsButtonHeld(YButtons::Left)};
}

void YControl::PaintBackground(YDrawer& drawer) {
    if (IsRoot() && backgroundBitmap_)
        drawer.BitBlt(backgroundBitmap_->GetRect(), *backgroundBitmap_, {}, 255, YColorOp::Copy);
    else
        GetStyle().PaintControl(*this, drawer);
}

void YControl::Invalidate() {
    InvalidateRect(paintingBounds_);
}

void YControl::InvalidateRect(const YRect& rect) {
    // What falls outside the painting bounds is dropped. While the window is not live the request
    // is lost, not queued, which is why a batch under YLayoutSuspendGuard needs UpdateLayout
    // afterwards.
    const YRect area = YRect::Intersect(rect, paintingBounds_);
    if (area.IsEmpty() || !IsLive() || !IsVisibleOnScreen())
        return;
    YRenderer_YBitmap::InvalidateRect(*this, area);
    // The system window expects its own coordinates: for a control at (10, 20), an area starting
    // at (2, 3) starts at (12, 23) there.
    if (YSystemWindow* window = GetSystemWindow())
        window->InvalidateRect(area.Moved(absolutePosition_));
}

void YControl::RepaintNow() {
    Invalidate();
    UpdateWindowNow();
}

void YControl::SetBackgroundBitmap(std::shared_ptr<const YBitmap> bitmap) {
    backgroundBitmap_ = std::move(bitmap);
    UpdateLayout();
}

void YControl::StartTimer(int milliseconds) {
    // Made at the first start and then reused. The callback calls the virtual OnTimer, so a
    // derived class changes what happens by overriding that.
    if (!timer_)
        timer_ = std::make_unique<YTimer>([this] { OnTimer(); });
    timer_->Start(milliseconds);
}

void YControl::StopTimer() {
    if (timer_)
        timer_->Stop();
}

bool YControl::IsTimerRunning() const {
    return timer_ && timer_->IsRunning();
}
