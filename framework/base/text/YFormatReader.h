#pragma once

#include "base/text/YString.h"

/// The options of a placeholder.
struct YFormatOptions {
    bool hexadecimal = false, plus = false;
    char16_t pad = u' ';
    int width = 0, precision = 4;
};

/// Walks over a format, whose grammar YFormatter and YFormatScanner share.
class YFormatReader {
public:
    explicit YFormatReader(YString format) : format_(std::move(format)) {}

    /// A last "}" stands for nothing.
    bool IsEnd() const { return position_ >= format_.GetLength() || (Peek() == u'}' && IsLast()); }
    /// The next character of the format as written; 0 at the end.
    char16_t Peek() const { return format_[position_]; }
    bool IsAtPlaceholder() const { return Peek() == u'{' && format_[position_ + 1] != u'{'; }

    char16_t ReadLiteral();
    /// A placeholder is read in these two steps. Options that it does not give stay as they are.
    int ReadIndex();
    void ReadOptions(YFormatOptions& options);

private:
    bool IsLast() const { return position_ + 1 == format_.GetLength(); }
    int ReadNumber(int maximumLength);

    YString format_;
    int position_ = 0;
};
