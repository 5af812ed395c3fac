/*
 * Implements a string whose copies share one reference-counted heap block until one of them
 * changes. A string that owns no block points at constant text, such as the empty literal. Changes
 * in place pass through `Splice`, which calls `Reserve` to obtain a block of its own before
 * writing, so other holders never see them. The text stays zero-terminated throughout, and the
 * parsing code depends on that.
 */
#include "base/text/YString.h"

#include "base/text/YCharFilter.h"
#include "base/text/YCharacter.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <new>
#include <utility>

using namespace YCharacter;
using Units = std::char_traits<char16_t>;

/// The head of a heap block, which the units follow. They are written only while there is one reference.
struct YString::Block {
    /// In units, without the terminator.
    size_t capacity;
    std::atomic<int> references = 1;

    // The units start right behind the head; `GetBlock` takes the same step back.
    char16_t* GetUnits() { return reinterpret_cast<char16_t*>(this + 1); }

    /// Sizes are powers of two, which makes repeated appending cheap.
    static Block* Allocate(size_t length) {
        // Keeps the rounded size within 2^30 bytes, so lengths always fit an `int`.
        constexpr size_t maximumLength = (size_t(1) << 29) - sizeof(Block);
        if (length > maximumLength)
            throw std::bad_array_new_length();
        // With a head of 16 bytes, 5 units need 16 + 12 = 28 bytes, rounded up to 32, which leaves
        // a capacity of 7 besides the terminator.
        const size_t size = std::bit_ceil(sizeof(Block) + (length + 1) * sizeof(char16_t));
        return new (operator new(size)) Block{(size - sizeof(Block)) / sizeof(char16_t) - 1};
    }
};

YString::YString(const char16_t* text) : YString(std::u16string_view(text ? text : u"")) {}

YString::YString(std::u16string_view text) {
    AppendUnits(text);
}

YString::YString(const YString& other) noexcept : text_(other.text_), length_(other.length_), owned_(other.owned_) {
    // Relaxed order is enough, since `other` already keeps the block alive.
    if (owned_)
        GetBlock()->references.fetch_add(1, std::memory_order_relaxed);
}

YString::YString(YString&& other) noexcept
    : text_(std::exchange(other.text_, u"")), length_(std::exchange(other.length_, 0)),
      owned_(std::exchange(other.owned_, false)) {}

YString& YString::operator=(const YString& other) noexcept {
    return *this = YString(other);
}

// Moving into a local first makes self-assignment harmless: the contents go out and come back by
// the swaps.
YString& YString::operator=(YString&& other) noexcept {
    YString taken(std::move(other));
    std::swap(text_, taken.text_);
    std::swap(length_, taken.length_);
    std::swap(owned_, taken.owned_);
    return *this;
}

// Valid only while `owned_` is set; constant text has no head before it.
YString::Block* YString::GetBlock() const noexcept {
    return reinterpret_cast<Block*>(const_cast<char16_t*>(text_)) - 1;
}

void YString::Release() noexcept {
    // The release half publishes this holder's accesses, and the acquire half lets the last holder
    // see them all before it frees the block.
    if (GetBlock()->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        operator delete(GetBlock());
}

// Guarantees an unshared block for at least `length` units, and never fewer than the present text
// needs. It therefore copies even a large enough block when that is shared or the text is
// constant.
void YString::Reserve(int length) {
    const size_t needed = size_t(std::max(length, length_));
    if (owned_ && GetBlock()->references.load(std::memory_order_acquire) == 1 && GetBlock()->capacity >= needed)
        return;
    char16_t* units = Block::Allocate(needed)->GetUnits();
    // Copying must come before `Release`, which may free the units being read. If the allocation
    // throws, the string is still unchanged.
    Units::copy(units, text_, size_t(length_) + 1);
    if (owned_)
        Release();
    text_ = units;
    owned_ = true;
}

// Replaces `removed` units at `index` by a gap of `added` units, which the caller must fill
// completely. The range must lie within the text. For "abcd" with index 1, 2 removed and 1 added,
// "d" and the terminator move from 3 to 2 and the length becomes 3.
char16_t* YString::Splice(int index, int removed, size_t added) {
    // The sum is capped rather than wrapped, and `Allocate` refuses the cap, so an oversized text
    // throws before anything is modified.
    const int length = int(std::min<uint64_t>(uint64_t(length_ - removed) + added, INT_MAX));
    Reserve(length);
    char16_t* gap = GetBlock()->GetUnits() + index;
    Units::move(gap + added, gap + removed, size_t(length_ - index - removed) + 1);
    length_ = length;
    return gap;
}

YString& YString::AppendRepeated(char16_t unit, int count) {
    if (count > 0)
        std::fill_n(Splice(length_, 0, size_t(count)), count, unit);
    return *this;
}

YString& YString::AppendUnits(std::u16string_view units) {
    if (units.empty())
        return *this;
    // Units of our own must outlive the block that growing replaces.
    const bool own = !std::less<>()(units.data(), begin()) && std::less<>()(units.data(), end());
    // The extra reference makes `Reserve` see a shared block and copy it, which leaves the old
    // units in place for the copy below.
    const YString source = own ? *this : YString();
    Units::copy(Splice(length_, 0, units.size()), units.data(), units.size());
    return *this;
}

YString& YString::Insert(int index, const YString& text) {
    if (text.IsEmpty())
        return *this;
    // An empty string without a block can share the other's; one that has reserved room keeps it.
    if (IsEmpty() && !owned_)
        return *this = text;
    const YString source = text; // It may be this string.
    const size_t count = size_t(source.length_);
    Units::copy(Splice(std::clamp(index, 0, length_), 0, count), source.text_, count);
    return *this;
}

YString& YString::InsertChar(int index, char16_t unit) {
    *Splice(std::clamp(index, 0, length_), 0, 1) = unit;
    return *this;
}

// An index outside the text does nothing, and a count beyond the end is cut, so trimming nothing
// leaves a shared block shared.
YString& YString::Delete(int index, int count) {
    if (index >= 0 && index < length_ && count > 0)
        Splice(index, std::min(count, length_ - index), 0);
    return *this;
}

YString YString::Mid(int index, int count) const {
    if (index < 0 || index >= length_ || count <= 0)
        return {};
    // The whole text is shared instead of copied.
    if (index == 0 && count >= length_)
        return *this;
    return View().substr(size_t(index), size_t(count));
}

namespace {

/// `find` gives the next match, of `length` units, at or after an index.
template <class Find>
int ReplaceMatches(YString& text, int length, const YString& with, Find find) {
    YString result;
    int count = 0, done = 0;
    // The search runs over the unchanged text and resumes behind each match, so inserted text is
    // never searched: replacing "X" by "YX" in "aXb" ends at "aYXb". Without a match the string is
    // not touched.
    for (int at = find(0); at >= 0; at = find(done), ++count) {
        result.AppendUnits(text.View().substr(size_t(done), size_t(at - done))).Append(with);
        done = at + length;
    }
    if (count > 0)
        text = result.AppendUnits(text.View().substr(size_t(done)));
    return count;
}

bool IsBlankOrDigit(char16_t unit) {
    return IsBlank(unit) || IsDigit(unit);
}

YString& DeleteLeading(YString& text, bool (*unwanted)(char16_t)) {
    return text.Delete(0, int(std::find_if_not(text.begin(), text.end(), unwanted) - text.begin()));
}

YString& DeleteTrailing(YString& text, bool (*unwanted)(char16_t)) {
    int length = text.GetLength();
    while (length > 0 && unwanted(text[length - 1]))
        --length;
    return text.Delete(length);
}

} // namespace

int YString::Replace(char16_t unit, const YString& with) {
    return ReplaceMatches(*this, 1, with, [&](int start) { return Find(unit, start); });
}

int YString::ReplaceAllNoCase(const YString& text, const YString& with) {
    return ReplaceMatches(*this, text.length_, with, [&](int start) { return FindNoCase(text, start); });
}

template <class Function>
YString YString::Mapped(Function map) const {
    YString result;
    // An empty text needs no block.
    if (!IsEmpty())
        std::transform(begin(), end(), result.Splice(0, 0, size_t(length_)), map);
    return result;
}

YString& YString::ReplaceControlsBySpaces() {
    return *this = Mapped([](char16_t unit) { return IsBlank(unit) ? u' ' : unit; });
}

YString YString::ToUpper() const {
    return Mapped(YCharacter::ToUpper);
}

YString YString::ToLower() const {
    return Mapped(YCharacter::ToLower);
}

YString& YString::TrimLeft() {
    return DeleteLeading(*this, IsBlank);
}

YString& YString::TrimRight() {
    return DeleteTrailing(*this, IsBlank);
}

YString& YString::TrimLeftDigits() {
    return DeleteLeading(*this, IsBlankOrDigit);
}

YString& YString::TrimRightDigits() {
    return DeleteTrailing(*this, IsBlankOrDigit);
}

template <class Predicate>
YString& YString::RemoveIf(Predicate unwanted) {
    // Checked first so that a string with nothing to remove keeps sharing its block.
    if (std::none_of(begin(), end(), unwanted))
        return *this;
    // An empty splice changes no text but makes the block exclusive and returns a pointer for
    // writing. `std::remove_if` then closes the gaps, and `Delete` cuts off the leftover units.
    char16_t* units = Splice(0, 0, 0);
    return Delete(int(std::remove_if(units, units + length_, unwanted) - units));
}

YString& YString::RemoveControlCharacters() {
    // Zero, tab and line feed stay; a carriage return goes.
    return RemoveIf([](char16_t unit) { return unit > 0 && unit < u' ' && unit != u'\t' && unit != u'\n'; });
}

YString& YString::RemoveWhitespace() {
    return RemoveIf(IsBlank);
}

YString& YString::KeepAccepted(const YCharFilter::Interface& filter) {
    return RemoveIf([&](char16_t unit) { return !filter.Accepts(unit); });
}

YString JoinWithDash(const YString& first, const YString& second) {
    // The dash appears only between two nonempty parts; otherwise the result is just the one that
    // has text, or empty.
    return first.IsEmpty() || second.IsEmpty() ? first + second : first + u" - "_y + second;
}
