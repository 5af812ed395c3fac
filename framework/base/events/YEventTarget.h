#pragma once

#include "base/YObject.h"

#include <vector>

class YEventBase;

/// The owner of event handlers: when it goes, they are removed from all events. Derive from it, or keep one as a
/// member that stands for a scope of connections. A copy owns no handlers.
class YEventTarget : public YObject {
public:
    YEventTarget() = default;
    YEventTarget(const YEventTarget& other) : YObject(other) {}
    YEventTarget& operator=(const YEventTarget&) { return *this; }
    ~YEventTarget() override { RemoveFromAllEvents(); }

    void RemoveFromAllEvents();

private:
    friend class YEventBase;

    /// Each event that holds a handler of ours, once. Guarded by the framework lock.
    std::vector<YEventBase*> events_;
};
