#pragma once

#include "base/text/YString.h"

#include <utility>

// Numbers as text. None of this depends on the host's locale. For parsing see YString::ToInteger and ToDouble.

inline YString FormatInteger(int64_t value, int base = 10, int width = 0, char16_t pad = u' ') {
    return YString::FromInteger(value, base, width, pad);
}
inline YString FormatNumber(uint64_t value, int base = 10, int width = 0, char16_t pad = u' ') {
    return YString::FromUnsigned(value, base, width, pad);
}
inline YString FormatHex8(int32_t value) {
    return YString::FromInteger(value, 16, 8, u'0');
}

/// A precision of 0 to 9 is the number of decimals. From 10 up it is the number of significant digits, without
/// trailing zeros, and an exponent has three digits: 1e-020.
YString FormatFloat(double value, int precision);

/// Seconds as milliseconds, with more decimals the shorter the time: "0.50 ms", "13 ms".
YString FormatDuration(double seconds);

/// The nearest note and its octave: 440 Hz is "A4". Empty when there is no such note.
YString FormatNoteName(double frequency);

/// Throws when the character is not a hexadecimal digit.
int HexDigitValue(char16_t digit);

/// Reads "x,y" or "x;y". What is missing reads as 0.
std::pair<double, double> ParsePoint(const YString& text);
inline std::pair<double, double> ParseNumberPair(const YString& text) {
    return ParsePoint(text);
}
