#pragma once

#include "gui/graphics/YColor.h"
#include "gui/graphics/YColorOp.h"

#include <algorithm>

/// The arithmetic of the pixel operations. Products of two bytes are scaled back by a shift of 8, not divided by 255,
/// so an opaque white blends as 254.
namespace YBlendRule {

/// `under`, with each colour channel replaced by `rule(its own, the same channel of color)`.
template <class Rule>
inline YColor EachChannel(YColor under, YColor color, Rule rule) {
    return YColor::FromRGB(rule(under.Red(), color.Red()), rule(under.Green(), color.Green()),
                           rule(under.Blue(), color.Blue()), under.Alpha());
}

/// Moves `under` towards `color` and keeps its alpha. An alpha of 0 changes nothing.
inline YColor Mix(YColor under, YColor color, int alpha) {
    return alpha == 0 ? under : YColor::Interpolate(under, color, alpha).WithAlpha(under.Alpha());
}

inline int Brightest(YColor color) {
    return std::max(color.Red(), std::max(color.Green(), color.Blue()));
}
inline int Scale(int channel, int by) {
    return (channel + 1) * by >> 8;
}
inline int Saturate(int channel) {
    return std::min(std::max(channel, 0), 255);
}
/// Scales a channel's distance from the middle by contrast / 255.
inline int Contrast(int channel, int contrast) {
    return 127 + contrast * (channel - 127) / 255;
}

/// Changes the brightest channel by `step`, and keeps hue and saturation.
inline YColor ShiftValue(YColor under, int step) {
    const int value = Brightest(under), shifted = Saturate(value + step);
    return EachChannel(under, under, [=](int channel, int) { return value > 0 ? channel * shifted / value : shifted; });
}

inline YColor WithHue(YColor color, uint8_t hue) {
    YHSV hsv = color.GetHSV();
    hsv.hue = hue;
    color.SetHSV(hsv);
    return color;
}

/// The pixel that results from drawing `color` over `under`. `weight` is a blit's opacity or a shape's coverage.
template <YColorOp op>
inline YColor Apply(YColor under, YColor color, int weight) {
    using enum YColorOp;
    const int alpha = Scale(color.Alpha(), weight);
    const auto each = [=](auto rule) { return EachChannel(under, color, rule); };
    const auto mix = [=](auto rule) { return Mix(under, each(rule), alpha); };

    if constexpr (op == Alphablend)
        return Mix(under, color, alpha);
    else if constexpr (op == Modulate)
        return mix([](int old, int drawn) { return Scale(old, drawn); });
    else if constexpr (op == Copy)
        return color.WithAlpha(alpha);
    else if constexpr (op == Overlay)
        return (under.Alpha() == 0 ? color : Mix(under, color, alpha)).WithAlpha(Saturate(under.Alpha() + alpha));
    else if constexpr (op == Color)
        return Mix(under, WithHue(under, color.GetHSV().hue), alpha);
    else if constexpr (op == Invert)
        return Mix(under, under.Inverted(), alpha);
    else if constexpr (op == Add)
        return each([=](int old, int drawn) { return Saturate(old + Scale(drawn, alpha)); });
    else if constexpr (op == Subtract)
        return each([=](int old, int drawn) { return Saturate(old - Scale(drawn, alpha)); });
    else if constexpr (op == Lighten)
        return ShiftValue(under, Scale(Brightest(color), alpha));
    else if constexpr (op == Darken)
        return ShiftValue(under, -Scale(255 - Brightest(color), alpha));
    else if constexpr (op == Difference)
        return mix([](int old, int drawn) { return Saturate(drawn - old); });
    else if constexpr (op == IncContrast) // From 17 times the contrast for black, to none added for white.
        return mix([](int old, int drawn) { return Saturate(Contrast(old, 17 * 255 - 16 * drawn)); });
    else if constexpr (op == DecContrast)
        return mix([](int old, int drawn) { return Contrast(old, drawn); });
    else if constexpr (op == LightenByContrast)
        return each([=](int old, int drawn) {
            const int dodge = Scale(drawn, alpha);
            return dodge == 255 ? 255 : Saturate(old * 255 / (255 - dodge));
        });
    else if constexpr (op == DarkenByContrast)
        return each([=](int old, int drawn) {
            const int burn = Scale(255 - drawn, alpha);
            return burn == 255 ? 0 : Saturate((old - burn) * 255 / (255 - burn));
        });
    else if constexpr (op == AddAndOverflow)
        return each([](int old, int drawn) { return old + drawn; });
    else
        return under;
}

} // namespace YBlendRule
