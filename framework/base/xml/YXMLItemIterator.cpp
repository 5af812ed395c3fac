/*
 * Steps through sub-items by position or by name, or through a whole tree by its links, with a
 * current item that GetItem returns or, when there is none, throws for.
 */
#include "base/xml/YXMLItemIterator.h"

namespace {

template <class Item>
Item& Require(Item* current) {
    if (!current)
        throw YException("XML item iterator has not been initialized.");
    return *current;
}

} // namespace

YXMLItem* YXMLItemIterator::Advance(bool (YString::*matches)(const YString&) const) {
    const YList<YXMLItem>& subItems = item_->GetSubItems();
    while (nextIndex_ < subItems.GetCount()) {
        current_ = subItems[nextIndex_++];
        if ((current_->GetName().*matches)(name_))
            return current_;
    }
    return current_ = nullptr;
}

YXMLItem& YXMLItemIterator::GetItem() const {
    return Require(current_);
}

YXMLItem* YXMLItemWalker::Next() {
    if (!current_)
        return nullptr;
    YXMLItem* next = current_->GetSubItems().IsEmpty() ? nullptr : current_->GetSubItems()[0];
    // Without a first sub-item, climbs until some ancestor has a next sibling. Stopping at root_
    // keeps the walk of a subtree from running into the root's own siblings.
    for (const YXMLItem* item = current_; !next && item != root_; item = item->GetParent())
        next = item->GetNext();
    current_ = next;
    return next;
}

const YXMLItem& YXMLItemWalker::GetItem() const {
    return Require(current_);
}
