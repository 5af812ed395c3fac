#pragma once

#include <cstdint>

namespace YClock {

/// Time since an arbitrary moment. It never runs backwards or wraps.
int64_t GetMicroseconds();
inline int64_t GetMilliseconds() {
    return GetMicroseconds() / 1000;
}
/// The processor time that the calling thread has used: unlike the clock, it leaves out what other programs took.
int64_t GetThreadMicroseconds();

struct CalendarTime {
    int year, month, day, hour, minute, second, millisecond;
};
CalendarTime GetUniversalTime();
CalendarTime GetLocalTime();

} // namespace YClock
