#pragma once

#include "base/events/YCallback.h"

#include <algorithm>

/// A YCallback whose records can also be posted, from any thread, to be handled later on the GUI thread.
/// Records still pending when the event goes are dropped.
template <class Params = YOnNotifyParams, class Kind = YHandlerNoAdditionals>
class YEvent : public YCallback<Params, Kind> {
public:
    ~YEvent() override { YEvent::CancelPending(); }

    /// False, and nothing is queued, when no handler would take the record.
    bool Post(YEventProcessor& processor, Params params) {
        if constexpr (requires { params.processor = &processor; })
            params.processor = &processor;
        YGlobalLockHolder lock;
        if (!this->HasHandlerFor(params))
            return false;
        pending_.push_back({&processor, std::move(params)});
        this->EnterQueue(processor);
        return true;
    }
    bool Post(Params params = {}) { return Post(YEventProcessor::GetGlobal(), std::move(params)); }

    /// Posts when there is a processor, and otherwise calls.
    bool CallOrPost(YEventProcessor* processor, const Params& params) {
        return processor ? Post(*processor, params) : this->Call(params);
    }
    /// Makes this event repeat another: what was posted is posted again, and what was called is called.
    void ForwardFrom(YCallback<Params, Kind>& source) {
        source.Add(this, [this](const Params& params) { CallOrPost(params.processor, params); });
    }

    /// Makes room, so that posting that many records allocates nothing.
    void ReservePending(int count) {
        YGlobalLockHolder lock;
        pending_.reserve(size_t(count));
    }

    void CancelPending() final {
        YGlobalLockHolder lock;
        for (const Pending& pending : pending_)
            this->LeaveQueue(*pending.processor);
        pending_.clear();
    }

private:
    struct Pending {
        YEventProcessor* processor;
        Params params;
    };

    void DispatchOne(YEventProcessor& processor, YGlobalLockHolder& lock) final {
        const auto oldest = std::ranges::find(pending_, &processor, &Pending::processor);
        if (oldest == pending_.end())
            return; // Nothing to dispatch.
        Params params = std::move(oldest->params);
        pending_.erase(oldest);
        this->CallHandlers(&params, lock);
    }

    std::vector<Pending> pending_;
};

/// For owners that offer nothing but a notification of change.
struct YNotifier : YObject {
    YEvent<YOnNotifyParams> changed;
};
