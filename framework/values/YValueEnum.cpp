/*
 * Reads an enumeration's default and initial member from a GUI document.
 */
#include "values/YValueEnum.h"

#include "base/xml/YXMLItem.h"

void YValueEnumBase::LoadDefinition(const YXMLItem& item) {
    YValueList::LoadDefinition(item);
    const YString* defaultName = item.FindAttribute(u"default"_y);
    const YString* valueName = item.FindAttribute(u"value"_y);
    if (!defaultName && !valueName)
        return;
    // Either attribute stands in for the other when only one is given; an unknown name selects
    // index 0.
    SetDefaultIndex(Find(defaultName ? *defaultName : *valueName).value_or(0));
    ParseText(valueName ? *valueName : *defaultName);
}
