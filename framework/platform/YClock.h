#pragma once

#include <cstdint>

namespace YClock {

/// Time since an arbitrary moment. It never runs backwards or wraps.
int64_t GetMicroseconds();
inline int64_t GetMilliseconds() {
    return GetMicroseconds() / 1000;
}

struct CalendarTime {
    int year, month, day, hour, minute, second, millisecond;
};
CalendarTime GetUniversalTime();
CalendarTime GetLocalTime();

} // namespace YClock
