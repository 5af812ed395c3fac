#pragma once

#include <cstdint>

/// How text lies in a rectangle: one horizontal placement, one vertical placement and `SingleLine`, joined with `|`.
enum class YTextFlags : uint8_t {
    Left = 0,
    Center = 1,
    Right = 2,
    Justify = 3,
    HorizontalMask = 3,

    Top = 0,
    Bottom = 4,
    Middle = 8, ///< Wins over `Bottom`.

    SingleLine = 16, ///< No wrapping, and nothing after the first newline.
};

constexpr YTextFlags operator|(YTextFlags a, YTextFlags b) {
    return YTextFlags(uint8_t(a) | uint8_t(b));
}
constexpr YTextFlags operator&(YTextFlags a, YTextFlags b) {
    return YTextFlags(uint8_t(a) & uint8_t(b));
}
constexpr YTextFlags operator~(YTextFlags a) {
    return YTextFlags(uint8_t(~uint8_t(a)));
}
constexpr bool HasFlag(YTextFlags flags, YTextFlags flag) {
    return (flags & flag) == flag;
}
