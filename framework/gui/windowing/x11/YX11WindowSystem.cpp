/*
 * Drives the GUI on X11 through a connection that is opened when first needed. The host calls
 * ProcessMessage over and over, and each call does one piece of work: a quit request, else one X
 * event, else a tick or a round of painting; failing all that, it may sleep until the next tick is
 * due. Creating a window leaves the connection open until Disconnect, while the clipboard and
 * pointer calls borrow it through a Lease. The methods share connection_ and the flags without a
 * lock.
 */
#include "gui/windowing/YWindowSystem.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace {
// Xlib defines None as a macro, after which Message::None can no longer be written. So this has to
// stay above the include of YX11Window.h.
constexpr YWindowSystem::Message kNoMessage = YWindowSystem::Message::None; // Before Xlib takes the word.
}

#include "gui/windowing/x11/YX11Window.h"

#include <X11/Xatom.h>

namespace {

/// X11 has no loop that the whole process shares: the host pumps our connection through ProcessMessage.
class YWindowSystemX11 final : public YWindowSystem {
public:
    std::unique_ptr<YNativeWindow> CreateNativeWindow(YNativeWindow::Listener& listener, const YString& title,
                                                      bool inTaskBar, const YRect& rect) override {
        return std::make_unique<YX11Window>(Connect(), listener, title, inTaskBar, rect);
    }

    void Disconnect() override { connection_.reset(); }

    // Xlib may read many events from the socket at once, and the descriptor does not turn readable
    // again for those already queued. So the caller has to repeat the call until it answers None.
    Message ProcessMessage(bool wait) override {
        // The exchange clears the flag, so that one request yields one Quit.
        if (std::exchange(quit_, false))
            return Message::Quit;
        if (HandleEvent())
            return Message::Ordinary;
        // Ticks and paints take turns, so that neither starves the other when the machine is slow.
        tickFirst_ = !tickFirst_;
        if ((tickFirst_ && Tick()) || Paint() || Tick())
            return Message::Recurring;
        if (wait)
            Sleep();
        return kNoMessage;
    }

    void RequestQuit() override { quit_ = true; }
    int GetFileDescriptor() override { return connection_ ? XConnectionNumber(connection_->display) : -1; }
    void SetTicking(bool ticking) override { ticking_ = ticking; }
    YRect GetWorkArea(std::optional<YPoint> point) override { return Lease(*this)->display.GetWorkArea(point); }
    YPoint GetPointerPosition() override { return QueryPointer().position; }
    uint8_t GetMouseButtons() override { return YX11Keyboard::GetButtons(QueryPointer().state); }

    void SetPointerPosition(YPoint position) override {
        const Lease connection(*this);
        YX11Display& display = connection->display;
        XWarpPointer(display, None, display.GetRoot(), 0, 0, 0, 0, position.x, position.y);
        // Moves from before the jump would count as a second one.
        XSync(display, False);
        for (XEvent stale; XCheckTypedEvent(display, MotionNotify, &stale);) {
        }
    }

    void SetClipboardData(const YString& format, std::span<const uint8_t> bytes) override {
        const Lease connection(*this);
        connection->clipboard.Set(connection->display.GetAtom(format.ToUTF8()), bytes);
    }

    std::optional<std::vector<uint8_t>> GetClipboardData(const YString& format) override {
        const Lease connection(*this);
        return connection->clipboard.Get(connection->display.GetAtom(format.ToUTF8()));
    }

    void SetClipboardText(const YString& text) override {
        const std::string utf8 = text.ToUTF8();
        SetClipboardData("UTF8_STRING", {reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()});
    }

    std::optional<YString> GetClipboardText() override {
        // Cuts the text at the first zero byte, or takes all of it when there is none.
        const auto terminated = [](const std::vector<uint8_t>& bytes) {
            return std::string(bytes.begin(), std::ranges::find(bytes, 0));
        };
        // Held here so that the Lease inside GetClipboardData finds the connection open, and both
        // attempts use the same one.
        const Lease connection(*this);
        if (const auto utf8 = GetClipboardData("UTF8_STRING"))
            return YString::FromUTF8(terminated(*utf8));
        if (const auto latin1 = connection->clipboard.Get(XA_STRING))
            return YString::FromNarrowBuffer(terminated(*latin1));
        return {};
    }

private:
    struct Pointer {
        YPoint position;
        unsigned state = 0;
    };

    /// The connection for the length of a call. One that had to be opened for it is closed again.
    class Lease {
    public:
        // opened_ is settled before Connect runs. Of nested leases only the outermost can find no
        // connection, so an inner one does not close it under the outer.
        explicit Lease(YWindowSystemX11& system) : system_(system), opened_(!system.connection_) { system.Connect(); }
        ~Lease() {
            if (opened_)
                system_.Disconnect();
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        YX11Connection* operator->() const { return &*system_.connection_; }

    private:
        YWindowSystemX11& system_;
        bool opened_;
    };

    YX11Connection& Connect() {
        if (!connection_)
            connection_.emplace(GetListener());
        return *connection_;
    }

    Pointer QueryPointer() {
        const Lease connection(*this);
        YX11Display& display = connection->display;
        Pointer pointer;
        Window root, child;
        int x, y;
        XQueryPointer(display, display.GetRoot(), &root, &child, &pointer.position.x, &pointer.position.y, &x, &y,
                      &pointer.state);
        return pointer;
    }

    bool HandleEvent() {
        // XNextEvent blocks when nothing is queued, hence the test before it.
        if (!connection_ || XPending(connection_->display) == 0)
            return false;
        XEvent event;
        XNextEvent(connection_->display, &event);
        if (connection_->keyboard.Filter(event))
            return true;
        if (event.type == SelectionRequest)
            connection_->clipboard.Serve(event.xselectionrequest);
        else if (event.type == MappingNotify)
            XRefreshKeyboardMapping(&event.xmapping);
        else if (YX11Window* window = connection_->Find(event.xany.window))
            GetListener().Dispatch([&] { window->HandleEvent(event); });
        // An event that no window took still counts as work, so ProcessMessage returns before it
        // ticks, paints or sleeps.
        return true;
    }

    bool Tick() {
        const int64_t now = GetTime();
        if (!ticking_ || now < nextTick_)
            return false;
        // The next multiple of TickMilliseconds: if that were 50, a tick at 1234 would set 1234 -
        // 34 + 50 = 1250. Missed ticks are dropped, not made up. This comes before the dispatch,
        // so that a message loop run from within OnTick does not tick again at once.
        nextTick_ = now - now % TickMilliseconds + TickMilliseconds;
        GetListener().Dispatch([this] { GetListener().OnTick(); });
        return true;
    }

    bool Paint() {
        bool painted = false;
        // The connection and the count are read anew on each round, in case an Update closes
        // windows or disconnects.
        for (size_t i = 0; connection_ && i < connection_->windows.size(); ++i) {
            if (connection_->windows[i]->NeedsPaint()) {
                connection_->windows[i]->Update();
                painted = true;
            }
        }
        return painted;
    }

    void Sleep() {
        // The same grid as in Tick: with 50, a call at 1234 waits 16 ms, until 1250. The wait is
        // never 0.
        const int milliseconds = TickMilliseconds - int(GetTime() % TickMilliseconds);
        if (connection_)
            connection_->display.Wait(milliseconds);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

    std::optional<YX11Connection> connection_;
    int64_t nextTick_ = 0;
    bool ticking_ = false, tickFirst_ = false, quit_ = false;
};

} // namespace

std::unique_ptr<YWindowSystem> YWindowSystem::CreateNative() {
    return std::make_unique<YWindowSystemX11>();
}
