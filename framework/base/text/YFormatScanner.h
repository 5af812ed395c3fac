#pragma once

#include "base/text/YString.h"

#include <array>
#include <concepts>

/// The reverse of YFormatter: `YFormatScanner("{0}:{1}", text) >> hour >> minute`.
/// A mismatch is no failure: the fields before it are handed out, and later targets keep their values.
class YFormatScanner {
public:
    YFormatScanner(const YString& format, const YString& source);

    int GetFieldCount() const { return fieldCount_; }

    /// A field without digits reads as 0 and, for targets narrower than 64 bits, ends the extraction.
    template <std::integral Integer>
    YFormatScanner& operator>>(Integer& target) {
        if (cursor_ < fieldCount_)
            target = Integer(TakeInteger(sizeof(Integer) < sizeof(int64_t)));
        return *this;
    }
    template <std::floating_point Real>
    YFormatScanner& operator>>(Real& target) {
        if (cursor_ < fieldCount_)
            target = Real(fields_[cursor_++].text.ToDouble());
        return *this;
    }

private:
    struct Field {
        YString text;
        bool hexadecimal = false;
    };
    int64_t TakeInteger(bool stopWithoutDigits);

    std::array<Field, 32> fields_;
    int fieldCount_ = 0, cursor_ = 0;
};
