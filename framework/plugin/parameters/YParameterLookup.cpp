/*
 * Matches a saved identifier to the index of a present one, from strict to loose. FindExact makes
 * a binary search in a sorted Index, then tries the first band; FindSimilar rewrites the query,
 * searches the older spellings the same way and finally scores shared words. Results are positions
 * in the list that the Index was built from, so both have to come from the same list.
 */
#include "plugin/parameters/YParameterLookup.h"

#include <algorithm>
#include <vector>

namespace {

/// Far beyond any real identifier; bounds the work that a damaged state can cause.
constexpr int kMaxLength = 256;

/// Older identifiers had no dashes.
YString WithoutDashes(YString id) {
    // Has to precede the general rule: "LFO - Shape - Shape" becomes "LFO Shape", where the second
    // rule alone would give "LFO Shape Shape".
    id.ReplaceAllNoCase(u"- Shape - Shape"_y, u"Shape"_y);
    id.ReplaceAllNoCase(u" - "_y, u" "_y);
    return id;
}

/// "LFO Rate (Band 2)" becomes "LFO Band 2 Rate".
YString WithParenthesesMoved(YString id) {
    for (;;) {
        // Each round removes one opening and one closing parenthesis, so the loop ends.
        const int open = id.Find(u'(');
        const int close = open < 0 ? -1 : id.Find(u')', open);
        if (close < 0)
            return id;
        const YString inner = id.Mid(open + 1, close - open - 1);
        const int cut = std::max(open - 1, 0);
        int word = cut;
        // Steps back to the capital that starts the preceding word, or to the start of the text.
        // In "LFO Rate (Band 2)" `cut` is 8 and `word` stops at 4, the R.
        while (word > 0 && !(id[word] >= u'A' && id[word] <= u'Z' && id[word - 1] <= u' '))
            --word;
        // "(Band 2) Rate" already has a blank behind the parenthesis, so none is added.
        const bool blankFollows = open == 0 && id[close + 1] == u' ';
        id.Delete(cut, close - cut + 1).Insert(word, blankFollows ? inner : inner + u' ');
    }
}

} // namespace

namespace YParameterLookup {

Index::Index(std::span<const YString> ids) {
    entries_.reserve(ids.size());
    for (int i = 0; i < int(ids.size()); ++i)
        entries_.emplace_back(ids[i], i);
    Sort();
}

Index Index::OfOlderSpellings(std::span<const YString> ids) {
    Index index;
    index.entries_.reserve(ids.size());
    // The position is kept beside the rewritten text, so that a match still leads to the present
    // identifier.
    for (int i = 0; i < int(ids.size()); ++i)
        index.entries_.emplace_back(WithoutDashes(ids[i]), i);
    index.Sort();
    return index;
}

void Index::Sort() {
    std::ranges::sort(entries_, [](const auto& a, const auto& b) {
        const int order = a.first.Compare(b.first);
        // Equal texts are ordered by position, which makes the lower bound in Find land on the
        // lowest. Find must compare texts in the same way as this sort.
        return order != 0 ? order < 0 : a.second < b.second;
    });
}

int Index::Find(const YString& id) const {
    const auto found = std::ranges::lower_bound(
        entries_, id, [](const YString& a, const YString& b) { return a.Compare(b) < 0; },
        &std::pair<YString, int>::first);
    return found != entries_.end() && found->first.Compare(id) == 0 ? found->second : -1;
}

int FindExact(const Index& ids, const YString& id) {
    if (id.IsEmpty())
        return ids.IsEmpty() ? -1 : 0;
    const int index = ids.Find(id);
    // Lets "Gain" find "Band 1 Gain".
    return index >= 0 ? index : ids.Find(u"Band 1 "_y + id);
}

int FindSimilar(std::span<const YString> ids, const Index& olderSpellings, const YString& id) {
    if (ids.empty())
        return -1;
    // Cut to length first, as moving the parentheses scans the text again in each round.
    const YString query = WithParenthesesMoved(id.Left(kMaxLength));
    if (const int index = FindExact(olderSpellings, query); index >= 0)
        return index;

    // Starting at 0 gives an answer even when no word matches. Of equal scores in the loop the
    // first is kept, and the highest possible score ends the search.
    int best = 0, bestScore = 0;
    for (int i = 1; i < int(ids.size()) && bestScore < INT_MAX; ++i) {
        if (const int score = query.WordMatchScore(ids[i]); score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

int FindExact(std::span<const YString> ids, const YString& id) {
    // Builds and sorts an index for this one call.
    return FindExact(Index(ids), id);
}

int FindSimilar(std::span<const YString> ids, const YString& id) {
    return FindSimilar(ids, Index::OfOlderSpellings(ids), id);
}

} // namespace YParameterLookup
