/*
 * Shows the progress of a long run, from `Begin` through `Wait` for each step to `End`, which
 * removes the window. `Wait` does nothing without a window.
 */
#include "editors/shell/YProgressWindowSink.h"

#include "gui/dialogs/messages/YProgressWindow.h"
#include "platform/YClock.h"
#include "platform/YNativeThread.h"

namespace {

/// Between two looks at the windows' messages.
constexpr int kPollMilliseconds = 10;

} // namespace

YProgressWindowSink::YProgressWindowSink(YControl& owner) : owner_(owner) {}

YProgressWindowSink::~YProgressWindowSink() = default;

void YProgressWindowSink::Begin(const YString& text, int stepCount) {
    window_ = std::make_unique<YProgressWindow>(
        &owner_, YProgressWindow::Settings{.message = text, .maximum = double(stepCount)});
    window_->Show();
}

void YProgressWindowSink::Wait(int step, int milliseconds) {
    if (!window_)
        return;
    window_->SetProgress(step);
    // Looks at the messages, sleeps 10 ms and repeats until the time is up. With 0 ms only the
    // progress is set.
    for (const int64_t end = YClock::GetMilliseconds() + milliseconds; YClock::GetMilliseconds() < end;) {
        window_->Update();
        YNativeThread::Sleep(kPollMilliseconds);
    }
}

void YProgressWindowSink::End() {
    window_.reset();
}
