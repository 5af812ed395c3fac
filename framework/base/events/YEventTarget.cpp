#include "base/events/YEventTarget.h"

#include "base/events/YEventBase.h"

void YEventTarget::RemoveFromAllEvents() {
    while (true) {
        std::shared_ptr<const YEventBase::Handlers> former;
        YGlobalLockHolder lock;
        if (events_.empty())
            return;
        former = events_.back()->DisconnectTarget(this);
    }
}
