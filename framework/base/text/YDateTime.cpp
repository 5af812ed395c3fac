/*
 * Converts date and time fields to and from day numbers, second counts and text. Day numbers and
 * seconds both count from the start of 1 January of year 1, and std::chrono supplies the calendar,
 * leap years included. The conversions build on each other: seconds go through day numbers, which
 * are the days before the year plus the zero-based day of the year.
 */
#include "base/text/YDateTime.h"

#include "base/YException.h"
#include "base/text/YFormatScanner.h"
#include "base/text/YFormatter.h"
#include "platform/YClock.h"

#include <algorithm>
#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr const char* kDateFormat = "{0:04}-{1:02}-{2:02}";
constexpr const char* kTimeFormat = "{0:02}:{1:02}:{2:02}";
constexpr const char* kPreciseTimeFormat = "{0:02}:{1:02}:{2:02}.{3}";

chrono::sys_days GetFirstDay(int year, int month = 1) {
    // A month out of range becomes January or December, so the date is never built from an invalid
    // month.
    return chrono::year(year) / std::clamp(month, 1, 12) / 1;
}

// Year 1 gives 0 and year 2 gives 365.
int GetDayNumberOfYear(int year) {
    return int((GetFirstDay(year) - GetFirstDay(1)).count());
}

YDateTime FromClock(const YClock::CalendarTime& time) {
    return {time.year, time.month, time.day, time.hour, time.minute, time.second, time.millisecond * 1000};
}

} // namespace

void YDateTime::SetToSystemTime() {
    *this = FromClock(YClock::GetUniversalTime());
}

void YDateTime::SetToLocalTime() {
    *this = FromClock(YClock::GetLocalTime());
}

int YDateTime::DayOfYear() const {
    // Counts from zero: 1 January gives 0 and 1 February gives 31. The day is not clamped, so one
    // past the month's end runs on into the next.
    return int((GetFirstDay(year, month) - GetFirstDay(year)).count()) + day - 1;
}

void YDateTime::SetFromDayOfYear(int dayOfYear) {
    // A number past the end of the year rolls over: 365 in 2023 becomes 1 January 2024. The time
    // of day is kept.
    SetFromDayNumber(GetDayNumberOfYear(year) + dayOfYear);
}

void YDateTime::SetFromDayNumber(int dayNumber) {
    const chrono::year_month_day date = GetFirstDay(1) + chrono::days(dayNumber);
    year = int(date.year());
    month = int(unsigned(date.month()));
    day = int(unsigned(date.day()));
}

void YDateTime::SetFromSeconds(int64_t seconds) {
    // For 90061 this gives day number 1, and the lines below give 1 hour, 1 minute and 1 second: 2
    // January of year 1, 01:01:01.
    SetFromDayNumber(int(seconds / kDay));
    hour = int(seconds % kDay / kHour);
    minute = int(seconds % kHour / kMinute);
    second = int(seconds % kMinute);
    microsecond = 0;
}

int64_t YDateTime::ToSeconds() const {
    // The cast comes before the multiplication because the seconds of some 70 years already
    // overflow an int. Microseconds are dropped.
    return int64_t(GetDayNumberOfYear(year) + DayOfYear()) * kDay + hour * kHour + minute * kMinute + second;
}

YString YDateTime::DateToString() const {
    return Format(kDateFormat, year, month, day);
}

YString YDateTime::TimeToString(bool withMicroseconds) const {
    // The format without a fraction has no place for the last argument and leaves it out.
    return Format(withMicroseconds ? kPreciseTimeFormat : kTimeFormat, hour, minute, second, microsecond);
}

YString YDateTime::ToString() const {
    return DateToString() + u' ' + TimeToString();
}

void YDateTime::Parse(const YString& text) {
    *this = {};
    // Trimming comes first so that a leading space is not taken for the one between date and time.
    // The fields are already reset here, so a failure does not bring back the old value.
    const YString trimmed = text.Trimmed();
    const int space = trimmed.Find(u' ');
    if (space < 0)
        throw YException("Invalid datetime format.");

    // Narrow fields keep the arithmetic on them in range, whatever the text says.
    auto readYear = int16_t(year);
    uint8_t readMonth = 1, readDay = 1, readHour = 0, readMinute = 0, readSecond = 0;
    YFormatScanner(kDateFormat, trimmed.Left(space)) >> readYear >> readMonth >> readDay;
    YFormatScanner(kPreciseTimeFormat, trimmed.Mid(space + 1)) >> readHour >> readMinute >> readSecond >> microsecond;
    *this = {readYear, readMonth, readDay, readHour, readMinute, readSecond, microsecond};
}

YString FormatInterval(int64_t seconds) {
    // Shows the two largest units and cuts off the rest without rounding: 3725 seconds give 1 hour
    // and 2 minutes, and the last 5 seconds are lost.
    if (seconds >= kDay)
        return FormatTranslated("{0} days, {1} hours", seconds / kDay, seconds % kDay / kHour);
    if (seconds >= kHour)
        return FormatTranslated("{0} hours, {1} min", seconds / kHour, seconds % kHour / kMinute);
    return FormatTranslated("{0} min, {1} sec", seconds / kMinute, seconds % kMinute);
}
