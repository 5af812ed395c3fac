/*
 * Converts numbers to display text and typed text back to numbers, in pairs of free functions that
 * share no state. The formatters choose their decimals by the size of the quantity and add the
 * unit. The parsers undo the unit's scale and look for a few words, both in English and in
 * translation. The variants for square roots and logarithms convert their number and leave the
 * rest to the plain pair.
 */
#include "values/YReadOuts.h"

#include "base/text/YFormatter.h"
#include "base/text/YNoteNames.h"
#include "values/YValue.h"

#include <algorithm>
#include <cmath>

namespace {

// Q falls from 20 by at most 19.95, so its lowest value is 0.05.
constexpr double kHighestQ = 20, kQRange = 19.95;
constexpr char16_t kDegreeSign = u'\u00B0';

bool IsNothing(double number) {
    return std::abs(number) < 1e-50;
}

/// Defined for every argument, unlike the cast alone.
int64_t Truncate(double number) {
    // Casting NaN or a number beyond int64_t is undefined, so both are caught first; 1e18 still
    // fits.
    return std::isnan(number) ? 0 : int64_t(std::clamp(number, -1e18, 1e18));
}

int64_t Nearest(double number) {
    // Halves go upward: 2.5 gives 3 and -2.5 gives -2.
    return Truncate(std::floor(number + 0.5));
}

bool Mentions(const YString& text, const YString& word) {
    return text.FindNoCase(word) >= 0 || text.FindNoCase(TranslateString(word)) >= 0;
}

YString FormatLevel(double level, const YString& unit) {
    // Zero has no logarithm, so it must leave before the next step.
    if (IsNothing(level))
        return TranslateString(u"silence"_y);
    const double decibels = 20 * std::log10(std::abs(level));
    // Small levels get one more decimal: 0.5 reads -6.02, while 0.1 reads -20.0. The sign of the
    // level is dropped.
    return FormatFloat(decibels, std::abs(decibels) < 10 ? 2 : 1) + unit;
}

} // namespace

YString FormatPercents(double fraction) {
    // Below one percent a second decimal is shown: 0.005 reads "0.50%".
    return FormatFloat(fraction * 100, std::abs(fraction) < 0.01 ? 2 : 1) + u'%';
}

std::optional<double> ParsePercents(const YString& text) {
    return text.ToDouble() * 0.01;
}

YString FormatDecibels(double level) {
    return FormatLevel(level, u" dB"_y);
}

YString FormatDecibelsNumber(double level) {
    return FormatLevel(level, {});
}

std::optional<double> ParseDecibels(const YString& text) {
    // Twenty decibels are a factor of ten: -6.02 * 0.05 is -0.301, and 10 to that power is 0.5.
    // Text without a number counts as 0 dB and gives 1.
    return Mentions(text, u"silence"_y) ? 0 : std::pow(10.0, text.ToDouble() * 0.05);
}

YString FormatDecibelsFromRoot(double root) {
    // Squaring restores the level: a root of 0.5 is 0.25, or "-12.0 dB".
    return FormatDecibels(root * root);
}

std::optional<double> ParseDecibelsToRoot(const YString& text) {
    // ParseDecibels always returns a number and never a negative one, so both the dereference and
    // the root are defined.
    return std::sqrt(*ParseDecibels(text));
}

YString FormatFrequency(double hertz) {
    return FormatFrequencyWithSeparator(hertz, u" "_y);
}

YString FormatFrequencyWithSeparator(double hertz, const YString& separator) {
    const double size = std::abs(hertz);
    if (size >= 10000)
        return FormatFloat(hertz * 0.001, 1) + separator + u"kHz"_y;
    // Decimals shrink as the number grows: 0.5000, 5.00, 55.0, 440. Below 0.00001 four decimals
    // would show only zeros, so a plain 0 is printed.
    const YString number = size >= 100 || size < 0.00001 ? FormatInteger(Nearest(hertz))
                                                         : FormatFloat(hertz, size < 1    ? 4
                                                                              : size < 10 ? 2
                                                                                          : 1);
    return number + separator + u"Hz"_y;
}

std::optional<double> ParseFrequency(const YString& text) {
    // A "k" anywhere in the text means thousands, so "1.5k" is 1500.
    return text.ToDouble() * (text.FindNoCase(u"k"_y) >= 0 ? 1000 : 1);
}

YString FormatFrequencyFromLog10(double logarithm) {
    return FormatLogFrequencyWithSeparator(logarithm, u" "_y);
}

YString FormatLogFrequencyWithSeparator(double logarithm, const YString& separator) {
    return FormatFrequencyWithSeparator(std::pow(10.0, logarithm), separator);
}

std::optional<double> ParseFrequencyToLog10(const YString& text) {
    const double hertz = *ParseFrequency(text);
    // The logarithm needs a positive number; text without one counts as 0 and is refused as well.
    return hertz > 0 ? std::optional(std::log10(hertz)) : std::nullopt;
}

YString FormatPitch(double hertz) {
    const YString note = FormatNoteName(hertz);
    if (note.IsEmpty())
        return note;
    // The cents are the distance to the nearest semitone, from -50 to 50. 450 Hz lies 0.389
    // semitones above 440 Hz, which gives 39.
    const double semitones = 12 * std::log2(hertz / 440);
    return note + FormatTranslated(u" ({0+} cents)"_y, Nearest((semitones - double(Nearest(semitones))) * 100));
}

YString FormatPanPosition(double pan) {
    if (IsNothing(pan))
        return TranslateString(u"center"_y);
    // The margin keeps a typed 29%, which is 28.999... again here, from reading 28%.
    return FormatTranslated(pan < 0 ? u"{0}% left"_y : u"{0}% right"_y, Truncate(std::abs(pan) * 100 + 1e-9));
}

std::optional<double> ParsePanPosition(const YString& text) {
    const double pan = *ParsePercents(text);
    // The word decides the side, so "25% left" and "-25% left" both give -0.25. Without it the
    // number's own sign counts.
    return Mentions(text, u"left"_y) ? -std::abs(pan) : pan;
}

YString FormatDegrees(double turns) {
    if (IsNothing(turns))
        return Format(u"0{0} (0%)"_y, kDegreeSign);
    return Format(u"{0}{1} ({2.1}%)"_y, Nearest(turns * 360), kDegreeSign, turns * 100);
}

std::optional<double> ParseDegrees(const YString& text) {
    return text.ToDouble() / 360;
}

std::optional<double> ParseMilliseconds(const YString& text) {
    return text.ToDouble() * 0.001;
}

YString FormatMIDINote(int note) {
    // The range check also keeps the index into the names from being negative. For 60, 60 % 12 is
    // 0 and 60 / 12 is 5.
    return note < 0 || note > 127 ? YString() : kNoteNames[note % 12] + FormatInteger(note / 12);
}

std::optional<int> ParseMIDINote(const YString& text) {
    // Names are tried before numbers. The digit count then tells a typed 0 from text without a
    // number, and 200 becomes 127.
    const YString name = text.Trimmed();
    for (int note = 0; note < 128; ++note)
        if (name.EqualsNoCase(FormatMIDINote(note)))
            return note;
    int digits = 0;
    const int64_t number = name.ToInteger(10, &digits);
    return digits > 0 ? std::optional(int(std::clamp<int64_t>(number, 0, 127))) : std::nullopt;
}

double WidthToQ(double width) {
    // The fourth root spreads out the narrow bands: a width of 0.0625 has the root 0.5, hence Q 20
    // - 9.975 = 10.025.
    return kHighestQ - std::sqrt(std::sqrt(ClampPosition(width))) * kQRange;
}

double QToWidth(double q) {
    // Inverse of WidthToQ: Q 10.025 gives 0.5, and its fourth power is 0.0625. A Q above 20 ends
    // at width 0, one below 0.05 at width 1.
    const double root = ClampPosition((kHighestQ - q) / kQRange), square = root * root;
    return square * square;
}

YString FormatWidthAsQ(double width) {
    return FormatFloat(WidthToQ(width), 2);
}

std::optional<double> ParseQToWidth(const YString& text) {
    return QToWidth(text.ToDouble());
}
