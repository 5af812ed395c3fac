#include "platform/YClock.h"

#include <windows.h>

namespace {

YClock::CalendarTime GetCalendarTime(void(WINAPI* read)(SYSTEMTIME*)) {
    SYSTEMTIME now;
    read(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

} // namespace

int64_t YClock::GetMicroseconds() {
    constexpr int64_t second = 1'000'000;
    LARGE_INTEGER ticks, rate;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&rate);
    return ticks.QuadPart / rate.QuadPart * second + ticks.QuadPart % rate.QuadPart * second / rate.QuadPart;
}

int64_t YClock::GetThreadMicroseconds() {
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user))
        return 0;
    // In units of 100 ns.
    const auto ticks = [](FILETIME time) { return int64_t(uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime); };
    return (ticks(kernel) + ticks(user)) / 10;
}

YClock::CalendarTime YClock::GetUniversalTime() {
    return GetCalendarTime(::GetSystemTime);
}

YClock::CalendarTime YClock::GetLocalTime() {
    return GetCalendarTime(::GetLocalTime);
}
