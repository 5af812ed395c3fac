#pragma once

#include "base/text/YString.h"

#include <bit>
#include <cstdint>

/// The stored form of a colour 0xAARRGGBB: the hexadecimal digits RRGGBBAA.
inline YString FormatColorText(uint32_t argb) {
    return YString::FromUnsigned(std::rotl(argb, 8), 16, 8, u'0');
}

/// Eight characters are RRGGBBAA; any other length is an opaque RRGGBB. Reads as far as the text is hexadecimal.
inline uint32_t ParseColorText(const YString& text) {
    const auto value = uint32_t(text.ToInteger(16));
    return text.GetLength() == 8 ? std::rotr(value, 8) : value | 0xFF000000;
}
