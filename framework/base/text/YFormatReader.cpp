/*
 * Splits a format into literal characters and numbered placeholders, moving a single position that
 * each read advances; callers test `IsAtPlaceholder` and then call either `ReadLiteral` or
 * `ReadIndex` followed by `ReadOptions`.
 */
#include "base/text/YFormatReader.h"

#include "base/YException.h"

// A brace that gets here counts as the first of a doubled pair: it is skipped and the second
// returned.
char16_t YFormatReader::ReadLiteral() {
    if (Peek() == u'{' || Peek() == u'}')
        ++position_;
    return format_[position_++];
}

int YFormatReader::ReadIndex() {
    ++position_;
    return ReadNumber(3);
}

void YFormatReader::ReadOptions(YFormatOptions& options) {
    while (position_ < format_.GetLength()) {
        switch (const char16_t option = format_[position_++]) {
        case u'}': return;
        case u' ':
        // The option character is itself the padding: "05" pads with zeros to five digits.
        case u'0':
            options.pad = option;
            options.width = ReadNumber(2);
            break;
        case u'.': options.precision = ReadNumber(2); break;
        case u'+': options.plus = true; break;
        case u'x': options.hexadecimal = true; break;
        default: break;
        }
    }
    throw YException("Formatting string ends in an argument specification.");
}

// Without digits it gives 0 and stays in place.
int YFormatReader::ReadNumber(int maximumLength) {
    int used = 0;
    const auto number = int(format_.Mid(position_, maximumLength).ToInteger(10, &used));
    position_ += used;
    return number;
}
