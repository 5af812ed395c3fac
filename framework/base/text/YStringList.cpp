/*
 * Joins, sorts and searches a list by means of YString's own appending and comparing.
 */
#include "base/text/YStringList.h"

YString YStringList::Join(const YString& separator) const {
    YString text;
    for (const YString& item : *this) {
        // The address marks the first item even if later ones equal it, so three items get two
        // separators.
        if (&item != data())
            text += separator;
        text += item;
    }
    return text;
}

void YStringList::SortStrings() {
    Sort([](const YString& a, const YString& b) { return a.Compare(b) < 0; });
}

int YStringList::FindNoCase(const YString& text) const {
    const auto found = std::find_if(begin(), end(), [&](const YString& item) { return item.EqualsNoCase(text); });
    return found == end() ? -1 : int(found - begin());
}
