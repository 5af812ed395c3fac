#pragma once

#include "base/events/YKeyboardShortcut.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YControlAttributes.h"
#include "gui/controls/YStyle.h"
#include "gui/windowing/YCursor.h"
#include "gui/windowing/YNativeWindow.h"
#include "gui/windowing/YSystemEvent.h"

#include <concepts>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class YLayout;
class YStatic;
class YSystemWindow;
class YTimer;

struct YOnClickParams {
    YObject* sender = nullptr;
    /// In the window's coordinates.
    int x = 0, y = 0;
    YEventProcessor* processor = nullptr;
};

enum class YEdge : uint8_t { Left = 1, Right = 2, Top = 4, Bottom = 8 };
Y_DECLARE_FLAGS(YEdge);

/// A node of the tree from which every window is built. One without a parent is a window.
///
///     YWindow window(owner, "Settings", "Settings");
///     auto& column = window.AddLayout<YLayoutVertical>();
///     auto& label = column.Create<YStatic>("title", YContent("Gain"));
///     window.ShowModal(owner);
///
/// A control owns its children and layouts. Children are made with `Create`, never with `new`; every control's
/// constructor therefore starts with the parent. Any handler may delete controls: see `YControlRef`.
///
/// Controls belong to the GUI thread, and take no lock. Other threads post events or use a `YControlInvalidator`.
/// Rectangles are inclusive, and like points are in the control's own coordinates unless said otherwise; events carry
/// the window's.
class YControl : public YEventTarget, public YControlAttributes {
public:
    /// When a keyboard shortcut sees a key that is on its way to the focused control.
    enum class ShortcutPhase { IfUnhandled, BeforeChildren };
    /// A standard cursor, or one that the control keeps alive.
    struct Cursor {
        Cursor(YStdCursor cursor = YStdCursor::Arrow) : standard(cursor) {}
        Cursor(const YCursor& cursor) : custom(&cursor) {}

        YStdCursor standard = YStdCursor::Arrow;
        const YCursor* custom = nullptr;
    };

    /// Without an id, it gets a number.
    explicit YControl(YControl* parent, const YString& id = {});
    /// A window that is still open closes and stores its state, without `closeEvent`. By then the members of a derived
    /// class are gone: where children use them, or the class stores state, call `CloseWindow` in its own destructor.
    ~YControl() override;
    YControl(const YControl&) = delete;
    YControl& operator=(const YControl&) = delete;

    /// Posted when a button that went down on the control comes up within its content rectangle.
    YEvent<YOnClickParams> leftClickEvent, rightClickEvent, middleClickEvent;
    YEvent<YOnClickParams> doubleClickEvent, rightDoubleClickEvent, middleDoubleClickEvent;
    /// Posted when the left button goes down on a `link`.
    YEvent<YOnClickParams> pressEvent;
    /// Its value or selection changed.
    YEvent<> changeEvent;
    /// Called, not posted, when a window without a modal loop has closed. A handler may destroy the window.
    YEvent<> closeEvent;
    /// For derived controls to call.
    YCallback<> notifyCallback;
    /// Called in every paint of the window, after the control and its children.
    YCallback<> paintCallback;
    YKeyboardShortcutEvent shortcutEvent;

    // The tree.

    /// Makes a `Control(this, arguments...)` the last child. No layout places it: see `YLayout::Create`.
    template <std::derived_from<YControl> Control, class... Arguments>
    Control& Create(Arguments&&... arguments) {
        return static_cast<Control&>(Adopt(std::make_unique<Control>(this, std::forward<Arguments>(arguments)...)));
    }
    /// Takes a control that was constructed with this one as its parent.
    YControl& Adopt(std::unique_ptr<YControl> child);
    void DeleteChild(YControl& child);
    /// Deletes all layouts, and the children from that index on. True when the focused control was among them.
    bool DeleteChildren(int from = 0);
    /// Keeps an object, such as a bound value or a dialog, until the children have been destroyed.
    template <class Object>
    Object& KeepAlive(std::unique_ptr<Object> object) {
        Object& kept = *object;
        keptObjects_.emplace_back(std::move(object));
        return kept;
    }

    YControl* GetParent() const { return parent_; }
    /// The window.
    YControl& GetRoot() const { return *root_; }
    bool IsRoot() const { return parent_ == nullptr; }
    const std::vector<std::unique_ptr<YControl>>& GetChildren() const { return children_; }
    /// Whether the control is this one or lies in it.
    bool Contains(const YControl* control) const;
    /// The first control of that id, in any letter case, and class, depth first.
    template <class Control = YControl>
    Control* Find(const YString& id) const {
        for (const auto& child : children_) {
            auto* found = child->id_.EqualsNoCase(id) ? dynamic_cast<Control*>(child.get()) : nullptr;
            if (found || (found = child->template Find<Control>(id)))
                return found;
        }
        return nullptr;
    }

    const YString& GetID() const { return id_; }
    void SetID(const YString& id);
    /// The ids from the window down, joined by "_", each cut to `length` unless that is negative.
    YString GetIDPath(int length = -1) const;
    /// Numbers that tell a shared handler which of many controls called it.
    void SetTag(int key, int value);
    std::optional<int> GetTag(int key) const;

    /// Reads the attributes common to all controls, then creates the children. An override calls it first.
    virtual void LoadFromXML(const YXMLItem& element);

    // Settings that take effect at once.

    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    /// Visible with all its ancestors, and not without area.
    bool IsVisibleOnScreen() const;
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled with all its ancestors.
    bool IsEnabledEffective() const;
    bool IsCollapsed() const { return collapsed_; }
    void SetCollapsed(bool collapsed);
    void ToggleCollapsed() { SetCollapsed(!collapsed_); }
    YControlType GetControlType() const { return controlType_; }
    void SetControlType(YControlType type);
    void SetButtonLook(bool on) { SetControlType(on ? YControlType::Button : YControlType::NoBackground); }
    YStdFont GetFont() const { return font_; }
    void SetFont(YStdFont font);

    // Caption and help.

    const YString& GetCaption() const { return caption_; }
    /// A change of letter case alone counts as none.
    void SetCaption(const YString& text, YCaptionType type = YCaptionType::Normal);
    YCaptionType GetCaptionType() const { return captionType_; }
    void SetCaptionType(YCaptionType type);
    /// Shown in place of the caption's text, until that is next set.
    void SetUserContent(YContent content) { captionContent_ = std::move(content); }
    YContent GetCaptionContent() const;
    YFlags<YCaptionFlag> GetCaptionButtons() const { return captionButtons_; }
    void SetCaptionButtons(YFlags<YCaptionFlag> buttons);
    /// The control's own caption buttons, from the left.
    const std::vector<std::unique_ptr<YCaptionButton>>& GetOwnedObjects() const { return ownedObjects_; }
    YCaptionButton& AddOwnedObject(std::unique_ptr<YCaptionButton> button);
    /// The index is clamped.
    YCaptionButton& InsertOwnedObject(int index, std::unique_ptr<YCaptionButton> button);
    void ClearOwnedObjects();
    /// Shows the present state of the caption buttons.
    void UpdateCaptionBar();

    const YString& GetHelp() const { return help_; }
    void SetHelp(const YString& text) { help_ = text; }
    /// Describes the control to the help window; the base sets "info" to the help text.
    virtual void AppendHelp(YXMLItem& collector) const;
    /// Whether `AppendHelp` has more to say than the help text.
    virtual bool ProvidesHelp() const { return false; }
    /// Shows a control's help. The call goes up to the window, which may do it in its own way.
    virtual void ShowHint(YControl& control, bool explicitRequest);
    /// With Ctrl, Alt and Shift held these write the documentation and a screenshot.
    void OnHelpButtonClick();
    void OnHelpButtonRightClick();

    // Style.

    /// The window's, or the default one. Throws `YException` when there is neither.
    YStyle& GetStyle() const;
    /// Null when there is neither.
    YStyle* FindStyle() const;
    /// For the whole window; null follows the default.
    void SetStyle(std::shared_ptr<YStyle> style);
    void TakeStyleOf(const YControl* other);
    /// Tells the style that the control and all in it are leaving it.
    void DetachStyle();
    /// Drops the layers of the control and its visible descendants, and sends them `StyleChanged`.
    void NotifyStyleChanged();
    virtual YColor GetStyleColor(YStdColor color) const;
    /// The style's font for `GetFont`.
    const YFont& GetTextFont() const { return GetStyle().GetFont(font_); }
    int GetMetric(YStdSize metric) const { return GetStyle().GetMetric(metric); }
    int ScaleX(int units) const { return GetStyle().ScaleX(units); }
    int ScaleY(int units) const { return GetStyle().ScaleY(units); }

    // Geometry.

    /// A window's is on the screen. A freely placed child's counts from its parent's client rectangle, and any other's
    /// from its parent's corner.
    YPoint GetPosition() const { return position_; }
    /// Takes effect at the next layout. Windows move with `SetWindowPosition`.
    void SetPosition(YPoint position) { position_ = position; }
    YSize GetSize() const { return size_; }
    /// Not below the minimum; a collapsed control keeps its size.
    virtual void SetSize(YSize size);
    /// Whatever the minimum.
    void SetCurrentSize(YSize size);
    /// Gives it the default size of its type, and no minimum.
    void SetSizeByStyle();
    /// What it takes up now, which is less when collapsed.
    YSize GetEffectiveSize() const;
    int GetWidth() const { return GetEffectiveSize().width; }
    int GetHeight() const { return GetEffectiveSize().height; }
    /// How large the user can make the window.
    YSize GetMaximumSize() const;
    /// Not above the maximum nor below the minimum, which wins where they disagree. Along an axis that the window
    /// cannot stretch, the present length stays.
    YSize LimitWindowSize(YSize size) const;

    YRect GetRect() const { return YRect::FromSize(GetEffectiveSize()); }
    YPoint GetPositionInParent() const;
    YRect GetRectInParent() const { return YRect::FromSize(GetPositionInParent(), GetEffectiveSize()); }
    /// Its corner in the window's coordinates, as last laid out.
    YPoint GetAbsolutePosition() const { return absolutePosition_; }
    YPoint GetScreenPosition() const;
    /// Where the event happened, in the control's coordinates.
    YPoint ToLocal(const YSystemEvent& event) const { return YPoint{event.x, event.y} - absolutePosition_; }
    /// Where it draws its content: inside the frame, and clear of what its layouts place.
    const YRect& GetInclusiveClientRect() const { return contentRect_; }
    /// The same, but moved as the style moves a pressed button's.
    YRect GetContentRect() const { return GetStyle().AdjustContentRect(*this, contentRect_); }
    /// All the room that the style gives its children.
    const YRect& GetClientArea() const { return clientArea_; }
    /// What its layouts leave of that.
    const YRect& GetClientRect() const { return clientRect_; }
    /// The part that its ancestors leave visible.
    const YRect& GetPaintingBounds() const { return paintingBounds_; }

    // Layout.

    /// Appends a `Layout(*this, arguments...)`. Each layout takes its room from what the earlier ones leave.
    template <class Layout, class... Arguments>
    Layout& AddLayout(Arguments&&... arguments) {
        return static_cast<Layout&>(
            AdoptLayout(std::make_unique<Layout>(*this, std::forward<Arguments>(arguments)...)));
    }
    const std::vector<std::unique_ptr<YLayout>>& GetLayouts() const { return layouts_; }
    /// Null when it has none.
    YLayout* GetLastLayout() const;
    /// Makes it the outermost.
    void MoveLayoutToFront(const YLayout& layout);
    void RemoveLayouts();
    /// Adds a label and a child to the last layout, or to a new grid of two columns. The label follows the child.
    YStatic& AddLabeledControl(const YString& text, YControl& child);
    /// The child that fills what the layouts leave.
    YControl* GetClientLayoutControl() const { return clientControl_; }
    void SetClientLayoutControl(YControl* child);
    YLayout* GetOwnerLayout() const { return ownerLayout_; }
    bool IsLayoutManaged() const { return layoutManaged_; }

    /// What its own content needs inside the frame.
    virtual YSize GetContentSize() const { return {}; }
    virtual YSize ComputeContentSize() const { return GetContentSize(); }
    /// By default, that of its children. A window can be resized only along these axes.
    virtual YElasticity GetElasticity() const;
    /// For a `plastic` control: the length of content across `given` that goes with a length along it.
    virtual int ComputePlasticSize(YAxis given, int length) const;
    /// The same in outer lengths.
    int ComputePlasticExtent(YAxis given, int length) const;
    /// Grows the control to hold its children at their present sizes.
    virtual void AdaptSize();
    /// Sets the minimum of the control and all in it, and grows each to that.
    void ComputeMinimalSize();
    /// For layouts: takes up a cell, given in the parent's coordinates.
    void PlaceInRect(const YRect& cell);

    /// Whether the window has been laid out. Until then nothing is arranged or repainted.
    bool IsLive() const { return root_->live_; }
    bool IsInitialized() const { return initialized_; }
    /// Lets the style prepare the control, and arranges its children. Runs again at every layout.
    virtual void Initialize();
    void InitializeAll();
    void ArrangeLayouts();
    /// Arranges and repaints the control and all in it.
    void UpdateLayout();
    /// The window's full pass, which makes it live. The first also measures it and restores its state.
    void RecomputeLayout();
    /// Measures the whole window again, for instance after controls were added.
    void ResetMinimalSize();
    /// Suits a change event: `Invalidate`, then `UpdateLayout`.
    void OnRefresh();

    // Painting.

    virtual YDrawState GetDrawState() const;
    virtual YControlFace GetFace() const { return {}; }
    /// A scroll bar's thumb, given the style's length of each arrow and least length of the thumb.
    virtual YRect GetLocator(int /*arrowSize*/, int /*minimalLength*/) const { return {}; }
    virtual void PaintBackground(YDrawer& drawer);
    virtual void PaintContent(YDrawer&) {}
    /// Brings the look up to date; the base asks for a repaint.
    virtual void Invalidate();
    void InvalidateRect(const YRect& rect);
    /// Paints before it returns.
    void RepaintNow();
    /// A window's picture in place of the style's background; such a window cannot be resized.
    void SetBackgroundBitmap(std::shared_ptr<const YBitmap> bitmap);
    const YBitmap* GetBackgroundBitmap() const { return backgroundBitmap_.get(); }

    // Events.

    /// Routes an event through the control and its children; true when it was handled.
    bool DispatchEvent(const YSystemEvent& event);
    /// Dispatches to a control of another window, translating the point.
    bool ForwardEvent(YControl& target, YSystemEvent event) const;
    /// Sees every event, of mouse and keys alike, before `child` does, where it is bound; true stops it.
    virtual bool HandleKeyEvent(YControl* child, const YSystemEvent& event);
    /// The control's own handling of every kind of event. The base moves the focus on Tab and the arrows, and closes
    /// the window on Escape. An unhandled mouse event other than a press goes on to the parent.
    virtual bool HandleMouseEvent(const YSystemEvent& event);
    /// Offered what nobody in the window handled, after `RegisterKeyControl`. A window starts its drags here.
    virtual bool HandleMouseButton(const YSystemEvent& event);
    void RegisterKeyControl();
    /// Runs the handler, which the target owns, as a posted event when exactly that combination is pressed.
    template <class Target, class Handler>
    void AddShortcut(int key, uint8_t modifiers, Target* target, Handler handler,
                     ShortcutPhase phase = ShortcutPhase::IfUnhandled) {
        shortcutEvent.Add({.key = key, .modifiers = modifiers, .kind = int(phase)}, target, std::move(handler));
    }
    /// Posts `changeEvent`.
    virtual void FireChangeEvent();
    virtual bool FireChangeEventNow();
    /// For a control that `acceptsDroppedFiles`; the base asks the parent.
    virtual bool HandleDroppedFiles(const std::vector<YString>& paths);

    void StartTimer(int milliseconds);
    void StopTimer();
    bool IsTimerRunning() const;

    // Keyboard focus. The tab order is that of the tree.

    bool CanTakeFocus() const;
    void SetFocus();
    void FocusNext();
    void FocusPrevious();
    /// Of the whole window.
    YControl* GetFocusedControl() const;
    bool IsFocused() const { return GetFocusedControl() == this; }
    /// It, or a control in it.
    bool HasFocus() const { return Contains(GetFocusedControl()); }

    // The pointer. These points are in the window's coordinates.

    bool ContainsPoint(YPoint point) const;
    bool IsInCaption(YPoint point) const;
    YControl* FindChildAt(YPoint point) const;
    /// The deepest; this one when no child is there.
    YControl& FindControlAt(YPoint point);
    YPoint GetMousePosition() const;
    YPoint GetMousePositionInControl() const { return GetMousePosition() - absolutePosition_; }
    /// Moves the pointer to a point of the control. False in tablet mode, where it stays.
    bool SetMousePosition(YPoint pointInControl);
    static YPoint GetScreenMousePosition();
    /// `YButtons` bits.
    static uint8_t QueryMouseButtons();
    static bool IsTabletMode();
    static void SetTabletMode(bool on);

    bool IsHovered() const { return hovered_; }
    /// Whether any of these `YButtons` went down on the control and is still held.
    bool IsButtonHeld(uint8_t buttons = YButtons::AnyButton) const { return (heldButtons_ & buttons) != 0; }
    /// These two follow the hover, and send the event of the same name.
    virtual void MouseEnter();
    virtual void MouseLeave();
    /// A press begins the capture and its release ends it, so few controls need to.
    void BeginMouseCapture();
    void EndMouseCapture();
    bool HasMouseCapture() const;
    /// The capture was taken away in mid-drag: no release will come, only `MouseLeave`.
    virtual void CancelMouseCapture();
    virtual Cursor GetCursor(YPoint pointInControl) const;
    /// Shows the cursor that suits the pointer's place.
    void UpdateHoverAtMouse();

    // The window. Called on any of its controls, these act on the root.

    /// Gives a control without a parent its system window. The size is in unscaled units.
    void InitializeWindow(YControl* owner, const YString& title, bool inTaskBar, YPoint position = {},
                          YSize size = {1, 1});
    /// Null until then.
    YSystemWindow* GetSystemWindow() const;
    /// The root that a system window shows; null for null.
    static YControl* FromSystemWindow(const YSystemWindow* window);
    /// In the order of their creation.
    static std::vector<YControl*> GetWindows();
    /// What `keepFocus` starts as in new controls.
    static void SetDefaultKeepFocus(bool on);

    /// Lays the window out and shows it, without making it a popup.
    void PrepareToShow();
    /// Returns once the window has ended. If it was destroyed meanwhile, answers Cancel.
    virtual YModalValue ShowModal(YControl* owner);
    virtual void ShowNonModal(YControl* owner);
    /// Without a modal loop, over its present owner, and painted at once.
    void Show();
    void EndModal(YModalValue result);
    YModalValue GetModalResult() const;
    /// Takes it down with the windows that it owns, and fires `closeEvent`.
    void CloseWindow();
    /// Hides it and saves its state. It can be shown again.
    void DestroyWindow();
    /// Ends it as cancelled, after the windows that it owns.
    void CancelModalTree();
    virtual bool QueryClose();
    virtual void FireCloseEvent();
    /// What the close button does.
    void OnCloseRequest();
    bool IsWindowShown() const;
    /// Shown by `ShowModal` or `ShowNonModal`.
    bool IsShownModal() const;
    /// It has the keyboard.
    bool IsWindowActive() const;
    void ActivateWindow();
    void UpdateWindowNow();
    static void ProcessPendingMessages();

    YControl* GetOwnerWindow() const;
    /// Also takes the owner's style.
    void SetOwnerWindow(YControl* owner);
    /// It has no owner.
    bool IsRootWindow() const { return GetOwnerWindow() == nullptr; }
    /// The first open popup among the windows that it owns, directly or not.
    YControl* FindOpenOwnedWindow() const;
    /// The last in the chain of such popups.
    YControl* FindTopOwnedWindow() const;
    /// The innermost popup of the chain that this window is part of; without one, its outermost owner.
    YControl& FindModalWindow() const;
    /// Embeds it in a host's window; null frees it.
    void SetParentWindow(YNativeHandle parent);
    bool IsEmbedded() const;

    /// These are in screen coordinates.
    void SetWindowPosition(YPoint position);
    /// The size is kept within the window's limits, which a host's sizing through `SetSize` is not.
    void SetWindowPlacement(const YRect& rect);
    /// As near to the point as it fits on the screen there. Needs the window's size: see `RecomputeLayout`.
    void MoveToScreenPoint(YPoint point);
    /// On its owner's screen.
    void MoveToScreenCenter();
    /// Of the screen that shows the control, or of the primary one.
    static YRect GetWorkAreaOf(const YControl* control);

    bool CanMoveWindow() const;
    bool IsMaximized() const;
    void MaximizeWindow();
    void RestoreWindowState();
    void OnMaximizeButton();
    bool CanMinimize() const;
    /// With its owners.
    bool MinimizeWindow();
    virtual YFlags<YEdge> GetResizeEdges(YPoint pointInWindow) const;
    virtual void BeginResizeDrag(YPoint pointInWindow, YFlags<YEdge> edges);
    virtual void BeginMoveDrag(YPoint pointInWindow);

    // Stored state. An override calls the base first.

    /// True when it stored anything.
    virtual bool StoreState(YXMLItem& element) const;
    virtual void LoadState(const YXMLItem& element);
    YString GetStateFileName() const;
    /// Both answer whether they succeeded, and report nothing.
    bool SaveWindowState() const;
    bool LoadStateFile();

protected:
    /// The style has given it these rectangles, which it may change before its layouts take from them.
    virtual void ClientRectChanged(YRect& /*content*/, YRect& /*client*/) {}
    /// Its system window was resized.
    virtual void SizeChanged(YSize /*previous*/, YSize /*size*/) {}
    virtual void CollapsedChanged() {}
    /// The base repaints.
    virtual void OnTimer() { Invalidate(); }

private:
    template <class Control>
    friend class YControlRef;
    friend class YLayout;
    friend class YLayoutSuspendGuard;
    friend class YRenderer_YBitmap;
    class Root;

    Root& GetWindowState() const { return *root_->window_; }
    YLayout& AdoptLayout(std::unique_ptr<YLayout> layout);
    /// The child that the control is or lies in.
    YControl* GetChildLeadingTo(YControl* control) const;
    /// Stays safe when `visit` adds or deletes children. False when it has deleted this control.
    template <class Visitor>
    bool ForEachChild(Visitor visit) {
        const YControlRef<> self = this;
        for (size_t index = 0; self && index < children_.size(); ++index)
            visit(*children_[index]);
        return self;
    }
    void HideHelpButtonIfNoHelp();

    YSize MeasureOuterSize(bool minimal);
    YSize MeasureClientControl(YSize inner, bool minimal) const;
    YSize AdaptPlasticSize(YSize inner);
    void AdaptSizeTree();
    void ResetSizesByStyle();
    void ComputeMinimalSizeTree();
    void UpdateCollapsedSize();
    void UpdatePaintingBounds();

    bool DispatchMouseEvent(const YSystemEvent& event);
    bool DispatchToItself(const YSystemEvent& event);
    bool FinishDispatch(const YSystemEvent& event);
    bool Notify(YSystemEvent::Kind kind);
    void PreHandleEvent(const YSystemEvent& event);
    void PostHandleEvent(const YSystemEvent& event);
    bool HandleShortcut(const YSystemEvent& event, ShortcutPhase phase);
    void RepaintForState();
    void MoveFocus(bool forwards);
    void UpdateHover(YControl* child);
    void UpdateCursor(YPoint pointInControl) const;

    YString GetStateName(const YControl& child) const;
    void LoadWindowPlacement(const YXMLItem& element);

    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
    YControl* parent_;
    YControl* root_;
    /// Only in the root.
    std::unique_ptr<Root> window_;
    YString id_, caption_, help_;
    std::optional<YContent> captionContent_;
    std::vector<std::pair<int, int>> tags_;

    std::vector<std::shared_ptr<void>> keptObjects_;
    std::vector<std::unique_ptr<YCaptionButton>> ownedObjects_;
    std::vector<std::unique_ptr<YControl>> children_;
    std::vector<std::unique_ptr<YLayout>> layouts_;
    YLayout* ownerLayout_ = nullptr;
    YControlRef<> clientControl_, hoverChild_;
    std::unique_ptr<YTimer> timer_;

    YPoint position_, absolutePosition_;
    YSize size_, collapsedSize_;
    YRect contentRect_, clientArea_, clientRect_, paintingBounds_;

    std::shared_ptr<YStyle> attachedStyle_;
    std::shared_ptr<const YBitmap> backgroundBitmap_;
    YBitmap layer_;
    YRect dirtyRect_;

    YControlType controlType_ = YControlType::Control;
    YCaptionType captionType_ = YCaptionType::None;
    YStdFont font_ = YStdFont::Normal;
    YFlags<YCaptionFlag> captionButtons_{YCaptionFlag::Close, YCaptionFlag::Maximize, YCaptionFlag::Minimize,
                                         YCaptionFlag::Help};
    uint8_t heldButtons_ = 0;
    bool hasOwnId_ = false, visible_ = true, enabled_ = true, collapsed_ = false, hovered_ = false;
    bool layoutManaged_ = false, initialized_ = false, live_ = false, paintedPressed_ = false;
};

/// Holds back layout and repaints in a control's window during a batch of changes. Call `UpdateLayout` afterwards.
class YLayoutSuspendGuard {
public:
    explicit YLayoutSuspendGuard(const YControl& control)
        : root_(control.root_), wasLive_(std::exchange(control.root_->live_, false)) {}
    YLayoutSuspendGuard(const YLayoutSuspendGuard&) = delete;
    YLayoutSuspendGuard& operator=(const YLayoutSuspendGuard&) = delete;
    ~YLayoutSuspendGuard() { Restore(); }

    /// Ends it early.
    void Restore() {
        if (YControl* root = std::exchange(root_, nullptr))
            root->live_ = wasLive_;
    }

private:
    YControlRef<> root_;
    bool wasLive_;
};
