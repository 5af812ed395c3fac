#pragma once

#include "base/xml/YXMLItem.h"

/// Visits the sub-items of one name. Both Next operations return null at the end.
class YXMLItemIterator {
public:
    YXMLItemIterator(const YXMLItem& item, YString name) : item_(&item), name_(std::move(name)) {}

    YXMLItem* Next() { return Advance(&YString::EqualsNoCase); }
    /// The next sub-item whose name begins with ours.
    YXMLItem* NextWithPrefix() { return Advance(&YString::StartsWithNoCase); }
    /// Throws before the first sub-item and after the last.
    YXMLItem& GetItem() const;

private:
    YXMLItem* Advance(bool (YString::*matches)(const YString&) const);

    const YXMLItem* item_;
    YXMLItem* current_ = nullptr;
    YString name_;
    int nextIndex_ = 0;
};

/// Visits all descendants of a root in document order.
class YXMLItemWalker {
public:
    explicit YXMLItemWalker(const YXMLItem& root) : root_(&root), current_(&root) {}

    void Reset(const YXMLItem& root) { root_ = current_ = &root; }
    /// Null at the end.
    YXMLItem* Next();
    /// The root before the first Next; throws after the end.
    const YXMLItem& GetItem() const;

private:
    const YXMLItem *root_, *current_;
};
