/*
 * Computes colours without any state. FromHSV picks the channel levels by the sector of the hue
 * and packs them through FromRGB, GetChannelColors builds its defaults on it, and LookUpColorMap
 * blends two given colours byte by byte.
 */
#include "dsp/spectrum/YSpectrumColors.h"

#include <algorithm>
#include <cmath>

namespace YSpectrumColors {
namespace {

std::uint32_t ToByte(float level) {
    const float scaled = level * 255;
    if (!(scaled > 0))
        return 0;
    // Adding 0.5 before the floor could round a value just below a half up in single precision, so
    // the fraction is compared instead: 0.5 gives 127.5 and then 128.
    const float whole = std::floor(scaled);
    return static_cast<std::uint32_t>(std::min(whole + (scaled - whole >= 0.5f ? 1.0f : 0.0f), 255.0f));
}

std::uint32_t FromRGB(float red, float green, float blue) {
    return 0xFF000000u | ToByte(red) << 16 | ToByte(green) << 8 | ToByte(blue);
}

} // namespace

std::uint32_t FromHSV(float hue, float saturation, float value) {
    if (saturation == 0)
        return FromRGB(value, value, value);
    const float wrapped = hue - std::floor(hue);
    // What is left of an infinite or undefined hue is taken as red.
    const float turns = wrapped >= 0 && wrapped < 1 ? 6 * wrapped : 0;
    const int sector = std::min(static_cast<int>(turns), 5);
    // Hue 0.8 gives 4.8 turns: sector 4, fraction 0.8. At full saturation and value 0.5, `rising`
    // is 0.4, so the result is 0xFF660080.
    const float fraction = turns - static_cast<float>(sector);
    const float low = value * (1 - saturation), falling = value * (1 - saturation * fraction),
                rising = value * (1 - saturation * (1 - fraction));
    switch (sector) {
    case 0: return FromRGB(value, rising, low);
    case 1: return FromRGB(falling, value, low);
    case 2: return FromRGB(low, value, rising);
    case 3: return FromRGB(low, falling, value);
    case 4: return FromRGB(rising, low, value);
    default: return FromRGB(value, low, falling);
    }
}

std::array<std::uint32_t, kChannelCount> GetChannelColors() {
    std::array<std::uint32_t, kChannelCount> colors{};
    for (int channel = 0; channel < kChannelCount; ++channel)
        colors[channel] = FromHSV(static_cast<float>(kChannelCount - 1 - channel) / kChannelCount, 1, 0.5f);
    return colors;
}

std::uint32_t LookUpColorMap(std::span<const std::uint32_t, kChannelCount> colors, double height) {
    // NaN lands on the first colour, like silence.
    const double position = height > 0 ? std::min(height * kChannelCount, kChannelCount - 1.0) : 0;
    // Capped so that `lower` + 1 stays a valid index. At position 4 the weight is 255, all for the
    // last colour; a height of 0.5 gives position 2.5, so colour 2 and weight 127.
    const int lower = std::min(static_cast<int>(position), kChannelCount - 2);
    const auto weight = static_cast<std::uint32_t>((position - lower) * 255);
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t from = colors[lower] >> shift & 255, to = colors[lower + 1] >> shift & 255;
        mixed |= (to * weight + from * (255 - weight)) / 256 << shift;
    }
    return mixed;
}

} // namespace YSpectrumColors
