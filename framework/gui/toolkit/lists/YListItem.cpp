/*
 * Reads an item's content, check and flags from XML, and makes the lifetime token that a
 * `YItemRef` watches.
 */
#include "gui/toolkit/lists/YListItem.h"

#include "base/xml/YXMLItem.h"

void YListItem::LoadFromXML(const YXMLItem& element) {
    content.Edit().LoadFromXML(element);
    if (element.FindAttribute("check"))
        SetCheck(ReadCheck(element));
    hasCheckBox = element.GetAttributeInt("hascheckbox", hasCheckBox) != 0;
    enabled = element.GetAttributeInt("enabled", enabled) != 0;
}

YCheckBoxState YListItem::ReadCheck(const YXMLItem& element) {
    using enum YCheckBoxState;
    // Only the low two bits count: 2 gives Grayed, while 3 and -1, whose low bits are both set,
    // give On.
    constexpr YCheckBoxState kByLowBits[] = {Off, On, Grayed, On};
    return kByLowBits[element.GetAttributeInt("check") & 3];
}

std::weak_ptr<const void> YListItem::GetLifetime() const {
    if (!lifetime_)
        lifetime_ = std::make_shared<char>();
    return lifetime_;
}
