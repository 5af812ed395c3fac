#pragma once

#include "gui/windowing/YCursor.h"
#include "gui/windowing/YWindowSystem.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class YSystemWindow;
class YTimer;

/// The library's window manager, shared by all its plug-in instances. For the GUI thread.
///
/// We are a guest in the host's process, so there is no thread here. One system timer ticks while a window is shown; it
/// runs the events that other threads have posted and drives all our timers. The back end lets go of the system when
/// the last window is destroyed.
class YWindows final : public std::enable_shared_from_this<YWindows>, private YWindowSystem::Listener {
public:
    /// Makes the manager if there is none, with the given back end or the native one.
    static YWindows& CreateInstance(std::unique_ptr<YWindowSystem> windowSystem = nullptr);
    /// Null while there is none.
    static YWindows* GetInstance();
    /// Uses another module's manager from now on.
    static void SetInstance(YWindows* windows);
    /// The manager goes once its windows and running loops have gone.
    static void DestroyInstance();

    explicit YWindows(std::unique_ptr<YWindowSystem> windowSystem);
    ~YWindows();

    YWindowSystem& GetWindowSystem() const { return *windowSystem_; }
    /// In the order of their creation.
    const std::vector<YSystemWindow*>& GetWindows() const { return windows_; }
    bool ContainsWindow(const YSystemWindow* window) const;
    /// Our window that has the keyboard, if one has.
    YSystemWindow* GetForegroundWindow() const;

    /// The part free of task bars of the monitor nearest to the point, or of the primary monitor.
    YRect GetWorkArea(std::optional<YPoint> point = {}) const { return windowSystem_->GetWorkArea(point); }
    YPoint GetCursorScreenPosition() const { return windowSystem_->GetPointerPosition(); }
    /// YButtons bits.
    uint8_t GetMouseButtons() const { return windowSystem_->GetMouseButtons(); }
    /// Milliseconds on the clock that timers follow, which a test can drive.
    int64_t GetTime() const { return windowSystem_->GetTime(); }

    void SetInputEnabled(bool mouse, bool keyboard);
    /// False for 100 ms after a window was hidden.
    bool IsMouseInputAllowed() const;

    /// The cursor that every window shows in place of its own.
    std::optional<YStdCursor> GetForcedCursor() const { return forcedCursor_; }
    void SetCursorOverride(std::optional<YStdCursor> cursor);
    void UpdateHoverUnderMouse();

    /// Handles a bounded number of waiting messages, then posted events; answers how many messages.
    /// On X11 the host's idle call or run loop must call this; on Win32 the host's own loop delivers our messages.
    int ProcessPendingMessages();
    /// Runs a call from the host as the handling of a message: no exception leaves it, and posted events follow.
    void Dispatch(const std::function<void()>& handleMessage) override;
    /// For a program that has no loop of its own.
    void RunMessageLoop();
    void QuitMessageLoop() { windowSystem_->RequestQuit(); }

    /// Whether our own code is further up the stack, handling a message or running a loop.
    bool IsBusy() const { return depth_ > 0; }
    /// Runs the function once the stack has unwound, or at once when not busy. A host may close a plug-in from inside
    /// one of our modal loops: cancel its windows then, and delete what their callers still use through this.
    void RunWhenUnwound(std::function<void()> function);

private:
    friend class YSystemWindow;
    friend class YTimer;

    /// Marks our code as being on the stack, and keeps the manager alive for it.
    class BusyScope {
    public:
        explicit BusyScope(YWindows& windows);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        std::shared_ptr<YWindows> windows_;
    };

    /// Marks the handling of a message, or a call into the back end. The system may send further messages before
    /// either returns; posted events must not run in the middle of it.
    class CallScope {
    public:
        explicit CallScope(YWindows& windows) : busy_(windows), calls_(++windows.calls_) {}
        ~CallScope() { --calls_; }

    private:
        BusyScope busy_;
        int& calls_;
    };

    void OnTick() override;

    /// False when the application wants to quit.
    bool RunLoop(const std::function<bool()>& isDone);
    void Unwind();
    void UpdateTicking();
    void BlockMouse();
    void Remove(YSystemWindow& window);
    /// Tells the previous holder, if it is another window, that it lost the capture.
    void SetCaptureHolder(YSystemWindow* window);

    std::unique_ptr<YWindowSystem> windowSystem_;
    std::vector<YSystemWindow*> windows_;
    std::vector<YTimer*> timers_;
    std::vector<std::function<void()>> whenUnwound_;
    YSystemWindow* captureHolder_ = nullptr;
    std::optional<YStdCursor> forcedCursor_;
    int64_t mouseBlockedUntil_ = INT64_MIN;
    int depth_ = 0, calls_ = 0, loops_ = 0;
    bool mouseEnabled_ = true, keyboardEnabled_ = true;
};

/// Forces a cursor on all windows, or lifts a forced one, for as long as it lives.
class YCursorOverride {
public:
    explicit YCursorOverride(std::optional<YStdCursor> cursor);
    ~YCursorOverride();
    YCursorOverride(const YCursorOverride&) = delete;
    YCursorOverride& operator=(const YCursorOverride&) = delete;

private:
    std::optional<YStdCursor> previous_;
};
