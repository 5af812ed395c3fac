#pragma once

#include "base/text/YString.h"

#include <array>
#include <cstdint>
#include <string>

class YTextReader;

/// Splits text into words and one-character symbols for the mark-up parser. "Blank" means any code up to 32.
class YTextScanner {
public:
    explicit YTextScanner(const YString& text);
    /// Pulls one line at a time. No word continues on the next line.
    explicit YTextScanner(YTextReader& source);

    /// Blanks always separate; every other character that is not listed belongs to words. Both texts are ASCII.
    void SetCharClasses(const char* separators, const char* symbols);
    /// Null when scanning a fixed text.
    YTextReader* GetSource() const { return source_; }

    /// Fetches the next line when the current one is used up.
    bool HasData();
    /// Whether the scanner has run out of text.
    bool IsEnd() const { return end_; }

    /// The next word, or the next symbol without consuming it; empty at the end.
    YString NextToken();
    /// Consumes the next symbol; 0 when a word or the end comes first.
    char16_t NextSymbol();
    /// Consumes the next character that is not blank; 0 at the end.
    char16_t NextNonBlank();

    /// The text before `delimiter` or the end, each run of blanks as one space. All three consume the delimiter.
    YString ReadUntilWord(char16_t delimiter);
    /// As `ReadUntilWord`, or the raw text with its lines joined. Throws when the delimiter is missing.
    YString ReadUntil(char16_t delimiter, bool normalise);
    /// The words before `delimiter`, joined by spaces. Throws when the delimiter is missing.
    YString ReadUntilString(const YString& delimiter);

private:
    enum class CharClass : uint8_t { Word, Separator, Symbol };

    CharClass Classify(char16_t c) const { return c < classes_.size() ? classes_[c] : CharClass::Word; }
    bool SkipSeparators();
    bool SkipBlanks();
    bool CollectWords(char16_t delimiter, std::u16string& result);

    YTextReader* source_ = nullptr;
    std::array<CharClass, 128> classes_{};
    std::u16string line_;
    size_t position_ = 0;
    bool end_ = false;
};
