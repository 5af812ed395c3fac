#pragma once

#include "base/containers/YArray.h"
#include "base/text/YString.h"

class YStringList : public YArray<YString> {
public:
    using YArray::Sort;
    using YArray::YArray;

    YString Join(const YString& separator) const;
    /// Ascending, without regard to case and accents.
    void Sort() { Sort(YLessNoCase()); }
    /// Ascending by YString::Compare, so capitals come first.
    void SortStrings();
    /// Index of the first item that equals the text without regard to case and accents, or -1.
    int FindNoCase(const YString& text) const;
};
