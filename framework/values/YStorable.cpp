/*
 * Moves a value to and from its XML attribute, leaving the text itself to the subclass.
 */
#include "values/YStorable.h"

#include "base/xml/YXMLItem.h"

void YStorable::Store(YXMLItem& item) const {
    item.SetAttribute(name_, GetStoreText());
}

void YStorable::Load(const YXMLItem& item) {
    if (const YString* text = item.FindAttribute(name_))
        SetStoreText(*text);
    else
        SetDefault();
}
