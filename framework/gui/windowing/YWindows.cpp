/*
 * Tracks how deeply our code is nested on the stack, and puts off what must not happen in the
 * middle of a message. Dispatch wraps the handling of a message and runs posted events once no
 * other message or back end call is in progress. When the outermost BusyScope ends, it runs the
 * functions left with RunWhenUnwound and disconnects the back end if no window remains. Ticks
 * arrive inside Dispatch and drive the timers.
 */
#include "gui/windowing/YWindows.h"

#include "base/YException.h"
#include "base/events/YEventProcessor.h"
#include "gui/windowing/YSystemWindow.h"
#include "gui/windowing/YTimer.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr int kMouseBlockMilliseconds = 100;
// Bounds of ProcessPendingMessages: all messages, and paints and ticks in a row.
constexpr int kMaximalMessages = 1024, kMaximalRecurring = 10;

std::shared_ptr<YWindows> instance;
/// The manager after DestroyInstance, for as long as its windows or loops keep it alive.
std::weak_ptr<YWindows> leaving;

void RunPostedEvents() {
    GuardEntry("YWindows::RunPostedEvents", [] { YEventProcessor::GetGlobal().ProcessEvents(); });
}

} // namespace

int64_t YWindowSystem::GetTime() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

YWindows& YWindows::CreateInstance(std::unique_ptr<YWindowSystem> windowSystem) {
    // Without a given back end, a manager that is still leaving is taken back into use, so that
    // new windows join those that keep it alive. A back end passed while there is an instance is
    // dropped.
    if (!instance && !windowSystem)
        instance = leaving.lock();
    if (!instance)
        instance = std::make_shared<YWindows>(windowSystem ? std::move(windowSystem) : YWindowSystem::CreateNative());
    return *instance;
}

YWindows* YWindows::GetInstance() {
    return instance ? instance.get() : leaving.lock().get();
}

void YWindows::SetInstance(YWindows* windows) {
    instance = windows ? windows->shared_from_this() : nullptr;
}

void YWindows::DestroyInstance() {
    if (!instance)
        return;
    if (instance->loops_ > 0)
        instance->windowSystem_->KeepLibraryLoaded();
    leaving = std::exchange(instance, nullptr);
}

YWindows::YWindows(std::unique_ptr<YWindowSystem> windowSystem) : windowSystem_(std::move(windowSystem)) {
    windowSystem_->SetListener(this);
}

YWindows::~YWindows() = default;

bool YWindows::ContainsWindow(const YSystemWindow* window) const {
    return std::ranges::find(windows_, window) != windows_.end();
}

YSystemWindow* YWindows::GetForegroundWindow() const {
    const auto found = std::ranges::find_if(windows_, &YSystemWindow::HasFocus);
    return found == windows_.end() ? nullptr : *found;
}

void YWindows::SetInputEnabled(bool mouse, bool keyboard) {
    mouseEnabled_ = mouse;
    keyboardEnabled_ = keyboard;
}

bool YWindows::IsMouseInputAllowed() const {
    return GetTime() >= mouseBlockedUntil_;
}

void YWindows::BlockMouse() {
    // A window hidden at time 1000 blocks the mouse until 1100: input at 1099 is refused, at 1100
    // it is allowed.
    mouseBlockedUntil_ = GetTime() + kMouseBlockMilliseconds;
}

void YWindows::SetCursorOverride(std::optional<YStdCursor> cursor) {
    forcedCursor_ = cursor;
    UpdateHoverUnderMouse();
}

void YWindows::UpdateHoverUnderMouse() {
    if (YSystemWindow* window = GetForegroundWindow())
        window->GetListener().OnUpdateCursor();
}

int YWindows::ProcessPendingMessages() {
    const BusyScope busy(*this);
    int count = 0;
    // An ordinary message sets the row back to 0, so the eleventh paint or tick in a row ends the
    // loop. Without this bound, a window that invalidates itself while painting could hold the
    // host here for long.
    for (int recurring = 0; count < kMaximalMessages && recurring <= kMaximalRecurring; ++count) {
        const YWindowSystem::Message message = windowSystem_->ProcessMessage(false);
        if (message == YWindowSystem::Message::Quit)
            windowSystem_->RequestQuit();
        if (message == YWindowSystem::Message::Quit || message == YWindowSystem::Message::None)
            break;
        recurring = message == YWindowSystem::Message::Recurring ? recurring + 1 : 0;
    }
    RunPostedEvents();
    return count;
}

void YWindows::RunMessageLoop() {
    RunLoop([] { return false; });
}

bool YWindows::RunLoop(const std::function<bool()>& isDone) {
    const BusyScope busy(*this);
    // Whatever call started the loop waits for it, so posted events run inside as they do at the top.
    const int outerCalls = std::exchange(calls_, 0);
    ++loops_;
    bool quit = false;
    while (!quit && !isDone())
        quit = windowSystem_->ProcessMessage(true) == YWindowSystem::Message::Quit;
    --loops_;
    // The CallScopes further up the stack will each subtract one from this counter, so it must
    // have its old value again before they end.
    calls_ = outerCalls;
    return !quit;
}

void YWindows::RunWhenUnwound(std::function<void()> function) {
    if (!IsBusy())
        return function();
    if (loops_ > 0)
        windowSystem_->KeepLibraryLoaded();
    whenUnwound_.push_back(std::move(function));
}

void YWindows::Dispatch(const std::function<void()>& handleMessage) {
    // Outlives the handling, because the message may drop the last other reference to the manager,
    // whose members are still used below.
    const BusyScope busy(*this);
    {
        // Ends before the test below, which therefore finds 0 unless an outer message or back end
        // call is still in progress.
        const CallScope call(*this);
        GuardEntry("YWindowProc (messages)", handleMessage);
    }
    if (calls_ == 0)
        RunPostedEvents();
}

void YWindows::OnTick() {
    // Searched afresh each time, since a tick may start, stop and destroy any timer.
    const int64_t now = GetTime();
    // Comes to an end because Tick moves due_ beyond now before it calls the function, and a timer
    // restarted meanwhile is due later than now too.
    for (;;) {
        const auto due = std::ranges::find_if(timers_, [now](const YTimer* timer) { return timer->due_ <= now; });
        if (due == timers_.end())
            return;
        (*due)->Tick(now);
    }
}

void YWindows::UpdateTicking() {
    windowSystem_->SetTicking(std::ranges::any_of(windows_, &YSystemWindow::IsVisible));
}

void YWindows::Remove(YSystemWindow& window) {
    std::erase(windows_, &window);
    if (captureHolder_ == &window)
        captureHolder_ = nullptr;
    // Windows owned by this one would otherwise be left pointing to a window that is going away.
    for (YSystemWindow* other : windows_)
        if (other->owner_ == &window)
            other->SetOwnerWindow(nullptr);
    UpdateTicking();
}

void YWindows::SetCaptureHolder(YSystemWindow* window) {
    // The new holder is stored before the previous listener is told, so whatever that listener
    // calls finds the new state.
    YSystemWindow* previous = std::exchange(captureHolder_, window);
    if (!previous || previous == window)
        return;
    // Not done on a handover: a back end may keep one capture for all windows, as the offscreen
    // one does, and the release would take it from the new holder.
    if (!window)
        previous->native_->SetMouseCapture(false);
    previous->GetListener().OnCaptureLost();
}

void YWindows::Unwind() {
    // The list is taken out before it runs, since a function may add further ones; the outer loop
    // goes on until none are left.
    while (!whenUnwound_.empty())
        for (const auto& function : std::exchange(whenUnwound_, {}))
            GuardEntry("YWindows::Unwind", function);
    if (windows_.empty())
        windowSystem_->Disconnect();
}

YWindows::BusyScope::BusyScope(YWindows& windows) : windows_(windows.shared_from_this()) {
    ++windows.depth_;
}

YWindows::BusyScope::~BusyScope() {
    // Unwinding happens while depth_ is still 1. Functions that call RunWhenUnwound are thus
    // queued for the next round, and scopes nested in them, going from 2 to 1, do not start a
    // second unwinding.
    if (windows_->depth_ == 1)
        windows_->Unwind();
    --windows_->depth_;
}

YCursorOverride::YCursorOverride(std::optional<YStdCursor> cursor) {
    if (YWindows* windows = YWindows::GetInstance()) {
        previous_ = windows->GetForcedCursor();
        windows->SetCursorOverride(cursor);
    }
}

YCursorOverride::~YCursorOverride() {
    // Looks the manager up again, as it may have gone since the constructor ran. Overrides that
    // overlap must end in reverse order, or an outdated cursor is put back.
    if (YWindows* windows = YWindows::GetInstance())
        GuardEntry("YCursorOverride::~YCursorOverride", [&] { windows->SetCursorOverride(previous_); });
}
