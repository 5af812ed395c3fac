#pragma once

#include <cstdint>

namespace YClock {

/// Time since an arbitrary moment. It never runs backwards or wraps.
int64_t GetMicroseconds();
inline int64_t GetMilliseconds() {
    return GetMicroseconds() / 1000;
}
/// The processor time that the calling thread has used: unlike the clock, it leaves out what other programs took. On
/// Windows it moves in ticks of the system's timer, about 15 ms, so it suits only long stretches there.
int64_t GetThreadMicroseconds();
/// For timing a stretch of work on one thread: its processor time where that is fine-grained, else the clock.
inline int64_t GetWorkMicroseconds() {
#ifdef _WIN32
    return GetMicroseconds();
#else
    return GetThreadMicroseconds();
#endif
}

struct CalendarTime {
    int year, month, day, hour, minute, second, millisecond;
};
CalendarTime GetUniversalTime();
CalendarTime GetLocalTime();

} // namespace YClock
