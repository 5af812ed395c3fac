#pragma once

/// Marks the calling thread, while the scope lives, as one that a host's realtime deadline waits on: work that can wait
/// goes to another thread. Outside any scope, as in an offline render, it is done at once, so that the output is the
/// same at every run. Scopes nest. Real-time safe.
class YRealtimeScope {
public:
    explicit YRealtimeScope(bool realtime = true);
    ~YRealtimeScope();
    YRealtimeScope(const YRealtimeScope&) = delete;
    YRealtimeScope& operator=(const YRealtimeScope&) = delete;

    static bool IsActive();

private:
    bool outer_;
};
