/*
 * Gives a plug-in's editor its timers, descriptor events and resizing. Handlers are registered in
 * two lists, and each `RunOnce` calls those that are due without waiting.
 */
#include "tools/yhost/YVst3HostFrame.h"

#include "tools/yhost/YHostWindow.h"

#ifndef _WIN32
#include <poll.h>
#endif

void YVst3HostFrame::RunOnce() {
    // By index, as a handler may register and unregister others.
#ifndef _WIN32
    for (size_t i = 0; i < watches_.size(); ++i)
        if (pollfd watched{watches_[i].descriptor, POLLIN}; poll(&watched, 1, 0) > 0)
            watches_[i].handler->onFDIsSet(watched.fd);
#endif
    const Clock::time_point now = Clock::now();
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].due <= now) {
            // Set before the call, as the handler may unregister itself and shift the list.
            // Periods that were missed are not made up for.
            timers_[i].due = now + timers_[i].period;
            timers_[i].handler->onTimer();
        }
    }
}

Vst3::Result YVst3HostFrame::resizeView(Vst3::IPlugView* view, Vst3::ViewRect* size) {
    // The window changes first, then the view is told.
    window_.SetSize({size->right - size->left, size->bottom - size->top});
    return view->onSize(size);
}

Vst3::Result YVst3HostFrame::registerEventHandler(Vst3::IEventHandler* handler, int descriptor) {
    watches_.push_back({handler, descriptor});
    return Result::OK;
}

Vst3::Result YVst3HostFrame::unregisterEventHandler(Vst3::IEventHandler* handler) {
    // Removes all entries of the handler; the number removed decides the result.
    return Vst3::ToResult(std::erase_if(watches_, [&](const Watch& watch) { return watch.handler == handler; }));
}

Vst3::Result YVst3HostFrame::registerTimer(Vst3::ITimerHandler* handler, uint64_t milliseconds) {
    // Due at once, so it first fires in the next `RunOnce`.
    timers_.push_back({handler, std::chrono::milliseconds(milliseconds), Clock::now()});
    return Result::OK;
}

Vst3::Result YVst3HostFrame::unregisterTimer(Vst3::ITimerHandler* handler) {
    return Vst3::ToResult(std::erase_if(timers_, [&](const Timer& timer) { return timer.handler == handler; }));
}
