/*
 * Matches a source text against a format and stores what stands at each placeholder, to be
 * converted later when the fields are extracted. The constructor does all the matching and stops
 * quietly at the first difference. Extraction follows the placeholder indexes, not their places in
 * the text.
 */
#include "base/text/YFormatScanner.h"

#include "base/text/YCharacter.h"
#include "base/text/YFormatReader.h"

#include <algorithm>

using YCharacter::IsBlank;

YFormatScanner::YFormatScanner(const YString& format, const YString& source) {
    const char16_t* next = source.begin();
    for (YFormatReader reader(format); !reader.IsEnd() && next != source.end();) {
        if (reader.IsAtPlaceholder()) {
            const auto index = size_t(reader.ReadIndex());
            YFormatOptions options;
            reader.ReadOptions(options);
            // A field reaches up to the character that follows its placeholder. At the end of the
            // format that is 0, so the field normally takes the rest of the source.
            const char16_t* end = IsBlank(reader.Peek()) ? std::find_if(next, source.end(), IsBlank)
                                                         : std::find(next, source.end(), reader.Peek());
            // A field with too high an index is not stored, but its text is still skipped.
            if (index < fields_.size()) {
                fields_[index] = {std::u16string_view(next, end), options.hexadecimal};
                fieldCount_ = std::min(fieldCount_ + 1, int(fields_.size()));
            }
            next = end;
        } else if (IsBlank(reader.Peek()) && IsBlank(*next)) {
            // Any run of blanks in the format matches any run in the source.
            while (!reader.IsEnd() && IsBlank(reader.Peek()))
                reader.ReadLiteral();
            next = std::find_if_not(next, source.end(), IsBlank);
        } else if (reader.ReadLiteral() != *next++) {
            break;
        }
    }
}

int64_t YFormatScanner::TakeInteger(bool stopWithoutDigits) {
    const Field& field = fields_[cursor_++];
    int used = 0;
    const int64_t value = field.text.ToInteger(field.hexadecimal ? 16 : 10, &used);
    const int signLength = field.text[0] == u'-' ? 1 : 0;
    // A lone "-" also counts as no digits. Lowering the count to the cursor makes each later `>>`
    // leave its target alone, while the current target still gets 0.
    if (stopWithoutDigits && used == signLength)
        fieldCount_ = cursor_;
    return value;
}
