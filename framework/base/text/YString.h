#pragma once

#include <climits>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class YStringList;
namespace YCharFilter {
class Interface;
}

/// The framework's text: UTF-16, always terminated, shared between copies until one of them is edited.
/// Copying never allocates, nor does a literal written as `u"text"_y`. Narrow text is taken as UTF-8.
/// One value serves one thread at a time; its copies may go to other threads. A search that fails answers -1.
class YString {
public:
    constexpr YString() noexcept = default;
    /// A null pointer gives the empty text.
    YString(const char* utf8);
    YString(const char16_t* text);
    YString(std::string_view utf8);
    YString(std::u16string_view text);
    YString(const std::string& utf8) : YString(std::string_view(utf8)) {}
    YString(const std::u16string& text) : YString(std::u16string_view(text)) {}
    YString(std::nullptr_t) = delete;
    YString(const YString& other) noexcept;
    YString(YString&& other) noexcept;
    YString& operator=(const YString& other) noexcept;
    YString& operator=(YString&& other) noexcept;
    ~YString() {
        if (owned_)
            Release();
    }

    static YString FromChar(char16_t unit) { return std::u16string_view(&unit, 1); }
    /// Malformed bytes become U+FFFD.
    static YString FromUTF8(std::string_view utf8) { return utf8; }
    /// Each byte becomes the unit of the same value; stops at a 0 byte.
    static YString FromNarrowBuffer(std::string_view bytes);
    /// Stops at a 0 unit.
    static YString FromWideBuffer(std::u16string_view units) { return units.substr(0, units.find(u'\0')); }
    /// Upper-case digits in a base from 2 to 16, padded to `width`; a minus sign goes before the padding.
    static YString FromInteger(int64_t value, int base = 10, int width = 0, char16_t pad = u' ');
    static YString FromUnsigned(uint64_t value, int base = 10, int width = 0, char16_t pad = u' ');

    int GetLength() const noexcept { return length_; }
    bool IsEmpty() const noexcept { return length_ == 0; }
    /// The terminated units, valid while this string lives unchanged.
    const char16_t* ToWide() const noexcept { return text_; }
    std::u16string_view View() const noexcept { return {text_, size_t(length_)}; }
    operator std::u16string_view() const noexcept { return View(); }
    /// Index 0 to the length, where the terminator is.
    char16_t operator[](int index) const noexcept { return text_[index]; }
    const char16_t* begin() const noexcept { return text_; }
    const char16_t* end() const noexcept { return text_ + length_; }

    /// Lone surrogates are dropped.
    std::string ToUTF8() const;
    /// One byte for each unit: the low 8 bits of its base letter. For 8-bit host interfaces.
    std::string ToNarrow() const;
    /// Reads an optional "-" and the digits that follow; `used` receives how many characters that was.
    int64_t ToInteger(int base = 10, int* used = nullptr) const noexcept;
    /// Reads a leading decimal number with "." as its point, whatever the locale; 0 when there is none.
    double ToDouble() const;

    void Clear() noexcept { *this = YString(); }
    /// Makes the text this string's own, with room for `length` units.
    void Reserve(int length);
    YString& Append(const YString& text) { return Insert(length_, text); }
    YString& Append(char16_t unit) { return AppendRepeated(unit, 1); }
    YString& AppendNewLine() { return Append(u'\n'); }
    YString& AppendRepeated(char16_t unit, int count);
    YString& AppendUnits(std::u16string_view units);
    /// An index beyond the end means the end.
    YString& Insert(int index, const YString& text);
    YString& InsertChar(int index, char16_t unit);
    /// The count is cut to what is there; a negative index does nothing.
    YString& Delete(int index, int count = INT_MAX);
    /// Both return the number of replacements. Inserted text is not searched again.
    int Replace(char16_t unit, const YString& with);
    int ReplaceAllNoCase(const YString& text, const YString& with);
    YString& ReplaceControlsBySpaces();
    YString& operator+=(const YString& text) { return Append(text); }
    YString& operator+=(char16_t unit) { return Append(unit); }

    /// Empty for a negative index; the count is cut to what is there.
    YString Mid(int index, int count = INT_MAX) const;
    YString Left(int count) const { return Mid(0, count); }
    YString Right(int count) const { return count >= length_ ? *this : Mid(length_ - count); }
    /// Only A to Z change case.
    YString ToUpper() const;
    YString ToLower() const;

    int Find(char16_t unit, int start = 0) const noexcept;
    /// The empty text is never found.
    int Find(const YString& text, int start = 0) const noexcept;
    int ReverseFind(char16_t unit, int start = INT_MAX) const noexcept;
    /// Folds A to Z only. The empty text is never found.
    int FindNoCase(const YString& text, int start = 0) const noexcept;
    bool StartsWith(const YString& text) const noexcept { return View().starts_with(text.View()); }
    bool EndsWith(const YString& text) const noexcept { return View().ends_with(text.View()); }
    bool StartsWithNoCase(const YString& text) const noexcept;
    /// True for the empty text too.
    bool IsDigits() const noexcept;

    /// The order of names: accented letters count as their base letters. Negative, 0 or positive.
    int Compare(const YString& other) const noexcept { return Compare(View(), other.View()); }
    /// As Compare, and A to Z count as a to z.
    int CompareNoCase(const YString& other) const noexcept { return CompareNoCase(View(), other.View()); }
    bool EqualsNoCase(const YString& other) const noexcept {
        return length_ == other.length_ && CompareNoCase(other) == 0;
    }
    static int Compare(std::u16string_view a, std::u16string_view b) noexcept;
    static int CompareNoCase(std::u16string_view a, std::u16string_view b) noexcept;
    /// A cheap hash of the first characters that ignores the case of A to Z.
    uint32_t HashNoCase() const noexcept;
    /// The low bytes of the first four characters, the first in bits 0 to 7.
    uint32_t FourCharacterCode() const noexcept;
    /// How well the words of two phrases agree; INT_MAX when one holds all the words of the other.
    int WordMatchScore(const YString& other) const;

    /// Leading separators are skipped, two in a row give an empty item, and one at the end adds nothing.
    /// The list is declared in base/text/YStringList.h.
    YStringList Split(char16_t separator) const;
    /// The separator is found without regard to case; one at the start gives an empty first item.
    YStringList SplitByText(const YString& separator) const;

    /// These edit in place. Blank is every code up to 32.
    YString& TrimLeft();
    YString& TrimRight();
    YString& Trim() { return TrimRight().TrimLeft(); }
    /// Remove blanks and digits.
    YString& TrimLeftDigits();
    YString& TrimRightDigits();
    /// Keeps tab and line feed.
    YString& RemoveControlCharacters();
    YString& RemoveWhitespace();
    YString& KeepAccepted(const YCharFilter::Interface& filter);
    [[nodiscard]] YString Trimmed() const { return YString(*this).Trim(); }

    /// The operators are exact, unit by unit.
    friend bool operator==(const YString& a, const YString& b) noexcept { return a.View() == b.View(); }
    template <std::same_as<std::u16string_view> OtherView>
    friend bool operator==(const YString& a, OtherView b) noexcept {
        return a.View() == b;
    }
    friend std::strong_ordering operator<=>(const YString& a, const YString& b) noexcept {
        return a.View() <=> b.View();
    }
    friend YString operator+(YString a, const YString& b) { return std::move(a.Append(b)); }
    friend YString operator+(YString a, char16_t unit) { return std::move(a.Append(unit)); }
    friend YString operator""_y(const char16_t* literal, size_t length) noexcept;

private:
    struct Block;
    Block* GetBlock() const noexcept;
    void Release() noexcept;
    /// Replaces `removed` units at `index` by a gap of `added` units, which the caller fills.
    char16_t* Splice(int index, int removed, size_t added);
    template <class Predicate>
    YString& RemoveIf(Predicate unwanted);
    template <class Function>
    YString Mapped(Function map) const;

    const char16_t* text_ = u"";
    int length_ = 0;
    bool owned_ = false;
};

/// Borrows the literal.
inline YString operator""_y(const char16_t* literal, size_t length) noexcept {
    YString text;
    text.text_ = literal;
    text.length_ = int(length);
    return text;
}

/// "first - second", or only the other one when either is empty.
YString JoinWithDash(const YString& first, const YString& second);

/// Orders names for maps and sorts, without regard to case and accents.
struct YLessNoCase {
    bool operator()(const YString& a, const YString& b) const noexcept { return a.CompareNoCase(b) < 0; }
};

/// Lets a test framework show the text.
template <class Stream = std::ostream>
void PrintTo(const YString& text, std::ostream* stream) {
    static_cast<Stream&>(*stream) << '"' << text.ToUTF8() << '"';
}

template <>
struct std::hash<YString> {
    size_t operator()(const YString& text) const noexcept { return std::hash<std::u16string_view>()(text.View()); }
};
