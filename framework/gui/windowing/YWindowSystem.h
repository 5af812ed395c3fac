#pragma once

#include "gui/windowing/YNativeWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

/// A back end: the one place where the toolkit meets Win32, X11 or a test's imaginary screen.
/// It connects to the system when first needed. For the GUI thread.
class YWindowSystem {
public:
    class Listener {
    public:
        /// Runs the handling of one message; the listener then does what had to wait for it, such as posted events.
        /// The back end and its windows may be gone afterwards, unless the message came through ProcessMessage.
        virtual void Dispatch(const std::function<void()>& handleMessage) = 0;
        /// Comes within Dispatch, about every TickMilliseconds while ticking.
        virtual void OnTick() = 0;

    protected:
        ~Listener() = default;
    };

    /// What ProcessMessage met.
    enum class Message {
        None,
        Ordinary,
        Recurring, ///< A paint or a tick: these may never run out.
        Quit,      ///< The application wants to end. RequestQuit passes that on to the loops further out.
    };

    static constexpr int TickMilliseconds = 10;

    /// The back end of the system that we were built for.
    static std::unique_ptr<YWindowSystem> CreateNative();

    virtual ~YWindowSystem() = default;
    void SetListener(Listener* listener) { listener_ = listener; }

    /// Makes a hidden window; throws YException when the system refuses.
    virtual std::unique_ptr<YNativeWindow> CreateNativeWindow(YNativeWindow::Listener& listener, const YString& title,
                                                              bool inTaskBar, const YRect& rect) = 0;
    /// Gives back all that we hold of the system. Called when no window is left.
    virtual void Disconnect() = 0;

    /// Handles one message. With `wait` it first sleeps until there is one, though not for long.
    virtual Message ProcessMessage(bool wait) = 0;
    virtual void RequestQuit() = 0;
    /// Called when the host may unload us from inside one of our own loops, which must still have code to return to.
    virtual void KeepLibraryLoaded() {}
    /// Becomes readable when there are messages, where the host's loop does not deliver them by itself; else -1.
    virtual int GetFileDescriptor() { return -1; }

    /// Milliseconds on a steady clock.
    virtual int64_t GetTime() const;
    virtual void SetTicking(bool ticking) = 0;

    /// The part free of task bars of the monitor nearest to the point, or of the primary monitor.
    virtual YRect GetWorkArea(std::optional<YPoint> point) = 0;
    virtual YPoint GetPointerPosition() = 0;
    virtual void SetPointerPosition(YPoint position) = 0;
    /// YButtons bits.
    virtual uint8_t GetMouseButtons() = 0;
    /// The title of the window under the pointer, on systems whose hosts take the focus without a click.
    virtual YString GetTitleUnderPointer() { return {}; }

    /// The getters answer nothing when the clipboard lacks the format; other failures throw YException.
    virtual void SetClipboardData(const YString& format, std::span<const uint8_t> bytes) = 0;
    virtual std::optional<std::vector<uint8_t>> GetClipboardData(const YString& format) = 0;
    virtual void SetClipboardText(const YString& text) = 0;
    virtual std::optional<YString> GetClipboardText() = 0;

protected:
    Listener& GetListener() const { return *listener_; }

private:
    Listener* listener_ = nullptr;
};
