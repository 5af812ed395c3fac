/*
 * Cuts text into tokens, symbols and delimited passages, taken either from one string or line by
 * line from a reader. All methods share a cursor in the current line, and HasData fetches the next
 * line when it is used up. NextToken and NextSymbol go by the table of character classes, while
 * the ReadUntil family looks only at blanks and its delimiter. Calls can therefore be mixed, each
 * going on where the last one stopped.
 */
#include "base/text/YTextScanner.h"

#include "base/YException.h"
#include "base/text/YCharacter.h"
#include "base/text/YTextReader.h"
#include "base/text/YTranslation.h"

#include <algorithm>

using YCharacter::IsBlank;

namespace {

[[noreturn]] void ThrowNoDelimiter() {
    throw YException(TranslateString("Invalid file contents. ") + TranslateString("No ending delimiter found."),
                     YErrorCode::StreamIO);
}

void AppendWord(std::u16string& text, std::u16string_view word, bool forceSpace = false) {
    // The forced space lets a passage begin with a space, which an empty text would otherwise
    // suppress.
    if (forceSpace || !text.empty())
        text += u' ';
    text += word;
}

} // namespace

YTextScanner::YTextScanner(const YString& text) : line_(text.View()) {
    SetCharClasses(nullptr, nullptr);
}

YTextScanner::YTextScanner(YTextReader& source) : source_(&source) {
    SetCharClasses(nullptr, nullptr);
}

void YTextScanner::SetCharClasses(const char* separators, const char* symbols) {
    for (char16_t c = 0; c < classes_.size(); ++c)
        classes_[c] = IsBlank(c) ? CharClass::Separator : CharClass::Word;
    // Characters beyond the table are ignored. Later marks overwrite earlier ones, so a character
    // in both lists ends up a symbol.
    const auto mark = [this](const char* characters, CharClass kind) {
        for (const unsigned char c : std::string_view(characters ? characters : ""))
            if (c < classes_.size())
                classes_[c] = kind;
    };
    mark(separators, CharClass::Separator);
    mark(symbols, CharClass::Symbol);
}

bool YTextScanner::HasData() {
    if (position_ < line_.size())
        return true;
    if (source_) {
        position_ = 0;
        // An empty line also gives true, with no unit at the cursor. Callers that need one must
        // loop, as the two skipping methods do.
        if (source_->ReadLine(line_))
            return true;
    }
    end_ = true;
    return false;
}

bool YTextScanner::SkipSeparators() {
    while (HasData())
        for (; position_ < line_.size(); ++position_)
            if (Classify(line_[position_]) != CharClass::Separator)
                return true;
    return false;
}

bool YTextScanner::SkipBlanks() {
    while (HasData())
        for (; position_ < line_.size(); ++position_)
            if (!IsBlank(line_[position_]))
                return true;
    return false;
}

YString YTextScanner::NextToken() {
    if (!SkipSeparators())
        return {};
    // The symbol is returned but the cursor stays on it, so asking again gives the same one until
    // NextSymbol or NextNonBlank takes it.
    if (Classify(line_[position_]) == CharClass::Symbol)
        return YString::FromChar(line_[position_]);
    const size_t start = position_;
    while (position_ < line_.size() && Classify(line_[position_]) == CharClass::Word)
        ++position_;
    YString word = std::u16string_view(line_).substr(start, position_ - start);
    // One separator after the word is taken along, so a following ReadUntil starts behind it. A
    // symbol there is left for the next call.
    if (position_ < line_.size() && Classify(line_[position_]) == CharClass::Separator)
        ++position_;
    return word;
}

char16_t YTextScanner::NextSymbol() {
    // Separators are skipped even when a word follows; the word itself stays, and the answer is 0.
    return SkipSeparators() && Classify(line_[position_]) == CharClass::Symbol ? line_[position_++] : u'\0';
}

char16_t YTextScanner::NextNonBlank() {
    return SkipBlanks() ? line_[position_++] : u'\0';
}

bool YTextScanner::CollectWords(char16_t delimiter, std::u16string& result) {
    // Only the first word can follow no blank. The terminator stands for the line end.
    for (bool afterBlank = IsBlank(line_[position_]); SkipBlanks(); afterBlank = true) {
        const size_t start = position_;
        // No length check is needed, because the terminator counts as blank and stops the loop.
        while (!IsBlank(line_[position_]) && line_[position_] != delimiter)
            ++position_;
        // The word is empty when the delimiter follows a blank, yet its space is still added: "a
        // b )" up to ")" gives "a b ", while "a  b)" gives "a b".
        AppendWord(result, std::u16string_view(line_).substr(start, position_ - start), afterBlank);
        if (position_ < line_.size() && line_[position_] == delimiter) {
            ++position_;
            return true;
        }
    }
    return false;
}

YString YTextScanner::ReadUntilWord(char16_t delimiter) {
    std::u16string result;
    // A missing delimiter is accepted here: the result is then all words up to the end of the
    // data.
    CollectWords(delimiter, result);
    return result;
}

YString YTextScanner::ReadUntil(char16_t delimiter, bool normalise) {
    // Having no data left gives the empty text; only a passage that has begun and lacks its
    // delimiter throws.
    if (!HasData())
        return {};
    std::u16string result;
    if (normalise) {
        if (!CollectWords(delimiter, result))
            ThrowNoDelimiter();
        return result;
    }
    do {
        const size_t end = std::min(line_.find(delimiter, position_), line_.size());
        // Lines are joined with nothing between them: "ab" and "c;" read up to ";" give "abc".
        result.append(line_, position_, end - position_);
        // Moving to the line's end when nothing was found makes HasData fetch the next line.
        position_ = end;
        if (end < line_.size()) {
            ++position_;
            return result;
        }
    } while (HasData());
    ThrowNoDelimiter();
}

YString YTextScanner::ReadUntilString(const YString& delimiter) {
    std::u16string result;
    while (SkipBlanks()) {
        // Stopping at the delimiter, not at the end of the run, keeps a long line of comments linear.
        const std::u16string_view rest = std::u16string_view(line_).substr(position_);
        size_t length = 0;
        while (length < rest.size() && !IsBlank(rest[length]) && !rest.substr(length).starts_with(delimiter.View()))
            ++length;
        // Nothing is added when the delimiter stands right here, so blanks before it leave no
        // trailing space.
        if (length > 0)
            AppendWord(result, rest.substr(0, length));
        position_ += length;
        // The run stopped neither at the line end nor at a blank, so the delimiter is what stopped
        // it.
        if (length < rest.size() && !IsBlank(rest[length])) {
            position_ += delimiter.View().size();
            return result;
        }
    }
    ThrowNoDelimiter();
}
