#pragma once

#include <array>
#include <cstdint>
#include <span>

/// The colours that an analyzer's curves and sonogram are drawn in, as 0xAARRGGBB. Plain arithmetic, so that the
/// audio side can hand finished colours to its views.
namespace YSpectrumColors {

inline constexpr int kChannelCount = 5;

/// An opaque colour from hue, saturation and value, each 0..1 in single precision, with each channel rounded half up
/// to 0..255. A hue of 1 or more, or below 0, wraps onto the circle.
std::uint32_t FromHSV(float hue, float saturation, float value);

/// The default colours of the analyzer's channels 0..4: fully saturated at half value, the hue falling by a fifth
/// from channel to channel, from 0.8 (violet) down to 0 (red).
std::array<std::uint32_t, kChannelCount> GetChannelColors();

/// The colour of a height in the sonogram's map of five colours, from silence to full scale: a fifth of the range
/// blends each neighbouring pair, and from 0.8 up the last colour holds. Each byte is mixed with 8-bit weights.
std::uint32_t LookUpColorMap(std::span<const std::uint32_t, kChannelCount> colors, double height);

} // namespace YSpectrumColors
