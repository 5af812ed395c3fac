#include "base/threads/YRealtimeScope.h"

#include <utility>

namespace {

thread_local bool active = false;

} // namespace

YRealtimeScope::YRealtimeScope(bool realtime) : outer_(std::exchange(active, realtime)) {}

YRealtimeScope::~YRealtimeScope() {
    active = outer_;
}

bool YRealtimeScope::IsActive() {
    return active;
}
