// YString's searches, comparisons and splitting.
#include "base/text/YString.h"

#include "base/text/YCharFilter.h"
#include "base/text/YCharacter.h"
#include "base/text/YStringList.h"

#include <algorithm>

namespace {

int ToIndex(size_t position) {
    return position == std::u16string_view::npos ? -1 : int(position);
}

// Compares unit by unit after mapping, and the first difference decides. Units that differ but map
// to the same value count as equal, so the result can be 0 for texts that are not identical.
template <class Map>
int CompareMapped(std::u16string_view a, std::u16string_view b, Map map) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // When one text is the beginning of the other, the shorter comes first. The minimum of 1
        // keeps texts of different length from comparing equal when the next unit maps to 0.
        if (i == a.size())
            return -std::max<int>(map(b[i]), 1);
        if (i == b.size())
            return std::max<int>(map(a[i]), 1);
        if (a[i] != b[i])
            if (const int difference = map(a[i]) - map(b[i]))
                return difference;
    }
    return 0;
}

/// `find` gives the next separator, of `length` units, at or after an index.
template <class Find>
YStringList SplitAt(const YString& text, int start, int length, Find find) {
    YStringList items;
    while (start < text.GetLength()) {
        const int found = find(start);
        const int end = found < 0 ? text.GetLength() : found;
        items.Add(text.Mid(start, end - start));
        // Without a further separator this passes the end and stops the loop. After a separator at
        // the very end, start equals the length, so no empty item follows: "a,,b" gives "a", ""
        // and "b", but "a," only "a".
        start = end + length;
    }
    return items;
}

/// The words of a phrase in letters and digits only. A number belongs to the word before it: "band 2".
YStringList GetMatchWords(const YString& phrase) {
    YStringList words;
    for (YString& word : phrase.Split(u' ')) {
        // The filter edits the word in place, so a lone "-" becomes empty and is left out.
        if (word.KeepAccepted(YCharFilter::AlphaStrictFilter).IsEmpty())
            continue;
        // A number at the start of the phrase has no word to join and stands alone.
        if (word.IsDigits() && !words.IsEmpty())
            words.back().Append(u' ').Append(word);
        else
            words.Add(word);
    }
    return words;
}

} // namespace

int YString::Find(char16_t unit, int start) const noexcept {
    // A negative start would turn into a huge size_t and find nothing, so it is raised to 0.
    return ToIndex(View().find(unit, size_t(std::max(start, 0))));
}

int YString::Find(const YString& text, int start) const noexcept {
    // The standard find reports the empty text at the start index, so that case is answered first.
    return text.IsEmpty() ? -1 : ToIndex(View().find(text.View(), size_t(std::max(start, 0))));
}

int YString::ReverseFind(char16_t unit, int start) const noexcept {
    // A negative start would turn into a huge size_t and search the whole text. A start beyond the
    // end simply means the end.
    return start < 0 ? -1 : ToIndex(View().rfind(unit, size_t(start)));
}

int YString::FindNoCase(const YString& text, int start) const noexcept {
    const auto same = [](char16_t a, char16_t b) { return YCharacter::ToLower(a) == YCharacter::ToLower(b); };
    // The clamp keeps the first iterator inside the text for any start.
    const auto found = std::search(begin() + std::clamp(start, 0, length_), end(), text.begin(), text.end(), same);
    return text.IsEmpty() || found == end() ? -1 : int(found - begin());
}

bool YString::StartsWithNoCase(const YString& text) const noexcept {
    // A text shorter than the prefix is compared whole and differs in length, which never compares
    // as 0.
    return CompareNoCase(View().substr(0, size_t(text.length_)), text.View()) == 0;
}

bool YString::IsDigits() const noexcept {
    return std::all_of(begin(), end(), YCharacter::IsDigit);
}

int YString::Compare(std::u16string_view a, std::u16string_view b) noexcept {
    return CompareMapped(a, b, YCharacter::BaseLetter);
}

int YString::CompareNoCase(std::u16string_view a, std::u16string_view b) noexcept {
    return CompareMapped(a, b, [](char16_t unit) { return YCharacter::ToLower(YCharacter::BaseLetter(unit)); });
}

uint32_t YString::HashNoCase() const noexcept {
    const bool isLong = length_ >= 16;
    // Up to 15 units all count, each shifted by its index: "ab" gives 0x61 ^ 0x62 << 1 = 0xA5.
    // From 16 units on only index 0 is used, and from 20 on index 4 too.
    const int end = isLong ? std::min(length_ / 4, 8) : length_;
    uint32_t hash = 0;
    for (int i = 0; i < end; i += isLong ? 4 : 1)
        hash ^= uint32_t(int8_t(YCharacter::ToLower(text_[i]))) << i;
    return hash;
}

uint32_t YString::FourCharacterCode() const noexcept {
    uint32_t code = 0;
    // "abcd" gives 0x64636261. A shorter text leaves the upper bytes 0.
    for (int i = 0; i < std::min(length_, 4); ++i)
        code |= uint32_t(uint8_t(text_[i])) << 8 * i;
    return code;
}

int YString::WordMatchScore(const YString& other) const {
    const YStringList a = GetMatchWords(*this), b = GetMatchWords(other);
    const auto shared = std::ranges::count_if(a, [&](const YString& word) { return b.IndexOf(word) >= 0; });
    // A phrase without any words ends here too, as 0 shared words are then all of them.
    if (shared >= a.GetCount() || shared >= b.GetCount())
        return INT_MAX;

    int score = 0;
    for (int i = 0; i < a.GetCount(); ++i) {
        for (int j = 0; j < b.GetCount();) {
            int run = 0;
            while (i + run < a.GetCount() && j + run < b.GetCount() && a[i + run].EqualsNoCase(b[j + run]))
                ++run;
            // Squaring favours words that stay together. "red big car" against "red big house"
            // scores 4 for the pair and 1 for "big" alone, 5 in all; against "big red house" it
            // scores only 1 + 1.
            score += run * run;
            // Moves past the matched run, or by one word after a mismatch, so the loop always
            // advances.
            j += std::max(run, 1);
        }
    }
    return score;
}

YStringList YString::Split(char16_t separator) const {
    // A text of nothing but separators gives npos, cut here to the length, and so an empty list.
    const int first = int(std::min(View().find_first_not_of(separator), size_t(length_)));
    return SplitAt(*this, first, 1, [&](int start) { return Find(separator, start); });
}

YStringList YString::SplitByText(const YString& separator) const {
    // An empty separator is never found, so the whole text becomes the one item and the zero
    // length does no harm.
    return SplitAt(*this, 0, separator.length_, [&](int start) { return FindNoCase(separator, start); });
}
