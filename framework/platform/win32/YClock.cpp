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

YClock::CalendarTime YClock::GetUniversalTime() {
    return GetCalendarTime(::GetSystemTime);
}

YClock::CalendarTime YClock::GetLocalTime() {
    return GetCalendarTime(::GetLocalTime);
}
