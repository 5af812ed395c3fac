/*
 * Reads the POSIX clocks: the monotonic one for durations, the thread's own for work done, and the
 * real-time one for calendar dates.
 */
#include "platform/YClock.h"

#include <ctime>

namespace {

YClock::CalendarTime GetCalendarTime(tm* (*split)(const time_t*, tm*)) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    split(&now.tv_sec, &parts);
    // `tm` counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return {parts.tm_year + 1900,        parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
            int(now.tv_nsec / 1'000'000)};
}

} // namespace

int64_t YClock::GetMicroseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

int64_t YClock::GetThreadMicroseconds() {
    timespec used;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return int64_t(used.tv_sec) * 1'000'000 + used.tv_nsec / 1000;
}

YClock::CalendarTime YClock::GetUniversalTime() {
    return GetCalendarTime(gmtime_r);
}

YClock::CalendarTime YClock::GetLocalTime() {
    return GetCalendarTime(localtime_r);
}
