#include "base/events/YEventProcessor.h"

#include "base/events/YEventBase.h"

YEventProcessor::YEventProcessor() {
    // Room for the audio thread to post without allocating.
    constexpr size_t usualBacklog = 256;
    queue_.reserve(usualBacklog);
}

YEventProcessor::~YEventProcessor() {
    YGlobalLockHolder lock;
    while (!queue_.empty())
        queue_.back()->CancelPending();
}

YEventProcessor& YEventProcessor::GetGlobal() {
    static YEventProcessor processor;
    return processor;
}

void YEventProcessor::ProcessEvents() {
    while (true) {
        // The entry and its record are taken in one hold of the lock, so that no cancellation can come between them.
        YGlobalLockHolder lock;
        if (queue_.empty())
            return;
        YEventBase* event = queue_.front();
        queue_.erase(queue_.begin());
        event->DispatchOne(*this, lock);
    }
}

bool YEventProcessor::HasEvents() const {
    YGlobalLockHolder lock;
    return !queue_.empty();
}
