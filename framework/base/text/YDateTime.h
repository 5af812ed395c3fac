#pragma once

#include "base/text/YString.h"

/// A date of the Gregorian calendar, continued back to year 1, and a time of day.
struct YDateTime {
    int year = 1980, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, microsecond = 0;

    /// Now, in UTC or in the local zone.
    void SetToSystemTime();
    void SetToLocalTime();

    /// 0 for 1 January.
    int DayOfYear() const;
    void SetFromDayOfYear(int dayOfYear);
    /// Day 0 is 1 January of year 1, and the seconds count from its start.
    void SetFromDayNumber(int dayNumber);
    void SetFromSeconds(int64_t seconds);
    int64_t ToSeconds() const;
    int64_t ToMicroseconds() const { return ToSeconds() * 1'000'000 + microsecond; }

    YString DateToString() const;
    /// The microseconds follow the point as a plain integer, not as a decimal fraction.
    YString TimeToString(bool withMicroseconds = false) const;
    /// "2011-03-04 05:06:07"
    YString ToString() const;
    /// Reads that form, with or without microseconds. Missing fields get their defaults; a missing time throws.
    void Parse(const YString& text);

    auto operator<=>(const YDateTime&) const = default;
};

/// A duration in its two largest units, translated: "1 hours, 5 min".
YString FormatInterval(int64_t seconds);
