#pragma once

#include <utility>

/// Marks an operation as under way for a scope. False when it was already, as when links lead back to their owner.
class YReentryGuard {
public:
    explicit YReentryGuard(bool& busy) : busy_(busy), wasBusy_(std::exchange(busy, true)) {}
    ~YReentryGuard() { busy_ = wasBusy_; }
    YReentryGuard(const YReentryGuard&) = delete;
    YReentryGuard& operator=(const YReentryGuard&) = delete;

    explicit operator bool() const { return !wasBusy_; }

private:
    bool& busy_;
    bool wasBusy_;
};
