#pragma once

#include "base/text/YNumberText.h"

#include <optional>

// The read-outs of quantities, and the reading of what a user types. Each Parse function accepts its own read-out and
// a bare number in the unit shown; text without a number counts as 0. Nothing here limits the result to a range.

/// A fraction: 0.5 is "50.0%".
YString FormatPercents(double fraction);
std::optional<double> ParsePercents(const YString& text);

/// A linear level: 0.5 is "-6.02 dB", and 0 is "silence".
YString FormatDecibels(double level);
YString FormatDecibelsNumber(double level);
std::optional<double> ParseDecibels(const YString& text);
/// For a level that is kept as its square root.
YString FormatDecibelsFromRoot(double root);
std::optional<double> ParseDecibelsToRoot(const YString& text);

/// Hertz: "440 Hz", "12.3 kHz".
YString FormatFrequency(double hertz);
YString FormatFrequencyWithSeparator(double hertz, const YString& separator);
std::optional<double> ParseFrequency(const YString& text);
/// For a frequency that is kept as its common logarithm. A typed frequency of 0 or less is refused.
YString FormatFrequencyFromLog10(double logarithm);
YString FormatLogFrequencyWithSeparator(double logarithm, const YString& separator);
std::optional<double> ParseFrequencyToLog10(const YString& text);

/// Hertz as the nearest note: "A4 (+0 cents)". Empty when there is none.
YString FormatPitch(double hertz);

/// -1 to 1: "25% left", "center".
YString FormatPanPosition(double pan);
std::optional<double> ParsePanPosition(const YString& text);

/// Turns: 0.25 is "90° (25.0%)".
YString FormatDegrees(double turns);
std::optional<double> ParseDegrees(const YString& text);

/// Seconds, from typed milliseconds. The read-out is FormatDuration.
std::optional<double> ParseMilliseconds(const YString& text);

/// A MIDI note number: 60 is "C5". Empty outside 0..127.
YString FormatMIDINote(int note);
std::optional<int> ParseMIDINote(const YString& text);

/// An equalizer band's width runs from 0 (Q 20) to 1 (Q 0.05). Both conversions limit their argument.
double WidthToQ(double width);
double QToWidth(double q);
YString FormatWidthAsQ(double width);
std::optional<double> ParseQToWidth(const YString& text);

/// A read-out together with its inverse.
struct YTextCallback {
    YString (*format)(double number) = nullptr;
    std::optional<double> (*parse)(const YString& text) = nullptr;
    /// What hosts show beside the number, where every read-out has the same; null where it changes with the value.
    const char* unit = nullptr;
};

inline constexpr YTextCallback PercentTextCallback{FormatPercents, ParsePercents, "%"};
inline constexpr YTextCallback MillisecondsTextCallback{FormatDuration, ParseMilliseconds};
inline constexpr YTextCallback DecibelTextCallback{FormatDecibels, ParseDecibels, "dB"};
inline constexpr YTextCallback SquareRootGainTextCallback{FormatDecibelsFromRoot, ParseDecibelsToRoot, "dB"};
inline constexpr YTextCallback FrequencyTextCallback{FormatFrequency, ParseFrequency};
inline constexpr YTextCallback LogFrequencyTextCallback{FormatFrequencyFromLog10, ParseFrequencyToLog10};
inline constexpr YTextCallback PanTextCallback{FormatPanPosition, ParsePanPosition};
inline constexpr YTextCallback DegreesTextCallback{FormatDegrees, ParseDegrees};
inline constexpr YTextCallback QTextCallback{FormatWidthAsQ, ParseQToWidth};
