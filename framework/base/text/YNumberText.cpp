/*
 * Converts numbers to and from text, and formats durations, note names and points on top of that.
 * Integers of both signs share `PadDigits`, which works on an unsigned magnitude. Reals go through
 * `std::to_chars` and `std::from_chars`, which ignore the locale, with corrections around them for
 * signs, overflow and the form of the exponent.
 */
#include "base/text/YNumberText.h"

#include "base/YException.h"
#include "base/text/YCharacter.h"
#include "base/text/YFormatScanner.h"
#include "base/text/YNoteNames.h"
#include "base/text/YTranslation.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2. Comparing the remainder
// avoids adding 0.5 first, which would lift the largest double below 0.5 to 1.
double RoundHalfUp(double value) {
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

// The width counts digits only, and the sign goes before the padding: -42 with width 5 and pad "0"
// is "-00042". Clamping the base to at least 2 is what makes 64 places enough for any value.
YString PadDigits(bool negative, uint64_t magnitude, int base, int width, char16_t pad) {
    char16_t digits[64];
    char16_t* first = std::end(digits);
    const auto radix = unsigned(std::clamp(base, 2, 16));
    // The loop runs at least once, so that 0 gives "0".
    do {
        *--first = u"0123456789ABCDEF"[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);

    const std::u16string_view number(first, std::end(digits));
    YString text = negative ? u"-"_y : YString();
    text.AppendRepeated(pad, std::max(width, 0) - int(number.size())).AppendUnits(number);
    return text;
}

/// For a number that no double can hold: whether it is too large rather than too small.
bool IsHuge(std::string_view number) {
    const size_t exponentMark = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, exponentMark);
    const double point = double(std::min(digits.find('.'), digits.size()));
    const double exponent = digits.size() < number.size() ? YString(number.substr(exponentMark + 1)).ToDouble() : 0;
    // Estimates the power of ten from the distance between the point and the first nonzero digit,
    // plus the exponent. "1e-400" gives 1 - 0 - 400, too small; "0.001e400" gives 1 - 4 + 400, too
    // large. Doubles keep an absurdly long exponent from overflowing the sum.
    return point - double(digits.find_first_of("123456789")) + exponent > 0;
}

} // namespace

YString YString::FromInteger(int64_t value, int base, int width, char16_t pad) {
    // Subtracting in unsigned arithmetic also works for the lowest `int64_t`, whose negation would
    // overflow.
    return PadDigits(value < 0, value < 0 ? 0 - uint64_t(value) : uint64_t(value), base, width, pad);
}

YString YString::FromUnsigned(uint64_t value, int base, int width, char16_t pad) {
    return PadDigits(false, value, base, width, pad);
}

// Reads a minus and then digits up to the first unit that is none in this base; the terminating
// zero ends the loop at the latest. Blanks are not skipped, and values too large wrap modulo 2^64.
// `used` includes the sign: "-12a" gives -12 and 3.
int64_t YString::ToInteger(int base, int* used) const noexcept {
    const bool negative = text_[0] == u'-';
    int index = negative ? 1 : 0;
    uint64_t value = 0;
    for (int digit = 0; (digit = YCharacter::DigitValue(text_[index])) >= 0 && digit < base; ++index)
        value = value * unsigned(base) + unsigned(digit);
    if (used)
        *used = index;
    return int64_t(negative ? 0 - value : value);
}

double YString::ToDouble() const {
    const std::string bytes = ToNarrow();
    const char* first = bytes.c_str() + std::min(bytes.find_first_not_of(" \t\n\v\f\r"), bytes.size());
    const bool negative = *first == '-';
    // `std::from_chars` refuses a leading plus, so both signs are taken off here and the minus is
    // applied at the end.
    if (negative || *first == '+')
        ++first;
    if (!YCharacter::IsDigit(char16_t(*first)) && *first != '.')
        return 0; // Words such as "nan" are no numbers.

    double value = 0;
    const auto [last, error] = std::from_chars(first, bytes.c_str() + bytes.size(), value);
    // On this error `value` is left untouched, so the text has to tell infinity from zero.
    if (error == std::errc::result_out_of_range)
        value = IsHuge({first, last}) ? HUGE_VAL : 0;
    return negative ? -value : value;
}

YString FormatFloat(double value, int precision) {
    constexpr int firstGeneralPrecision = 10, maximumPrecision = 255, exponentDigits = 3;
    precision = std::clamp(precision, 0, maximumPrecision);
    const auto notation = precision < firstGeneralPrecision ? std::chars_format::fixed : std::chars_format::general;
    // With sign, point and nine decimals that makes 320 characters. The clamped precision keeps
    // the general notation shorter still.
    char buffer[330]; // The largest double has 309 digits before the point.
    YString text = std::string_view(buffer, std::to_chars(buffer, std::end(buffer), value, notation, precision).ptr);

    const int exponent = text.Find(u'e') + 2; // After the mark and its sign.
    // `std::to_chars` writes at least two exponent digits, so one zero suffices: "1e-20" becomes
    // "1e-020". Without an "e" the position is 1 and nothing happens.
    if (exponent > 1 && text.GetLength() - exponent < exponentDigits)
        text.InsertChar(exponent, u'0');
    return text;
}

YString FormatDuration(double seconds) {
    const double size = std::abs(seconds), milliseconds = 1000 * seconds;
    if (size < 1e-50)
        return u"0 ms"_y;
    // 0.0005 s gets two decimals, "0.50 ms", and 0.005 s gets one, "5.0 ms". Whole milliseconds
    // are rounded beforehand because fixed notation would turn the tie 12.5 into 12, not 13.
    const int decimals = size < 0.0001 ? 3 : size < 0.001 ? 2 : size < 0.01 ? 1 : 0;
    return FormatFloat(decimals > 0 ? milliseconds : RoundHalfUp(milliseconds), decimals) + u" ms"_y;
}

YString FormatNoteName(double frequency) {
    constexpr double frequencyOfC5 = 523.2511306011972; // 440 Hz and three semitones.
    constexpr int lowestOctave = -100;
    // Shifting by 100 octaves keeps the number positive for ordinary low notes, so that `/` and
    // `%` split it correctly. For 440 Hz it is 57 + 1200 = 1257: remainder 9 is "A", and 104 - 100
    // is octave 4. Zero and negative frequencies give no finite value and hence an empty name.
    const double semitones = RoundHalfUp(12 * std::log2(frequency / frequencyOfC5) + 60) - 12 * lowestOctave;
    if (!std::isfinite(semitones) || semitones < 0)
        return {};
    return kNoteNames[int(semitones) % 12] + FormatInteger(int(semitones) / 12 + lowestOctave);
}

int HexDigitValue(char16_t digit) {
    const int value = YCharacter::DigitValue(digit);
    if (value < 0)
        throw YException(TranslateString("Invalid character to be converted to a number."));
    return value;
}

std::pair<double, double> ParsePoint(const YString& text) {
    YFormatScanner scanner(u"{0},{1}"_y, text);
    // Without a comma the first field swallows the whole text and the count is 1, so "3;4" is read
    // again with the semicolon.
    if (scanner.GetFieldCount() != 2)
        scanner = YFormatScanner(u"{0};{1}"_y, text);
    std::pair<double, double> point;
    scanner >> point.first >> point.second;
    return point;
}
