/*
 * Turns the attributes of an XML item into the user's colours and resize factors, and back. Read
 * and WriteMainColors both take the colour names, maincolor0 to maincolor3, from
 * GetMainColorAttribute, so one finds what the other wrote. Colours and factors are written
 * separately.
 */
#include "gui/styles/YStyleSettings.h"

#include "base/xml/YXMLItem.h"

#include <algorithm>
#include <cmath>

namespace {

double ReadResizeFactor(const YXMLItem& item, const char* name) {
    const double factor = item.GetAttributeDouble(name, 1);
    // The clamp alone would turn 0 or -2 into 0.8 and let NaN through. Here they give 1, while 0.1
    // becomes 0.8 and 5 becomes 2.
    if (!std::isfinite(factor) || factor <= 0)
        return 1;
    return std::clamp(factor, YStyleSettings::kMinimalResize, YStyleSettings::kMaximalResize);
}

} // namespace

YString YStyleSettings::GetMainColorAttribute(int index) {
    return "maincolor" + YString::FromInteger(index);
}

YStyleSettings YStyleSettings::Read(const YXMLItem& item) {
    YStyleSettings settings{.resizeX = ReadResizeFactor(item, "ResizeX"), .resizeY = ReadResizeFactor(item, "ResizeY")};
    for (int index = 0; index < kMainColorCount; ++index)
        settings.mainColors[size_t(index)] =
            YColor::FromHexString(item.GetAttribute(GetMainColorAttribute(index), "FFFFFFFF"));
    return settings;
}

void YStyleSettings::WriteMainColors(YXMLItem& item) const {
    for (int index = 0; index < kMainColorCount; ++index)
        item.SetAttribute(GetMainColorAttribute(index), mainColors[size_t(index)].ToHexString());
}

void YStyleSettings::WriteResizeFactors(YXMLItem& item) const {
    item.SetAttributeDouble("ResizeX", resizeX);
    item.SetAttributeDouble("ResizeY", resizeY);
}
