/*
 * Simulates a screen, its windows, the mouse, the keyboard and the clipboard in memory. Windows
 * are kept from back to front, and that order decides who gets the mouse and what a screenshot
 * shows. Input methods first update the simulated state, then deliver the event through the
 * listener's Dispatch, as a real system's message would arrive. Advance moves the clock and
 * produces ticks, while queued steps run one at a time whenever a loop waits for a message.
 */
#include "gui/windowing/offscreen/YOffscreenWindowSystem.h"

#include "gui/windowing/YInvalidRegion.h"

#include <algorithm>
#include <utility>

/// Its pixels change only through Present, so an area that nobody invalidated stays stale, as on a real screen.
class YOffscreenWindow final : public YNativeWindow {
public:
    YOffscreenWindow(YOffscreenWindowSystem& system, Listener& listener, const YRect& rect)
        : system_(system), listener_(listener), position_(rect.TopLeft()), pixels_(rect.Size(), YColors::Black) {
        // The end of the list is the front, so a new window lies before the others, though it
        // stays hidden until SetVisible.
        system_.windows_.push_back(this);
    }

    ~YOffscreenWindow() override {
        // The system's pointers to this window would dangle otherwise. The listener is not told of
        // the lost focus here.
        Withdraw();
        std::erase(system_.windows_, this);
    }

    YNativeHandle GetHandle() const override { return const_cast<YOffscreenWindow*>(this); }
    void SetTitle(const YString&) override {}
    void SetOwner(YNativeWindow*) override {}
    /// Any handle stands for a host's window at the top left of the screen.
    void SetParent(YNativeHandle parent) override {
        if (parent)
            position_ = {};
    }

    YRect GetRect() const override { return YRect::FromSize(position_, pixels_.GetSize()); }
    void SetPosition(YPoint position) override { position_ = position; }
    // The old pixels are discarded, and nothing is invalidated: the window stays black until
    // someone invalidates and paints it.
    void SetSize(YSize size) override { pixels_ = YBitmap(size, YColors::Black); }
    void SetShape(std::span<const YRect> rectangles) override { shape_.assign(rectangles.begin(), rectangles.end()); }

    void SetVisible(bool visible) override {
        shown_ = visible;
        minimized_ = false;
        if (visible) {
            system_.Raise(*this);
            Invalidate(pixels_.GetRect());
        } else if (Withdraw()) {
            system_.GetListener().Dispatch([this] { listener_.OnNativeFocus(false, nullptr); });
        }
    }

    void Minimize() override {
        shown_ = false;
        minimized_ = true;
    }
    bool IsMinimized() const override { return minimized_; }

    void Activate() override {
        system_.Raise(*this);
        system_.SetFocus(this);
    }

    void SetMouseCapture(bool capture) override { system_.captured_ = capture ? this : nullptr; }
    void SetCursor(const std::shared_ptr<const YCursor::Picture>& picture) override { cursor_ = picture; }
    void Invalidate(const YRect& area) override { invalid_.Add(area); }

    void Update() override {
        // Painting may destroy this window, and system_ with it. The reference is therefore kept
        // on the stack, and the list is searched for the window before each area is painted.
        YOffscreenWindowSystem& system = system_;
        for (const YRect& area : invalid_.Take())
            if (std::ranges::count(system.windows_, this))
                system.GetListener().Dispatch([&] { listener_.OnNativePaint(area); });
    }

    void Present(const YBitmap& pixels, const YRect& area) override { pixels_.CopyBlit(area, pixels, area.TopLeft()); }

private:
    friend class YOffscreenWindowSystem;

    /// Gives up the mouse and the keyboard; answers whether it had the latter.
    bool Withdraw() {
        // Must be read before the loop below, which clears focused_.
        const bool hadFocus = system_.focused_ == this;
        for (YOffscreenWindow** role : {&system_.focused_, &system_.captured_, &system_.hovered_})
            if (*role == this)
                *role = nullptr;
        return hadFocus;
    }

    /// In the window's coordinates.
    std::vector<YRect> GetShownAreas() const {
        if (!shown_)
            return {};
        // An empty list stands for a window without a shape, which counts as a whole.
        return shape_.empty() ? std::vector{pixels_.GetRect()} : shape_;
    }

    YOffscreenWindowSystem& system_;
    Listener& listener_;
    YPoint position_;
    YBitmap pixels_;
    std::vector<YRect> shape_;
    YInvalidRegion invalid_;
    std::shared_ptr<const YCursor::Picture> cursor_;
    bool shown_ = false, minimized_ = false;
};

namespace {

// Indexed by Button, so the order must match that of its values.
constexpr uint8_t kButtonBits[] = {YButtons::Left, YButtons::Right, YButtons::Middle};

YSystemEvent::Kind KindFor(YOffscreenWindowSystem::Button button, YSystemEvent::Kind leftKind) {
    // Relies on the kinds for the three buttons following one another in the order of Button: a
    // button with value 1 turns LeftDown into the kind right after it.
    return YSystemEvent::Kind(int(leftKind) + int(button));
}

YOffscreenWindow& WindowOf(YNativeHandle handle) {
    // The cast is unchecked, so the handle must come from GetHandle of a window of this back end
    // that still exists.
    return *static_cast<YOffscreenWindow*>(handle);
}

} // namespace

YOffscreenWindowSystem::YOffscreenWindowSystem(YSize screen) : screen_(screen) {}

std::unique_ptr<YNativeWindow> YOffscreenWindowSystem::CreateNativeWindow(YNativeWindow::Listener& listener,
                                                                          const YString&, bool, const YRect& rect) {
    return std::make_unique<YOffscreenWindow>(*this, listener, rect);
}

YOffscreenWindow* YOffscreenWindowSystem::GetMouseWindow() const {
    // A captured mouse belongs to its holder wherever the pointer is, even outside that window.
    if (captured_)
        return captured_;
    YOffscreenWindow* frontmost = nullptr;
    // Goes on after a hit, because later windows lie further in front and the last hit has to win.
    for (YOffscreenWindow* window : windows_)
        for (const YRect& area : window->GetShownAreas())
            if (area.Contains(pointer_ - window->position_))
                frontmost = window;
    return frontmost;
}

bool YOffscreenWindowSystem::Send(YOffscreenWindow* window, YSystemEvent event) {
    // Callers pass on whatever window they found, so null is normal here: nobody has the focus, or
    // the pointer is over none of our windows.
    if (!window)
        return false;
    // Converts to the window's coordinates: with the pointer at (120, 80) and the window at (100,
    // 50), the event gets (20, 30).
    event.x = pointer_.x - window->position_.x;
    event.y = pointer_.y - window->position_.y;
    event.buttons = buttons_;
    // Stays false when the listener throws, since Dispatch lets no exception out.
    bool handled = false;
    GetListener().Dispatch([&] { handled = window->listener_.OnNativeInput(event); });
    return handled;
}

void YOffscreenWindowSystem::SetFocus(YOffscreenWindow* window) {
    // Changed before anyone is notified, so that listeners already see the new focus, and asking
    // again for the same window does nothing.
    YOffscreenWindow* previous = std::exchange(focused_, window);
    if (previous == window)
        return;
    if (previous)
        GetListener().Dispatch(
            [&] { previous->listener_.OnNativeFocus(false, window ? &window->listener_ : nullptr); });
    // The window that lost the focus may have moved it elsewhere or destroyed this one in its
    // handler. Destruction clears focused_, so the comparison covers both cases without touching
    // the window.
    if (window && focused_ == window)
        GetListener().Dispatch([&] { window->listener_.OnNativeFocus(true, nullptr); });
}

void YOffscreenWindowSystem::Raise(YOffscreenWindow& window) {
    std::erase(windows_, &window);
    windows_.push_back(&window);
}

void YOffscreenWindowSystem::MoveMouse(YPoint point) {
    pointer_ = point;
    // The new window is looked up before hovered_ is overwritten. While the mouse is captured,
    // this is the capture holder.
    YOffscreenWindow* previous = std::exchange(hovered_, GetMouseWindow());
    if (previous != hovered_)
        Send(previous, {.kind = YSystemEvent::MouseLeave});
    // Reads hovered_ again, because handling MouseLeave may have hidden or destroyed that window;
    // hovered_ is then null and Send does nothing.
    Send(hovered_, {.kind = YSystemEvent::MouseMove});
}

void YOffscreenWindowSystem::Press(Button button, bool doubleClick) {
    // Set before the event is sent, so a press reports its own button as down; Release clears the
    // bit first, so a release does not.
    buttons_ |= kButtonBits[int(button)];
    // A press beside all our windows counts as a click on a foreign one and takes the focus away.
    if (YOffscreenWindow* window = GetMouseWindow())
        Send(window, {.kind = KindFor(button, doubleClick ? YSystemEvent::LeftDoubleClick : YSystemEvent::LeftDown)});
    else
        SwitchAway();
}

void YOffscreenWindowSystem::Release(Button button) {
    buttons_ &= ~kButtonBits[int(button)];
    Send(GetMouseWindow(), {.kind = KindFor(button, YSystemEvent::LeftUp)});
}

void YOffscreenWindowSystem::TurnWheel(int distance) {
    Send(GetMouseWindow(), {.kind = YSystemEvent::MouseWheel, .wheel = distance});
}

void YOffscreenWindowSystem::SetModifiers(uint8_t modifiers) {
    // Buttons and modifiers share one set of bits: held buttons are kept, and the modifiers are
    // replaced.
    buttons_ = (buttons_ & YButtons::AnyButton) | (modifiers & YButtons::AnyModifier);
}

bool YOffscreenWindowSystem::SendKey(int key, bool down) {
    return Send(focused_, {.kind = down ? YSystemEvent::KeyDown : YSystemEvent::KeyUp, .key = key});
}

bool YOffscreenWindowSystem::SendCharacter(char16_t character) {
    return Send(focused_, {.kind = YSystemEvent::Character, .character = character});
}

bool YOffscreenWindowSystem::DropFiles(const std::vector<YString>& paths) {
    bool taken = false;
    if (YOffscreenWindow* window = GetMouseWindow(); window && window->listener_.GetTraits().acceptFiles)
        GetListener().Dispatch([&] { taken = window->listener_.OnNativeDrop(paths); });
    return taken;
}

void YOffscreenWindowSystem::SwitchAway(const YString& title) {
    foreignTitle_ = title;
    // Cleared before the listener hears of it, and reported before the loss of the focus.
    if (YOffscreenWindow* window = std::exchange(captured_, nullptr))
        GetListener().Dispatch([&] { window->listener_.OnNativeCaptureLost(); });
    SetFocus(nullptr);
}

void YOffscreenWindowSystem::Close(YNativeHandle window) {
    GetListener().Dispatch([&] { WindowOf(window).listener_.OnNativeClose(); });
}

void YOffscreenWindowSystem::Resize(YNativeHandle window, YSize size) {
    WindowOf(window).SetSize(size);
    // SetSize has left the pixels black, so the whole window must be painted again.
    WindowOf(window).Invalidate(YRect::FromSize(size));
    GetListener().Dispatch([&] { WindowOf(window).listener_.OnNativeResize(size); });
}

void YOffscreenWindowSystem::Maximize(YNativeHandle window) {
    GetListener().Dispatch([&] { WindowOf(window).listener_.OnNativeMaximize(); });
}

void YOffscreenWindowSystem::Destroy(YNativeHandle window) {
    // Takes focus, capture and hover away first, so that no input finds the window by these roles
    // while its listener handles the loss.
    WindowOf(window).Withdraw();
    GetListener().Dispatch([&] { WindowOf(window).listener_.OnNativeDestroyed(); });
}

void YOffscreenWindowSystem::Advance(int milliseconds) {
    // Goes millisecond by millisecond so that no tick is skipped: 25 from a time of 0 ticks at 10
    // and 20. Time also passes while ticking is off.
    for (int left = milliseconds; left > 0; --left) {
        if (++time_ % TickMilliseconds != 0 || !ticking_)
            continue;
        GetListener().Dispatch([this] { GetListener().OnTick(); });
        PaintInvalid();
    }
}

void YOffscreenWindowSystem::Queue(std::function<void()> step) {
    steps_.push_back(std::move(step));
}

bool YOffscreenWindowSystem::PaintInvalid() {
    bool painted = false;
    // Uses an index and reads the size afresh, because painting may add, remove or reorder
    // windows, which would invalidate iterators.
    for (size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i]->shown_ && !windows_[i]->invalid_.IsEmpty()) {
            windows_[i]->Update();
            painted = true;
        }
    }
    return painted;
}

YWindowSystem::Message YOffscreenWindowSystem::ProcessMessage(bool wait) {
    // Remains set only from a call that ran out of steps until the next call or RequestQuit, which
    // uses it to tell that case from a real request to quit.
    outOfSteps_ = false;
    if (std::exchange(quit_, false))
        return Message::Quit;
    const bool painted = PaintInvalid();
    // Steps are left in the queue unless the caller waits, so ProcessPendingMessages merely paints
    // here.
    if (!wait)
        return painted ? Message::Recurring : Message::None;
    outOfSteps_ = steps_.empty();
    if (outOfSteps_)
        return Message::Quit;
    // Taken off the queue before it runs, since the step may queue others, or start a modal loop
    // that goes on with the steps after it.
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return Message::Ordinary;
}

void YOffscreenWindowSystem::RequestQuit() {
    // Running out of steps ends only the loop that did.
    quit_ = !std::exchange(outOfSteps_, false);
}

YBitmap YOffscreenWindowSystem::Screenshot(const YRect& area) {
    PaintInvalid();
    YBitmap image(area.Size(), YColors::Black);
    // Copies from back to front, so that windows in front cover those behind. With the area
    // starting at (80, 40), the corner of a window at (100, 50) lands at (20, 10).
    for (const YOffscreenWindow* window : windows_)
        for (const YRect& shown : window->GetShownAreas())
            image.CopyBlit(shown.Moved(window->position_ - area.TopLeft()), window->pixels_, shown.TopLeft());
    image.SetAlpha(255);
    return image;
}

const YCursor::Picture* YOffscreenWindowSystem::GetCursor() const {
    const YOffscreenWindow* window = GetMouseWindow();
    return window ? window->cursor_.get() : nullptr;
}

void YOffscreenWindowSystem::SetClipboardData(const YString& format, std::span<const uint8_t> bytes) {
    // Text and data replace each other, so the clipboard holds one of them at a time.
    clipboardText_.reset();
    clipboardFormat_ = format;
    clipboardData_.emplace(bytes.begin(), bytes.end());
}

std::optional<std::vector<uint8_t>> YOffscreenWindowSystem::GetClipboardData(const YString& format) {
    // After SetClipboardText the remembered format may still match, but the data has been reset,
    // so the answer is nothing all the same.
    return format == clipboardFormat_ ? clipboardData_ : std::nullopt;
}

void YOffscreenWindowSystem::SetClipboardText(const YString& text) {
    clipboardData_.reset();
    clipboardText_ = text;
}
