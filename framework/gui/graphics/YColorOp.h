#pragma once

class YString;

/// How a drawn colour is combined with the pixel under it. Only `Copy` and `Overlay` change that pixel's alpha.
/// `None`, and any value outside the list, draws nothing.
enum class YColorOp {
    None,
    Alphablend,
    Modulate,
    Copy,
    Overlay, ///< Alphablend for transparent layers: it also builds up their alpha.
    Color,   ///< Gives the pixel the colour's hue.
    Invert,
    Add,
    Subtract,
    Lighten,
    Darken,
    Difference,
    IncContrast,
    DecContrast,
    LightenByContrast, ///< Colour dodge.
    DarkenByContrast,  ///< Colour burn.
    AddAndOverflow,    ///< Adds modulo 256 and ignores every opacity.
};

inline constexpr int kColorOpCount = int(YColorOp::AddAndOverflow) + 1;

/// The enumerator's name, as XML has it.
const char* GetColorOpName(YColorOp op);
/// Throws `YException` for an unknown name.
YColorOp ParseColorOp(const YString& name);
