#include "base/events/YEventBase.h"

#include <algorithm>
#include <utility>

struct YEventBase::Handler {
    YEventTarget* target;
    Function function;
    Filter filter;
    /// Cleared on removal, for the snapshots that still list the handler.
    std::atomic<bool> connected = true;

    bool Takes(const void* record) const { return connected && (!filter || filter(record)); }
};

YEventBase::~YEventBase() {
    RemoveAllHandlers();
}

void YEventBase::AddHandler(YEventTarget* target, Function function, Filter filter) {
    auto handler = std::make_shared<Handler>();
    handler->target = target;
    handler->function = std::move(function);
    handler->filter = std::move(filter);

    YGlobalLockHolder lock;
    auto handlers = std::make_shared<Handlers>(handlers_ ? *handlers_ : Handlers());
    handlers->push_back(std::move(handler));
    if (target && std::ranges::count(target->events_, this) == 0)
        target->events_.push_back(this);
    handlers_ = std::move(handlers);
    hasHandlers_ = true;
}

template <class Predicate>
std::shared_ptr<const YEventBase::Handlers> YEventBase::Disconnect(Predicate unwanted) {
    if (!handlers_)
        return nullptr;
    Handlers kept;
    for (const auto& handler : *handlers_) {
        if (!unwanted(*handler)) {
            kept.push_back(handler);
            continue;
        }
        handler->connected = false;
        if (handler->target)
            std::erase(handler->target->events_, this);
    }
    hasHandlers_ = !kept.empty();
    return std::exchange(handlers_, kept.empty() ? nullptr : std::make_shared<Handlers>(std::move(kept)));
}

std::shared_ptr<const YEventBase::Handlers> YEventBase::DisconnectTarget(YEventTarget* target) {
    return Disconnect([target](const Handler& handler) { return handler.target == target; });
}

void YEventBase::RemoveTarget(YEventTarget* target) {
    std::shared_ptr<const Handlers> former;
    YGlobalLockHolder lock;
    former = DisconnectTarget(target);
}

void YEventBase::RemoveAllHandlers() {
    std::shared_ptr<const Handlers> former;
    YGlobalLockHolder lock;
    former = Disconnect([](const Handler&) { return true; });
}

bool YEventBase::HasHandlerFor(const void* record) const {
    YGlobalLockHolder lock;
    return handlers_ && std::ranges::any_of(*handlers_, [&](const auto& handler) { return handler->Takes(record); });
}

bool YEventBase::CallHandlers(void* record) const {
    if (!hasHandlers_)
        return false;
    YGlobalLockHolder lock;
    return CallHandlers(record, lock);
}

bool YEventBase::CallHandlers(void* record, YGlobalLockHolder& lock) const {
    const std::shared_ptr<const Handlers> snapshot = handlers_;
    lock.Release();
    if (!snapshot)
        return false;

    bool called = false;
    for (const auto& handler : *snapshot) {
        if (handler->Takes(record)) {
            handler->function(record);
            called = true;
        }
    }
    return called;
}

void YEventBase::LeaveQueue(YEventProcessor& processor) {
    std::erase(processor.queue_, this);
}
