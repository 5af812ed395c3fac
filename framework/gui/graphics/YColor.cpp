/*
 * Converts colours to and from text and to and from hue, saturation and value. For a saturated
 * colour, both setters split the hue circle into six sectors, work out the channel levels and let
 * `FromSector` place them. Grey takes a shortcut that ignores the hue.
 */
#include "gui/graphics/YColor.h"

#include "base/text/YColorText.h"

#include <algorithm>
#include <cmath>

namespace {

/// Puts the four levels of a colour on the hue circle's sixth `sector` into their channels.
YColor FromSector(int sector, int high, int low, int falling, int rising, int alpha) {
    switch (sector) {
    case 0: return YColor::FromRGB(high, rising, low, alpha);
    case 1: return YColor::FromRGB(falling, high, low, alpha);
    case 2: return YColor::FromRGB(low, high, rising, alpha);
    case 3: return YColor::FromRGB(low, falling, high, alpha);
    case 4: return YColor::FromRGB(rising, low, high, alpha);
    default: return YColor::FromRGB(high, low, falling, alpha);
    }
}

} // namespace

YColor YColor::FromHexString(const YString& text) {
    return YColor(ParseColorText(text));
}

YString YColor::ToHexString() const {
    return FormatColorText(argb);
}

YHSV YColor::GetHSV() const {
    const int red = Red(), green = Green(), blue = Blue();
    const int value = std::max({red, green, blue}), range = value - std::min({red, green, blue});
    if (range == 0)
        return {0, 0, uint8_t(value)};
    const auto turn = [&](int difference) { return difference * 255 / (6 * range); };
    // Hues on the blue side of red come out negative and wrap in the `uint8_t`: (255, 0, 128)
    // gives turn(-128) = -21, stored as 235.
    const int hue = value == red     ? turn(green - blue)
                    : value == green ? 85 + turn(blue - red)
                                     : 170 + turn(red - green);
    return {uint8_t(hue), uint8_t(range * 255 / value), uint8_t(value)};
}

void YColor::SetHSV(YHSV hsv) {
    const int saturation = hsv.saturation, value = hsv.value;
    if (saturation == 0) {
        *this = FromRGB(value, value, value, Alpha());
        return;
    }
    // Hue 85 gives 510, so sector 1 and fraction 254; at full saturation and value that is (1,
    // 255, 0). The largest hue, 255, gives 1530 and still lies in sector 5.
    const int sector = 6 * hsv.hue >> 8, fraction = 6 * hsv.hue & 255;
    const auto level = [&](int depth) { return (value + 1) * (255 - ((saturation + 1) * depth >> 8)) >> 8; };
    *this = FromSector(sector, value, level(255), level(fraction), level(255 - fraction), Alpha());
}

void YColor::SetHSVFloat(float hue, float saturation, float value) {
    if (saturation == 0) {
        const int grey = int(value * 255);
        *this = FromRGB(grey, grey, grey, Alpha());
        return;
    }
    const float turns = 6 * hue;
    // The test is negated so that a NaN hue also leaves the colour alone. Hue 1 gives 6 turns and
    // is turned away.
    if (!(turns > -1 && turns < 6))
        return;
    const int sector = int(turns);
    const float fraction = turns - float(sector);
    const auto level = [&](float depth) { return int(std::lround(value * (1 - saturation * depth) * 255)); };
    *this = FromSector(sector, level(0), level(1), level(fraction), level(1 - fraction), Alpha());
}
