#include "base/text/YTranslation.h"

#include <algorithm>
#include <atomic>

namespace {

constinit std::atomic<const YTranslationTable*> loadedTable = nullptr;

} // namespace

size_t YTranslationTable::LowerBound(const YString& text, const YString& context) const {
    const auto isBefore = [&](const Entry& entry) {
        const int order = entry.text.CompareNoCase(text);
        return (order != 0 ? order : entry.context.CompareNoCase(context)) < 0;
    };
    return size_t(std::ranges::partition_point(entries_, isBefore) - entries_.begin());
}

bool YTranslationTable::Matches(size_t index, const YString& text, const YString& context) const {
    return index < entries_.size() && entries_[index].text.EqualsNoCase(text) &&
           entries_[index].context.EqualsNoCase(context);
}

void YTranslationTable::Add(const YString& text, const YString& context, const YString& translation) {
    const size_t index = LowerBound(text, context);
    if (Matches(index, text, context))
        entries_[index].translation = translation;
    else
        entries_.insert(entries_.begin() + std::ptrdiff_t(index), {text, context, translation});
}

YString YTranslationTable::Lookup(const YString& text, const YString& context) const {
    const size_t index = LowerBound(text, context);
    return Matches(index, text, context) ? entries_[index].translation : text;
}

void SetTranslationTable(const YTranslationTable* table) noexcept {
    loadedTable = table;
}

YString TranslateString(const YString& text, const YString& context) {
    const YTranslationTable* table = loadedTable;
    return table ? table->Lookup(text, context) : text;
}
