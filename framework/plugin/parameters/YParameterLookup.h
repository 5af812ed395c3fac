#pragma once

#include "base/text/YString.h"

#include <span>
#include <vector>

/// Finds a stored identifier among a plug-in's present ones.
namespace YParameterLookup {

/// Identifiers sorted for binary search. Among equal identifiers the lowest index is found.
class Index {
public:
    explicit Index(std::span<const YString> ids);
    /// Index built over the spellings of older versions.
    static Index OfOlderSpellings(std::span<const YString> ids);

    /// -1 when there is none.
    int Find(const YString& id) const;
    bool IsEmpty() const { return entries_.empty(); }

private:
    Index() = default;
    void Sort();

    std::vector<std::pair<YString, int>> entries_;
};

/// Also tries the identifier as one of the first band. -1 when there is no match, and 0 for the empty identifier.
int FindExact(const Index& ids, const YString& id);
/// Tries the spellings of older versions, then takes the most similar identifier. -1 only when there are none.
int FindSimilar(std::span<const YString> ids, const Index& olderSpellings, const YString& id);

/// The same without indexes kept, for a list that is searched once.
int FindExact(std::span<const YString> ids, const YString& id);
int FindSimilar(std::span<const YString> ids, const YString& id);

} // namespace YParameterLookup
