#pragma once

#include "base/text/YString.h"

#include <vector>

/// Translations by text and context, both matched without regard to case and accents.
class YTranslationTable {
public:
    /// Replaces an earlier translation of the same text in the same context.
    void Add(const YString& text, const YString& context, const YString& translation);
    /// The text itself when the table has no entry for it.
    YString Lookup(const YString& text, const YString& context = {}) const;

private:
    struct Entry {
        YString text, context, translation;
    };
    size_t LowerBound(const YString& text, const YString& context) const;
    bool Matches(size_t index, const YString& text, const YString& context) const;

    std::vector<Entry> entries_;
};

/// The table stays the caller's, and must live unchanged until it is replaced. Null means no translation.
void SetTranslationTable(const YTranslationTable* table) noexcept;
/// Every text shown to a user passes through here.
YString TranslateString(const YString& text, const YString& context = {});
