#pragma once

#include <cstdint>

class YString;

/// Hue, saturation and value, each 0..255. Red is hue 0, green 85 and blue 170.
struct YHSV {
    uint8_t hue = 0, saturation = 0, value = 0;

    friend constexpr bool operator==(YHSV, YHSV) = default;
};

/// A colour or pixel 0xAARRGGBB, not premultiplied. Transparent black by default.
struct YColor {
    uint32_t argb = 0;

    constexpr YColor() = default;
    constexpr explicit YColor(uint32_t value) : argb(value) {}
    /// Channels are 0..255; higher bits are dropped.
    static constexpr YColor FromRGB(int red, int green, int blue, int alpha = 255) {
        return YColor(uint32_t(alpha & 255) << 24 | uint32_t(red & 255) << 16 | uint32_t(green & 255) << 8 |
                      uint32_t(blue & 255));
    }

    /// Eight characters are RRGGBBAA; any other length is an opaque RRGGBB. Reads as far as the text is hexadecimal.
    static YColor FromHexString(const YString& text);
    /// RRGGBBAA.
    YString ToHexString() const;

    constexpr int Alpha() const { return int(argb >> 24); }
    constexpr int Red() const { return int(argb >> 16 & 255); }
    constexpr int Green() const { return int(argb >> 8 & 255); }
    constexpr int Blue() const { return int(argb & 255); }

    [[nodiscard]] constexpr YColor WithAlpha(int alpha) const {
        return YColor((argb & 0x00FFFFFF) | uint32_t(alpha & 255) << 24);
    }
    /// Its alpha scaled by an opacity of 0..255; 255 changes nothing.
    [[nodiscard]] constexpr YColor WithOpacity(int opacity) const { return WithAlpha((Alpha() + 1) * opacity >> 8); }
    /// The complementary colour, with the same alpha.
    [[nodiscard]] constexpr YColor Inverted() const { return YColor(argb ^ 0x00FFFFFF); }

    /// (from * (255 - weight) + to * weight) >> 8 in all four channels, so a full channel comes out as 254.
    static constexpr YColor Interpolate(YColor from, YColor to, int weight) {
        constexpr uint32_t kLanes = 0x00FF00FF;
        const uint32_t take = uint32_t(weight & 255), keep = 255 - take;
        const uint32_t redBlue = (from.argb & kLanes) * keep + (to.argb & kLanes) * take;
        const uint32_t alphaGreen = (from.argb >> 8 & kLanes) * keep + (to.argb >> 8 & kLanes) * take;
        return YColor((redBlue >> 8 & kLanes) | (alphaGreen & ~kLanes));
    }

    YHSV GetHSV() const;
    /// Keeps the alpha.
    void SetHSV(YHSV hsv);
    /// Arguments are 0..1. Keeps the alpha; with any saturation, a hue of 1 or more changes nothing.
    void SetHSVFloat(float hue, float saturation, float value);

    friend constexpr bool operator==(YColor, YColor) = default;
};

namespace YColors {
inline constexpr YColor Transparent{0x00000000};
inline constexpr YColor Black{0xFF000000};
inline constexpr YColor White{0xFFFFFFFF};
} // namespace YColors
