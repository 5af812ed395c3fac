#pragma once

#include "base/text/YString.h"
#include "base/text/YTranslation.h"

#include <concepts>
#include <vector>

/// Builds a text from a format with numbered placeholders: `Format("{1} of {0}", 3, 7)`. This is not printf.
///
/// After the index come options: "0N" or " N" pads an integer to N digits, ".N" is the precision of a real number (4
/// by default, see FormatFloat), "+" marks positive numbers and "x" is hexadecimal. Other characters, such as ":", are
/// skipped. "{{" and "}}" are literal braces. An index that occurs twice is filled only at its last place, and
/// arguments without a placeholder are dropped.
class YFormatter {
public:
    /// Throws when the format ends inside a placeholder.
    explicit YFormatter(const YString& format);
    ~YFormatter();

    YFormatter& operator<<(const YString& text);
    YFormatter& operator<<(char16_t unit) { return *this << YString::FromChar(unit); }
    YFormatter& operator<<(char character) { return *this << char16_t(character); }
    YFormatter& operator<<(double value);
    template <std::integral Integer>
    YFormatter& operator<<(Integer value) {
        if constexpr (std::signed_integral<Integer>)
            return InsertSigned(value);
        else
            return InsertUnsigned(value);
    }

    YString GetText() const;

private:
    struct Slot;
    Slot* TakeNextSlot();
    YFormatter& InsertSigned(int64_t value);
    YFormatter& InsertUnsigned(uint64_t value);

    YString literal_;
    std::vector<Slot> slots_;
    int nextArgument_ = 0;
};

template <class... Arguments>
YString Format(const YString& format, const Arguments&... arguments) {
    YFormatter formatter(format);
    (void)(formatter << ... << arguments);
    return formatter.GetText();
}

/// For texts that a user may see: the format is translated first.
template <class... Arguments>
YString FormatTranslated(const YString& format, const Arguments&... arguments) {
    return Format(TranslateString(format), arguments...);
}
