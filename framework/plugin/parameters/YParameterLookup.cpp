#include "plugin/parameters/YParameterLookup.h"

#include <algorithm>
#include <vector>

namespace {

/// Far beyond any real identifier; bounds the work that a damaged state can cause.
constexpr int kMaxLength = 256;

/// Older identifiers had no dashes.
YString WithoutDashes(YString id) {
    id.ReplaceAllNoCase(u"- Shape - Shape"_y, u"Shape"_y);
    id.ReplaceAllNoCase(u" - "_y, u" "_y);
    return id;
}

/// "LFO Rate (Band 2)" becomes "LFO Band 2 Rate".
YString WithParenthesesMoved(YString id) {
    for (;;) {
        const int open = id.Find(u'(');
        const int close = open < 0 ? -1 : id.Find(u')', open);
        if (close < 0)
            return id;
        const YString inner = id.Mid(open + 1, close - open - 1);
        const int cut = std::max(open - 1, 0);
        int word = cut;
        while (word > 0 && !(id[word] >= u'A' && id[word] <= u'Z' && id[word - 1] <= u' '))
            --word;
        const bool blankFollows = open == 0 && id[close + 1] == u' ';
        id.Delete(cut, close - cut + 1).Insert(word, blankFollows ? inner : inner + u' ');
    }
}

} // namespace

int YParameterLookup::FindExact(std::span<const YString> ids, const YString& id) {
    if (id.IsEmpty())
        return ids.empty() ? -1 : 0;
    for (const YString& wanted : {id, u"Band 1 "_y + id}) {
        const auto match = std::ranges::find_if(ids, [&](const YString& other) { return other.Compare(wanted) == 0; });
        if (match != ids.end())
            return int(match - ids.begin());
    }
    return -1;
}

int YParameterLookup::FindSimilar(std::span<const YString> ids, const YString& id) {
    if (ids.empty())
        return -1;
    const YString query = WithParenthesesMoved(id.Left(kMaxLength));
    std::vector<YString> olderIds(ids.size());
    std::ranges::transform(ids, olderIds.begin(), WithoutDashes);
    if (const int index = FindExact(olderIds, query); index >= 0)
        return index;

    int best = 0, bestScore = 0;
    for (int i = 1; i < int(ids.size()) && bestScore < INT_MAX; ++i) {
        if (const int score = query.WordMatchScore(ids[i]); score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}
