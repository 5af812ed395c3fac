#pragma once

#include "base/events/YEventProcessor.h"
#include "base/events/YEventTarget.h"
#include "base/threads/YLock.h"

#include <atomic>
#include <functional>
#include <memory>

/// The handler list behind YCallback and YEvent, which give the records their type.
///
/// Handlers run without the framework lock, from a snapshot of the list. So a handler may add and remove handlers, and
/// destroy targets or the event itself: what it removes is not called any more, and what it adds is called next time.
class YEventBase : public YEventTarget {
public:
    YEventBase() = default;
    ~YEventBase() override;
    YEventBase(const YEventBase&) = delete;
    YEventBase& operator=(const YEventBase&) = delete;

    bool HasHandlers() const { return hasHandlers_; }
    /// Removes every handler of that target; null names those without one.
    void RemoveTarget(YEventTarget* target);
    void RemoveAllHandlers();
    /// Drops the records that were posted and not yet dispatched.
    virtual void CancelPending() {}

protected:
    using Function = std::function<void(void* record)>;
    using Filter = std::function<bool(const void* record)>;

    void AddHandler(YEventTarget* target, Function function, Filter filter = {});
    bool HasHandlerFor(const void* record) const;
    /// False when no handler took the record. The event may be gone afterwards.
    bool CallHandlers(void* record) const;
    /// The same for a caller that holds the framework lock, which is released before the first handler runs.
    bool CallHandlers(void* record, YGlobalLockHolder& lock) const;

    // These two need the framework lock.
    void EnterQueue(YEventProcessor& processor) { processor.queue_.push_back(this); }
    void LeaveQueue(YEventProcessor& processor);

private:
    friend class YEventProcessor;
    friend class YEventTarget;
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    /// Calls the handlers with the oldest record that was posted to the processor.
    virtual void DispatchOne(YEventProcessor&, YGlobalLockHolder&) {}
    /// Needs the framework lock. Returns the former list, to be dropped once the lock is released.
    template <class Predicate>
    std::shared_ptr<const Handlers> Disconnect(Predicate unwanted);
    std::shared_ptr<const Handlers> DisconnectTarget(YEventTarget* target);

    std::shared_ptr<const Handlers> handlers_;
    std::atomic<bool> hasHandlers_ = false;
};
