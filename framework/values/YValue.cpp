/*
 * Supplies what values of every kind share: naming, hooked text input and index conversion.
 */
#include "values/YValue.h"

#include "base/xml/YXMLItem.h"

void YValue::LoadDefinition(const YXMLItem& item) {
    if (const YString* id = item.FindAttribute(u"id"_y))
        SetName(*id);
}

bool YValue::SetText(const YString& text) {
    if (!hook_.parse)
        return ParseText(text);
    // The hook may write any number, so Clamp has to follow it.
    hook_.parse(*this, text);
    Clamp();
    return true;
}

int YValue::GetStepIndex() const {
    const int count = GetCount();
    // Rounds to the nearest index: position 0.3 among 5 values is 1.2, hence 1.
    return count > 1 ? int(GetPosition() * (count - 1) + 0.5) : 0;
}

double YValue::PositionOfIndex(int index) const {
    const int count = GetCount();
    return count > 1 ? double(index) / (count - 1) : 0;
}
