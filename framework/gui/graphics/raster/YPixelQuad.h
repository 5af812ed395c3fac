#pragma once

#include "gui/graphics/YColor.h"

#include <cstring>

/// Four pixels in a vector register, for the two mixes that most painting comes down to. Left to itself the compiler
/// vectorises them with 32-bit products, which SSE2 lacks; 16-bit ones suffice. Results equal the one-pixel forms.
class YPixelQuad {
public:
    static constexpr int kCount = 4;

    explicit YPixelQuad(const YColor* pixels) { std::memcpy(&pixels_, pixels, sizeof pixels_); }
    explicit YPixelQuad(YColor color) : pixels_(Words{} + color.argb) {}
    void Store(YColor* pixels) const { std::memcpy(static_cast<void*>(pixels), &pixels_, sizeof pixels_); }

    /// As `YColor::Interpolate`.
    static YPixelQuad Interpolate(YPixelQuad from, YPixelQuad to, int weight) {
        const Halves take = Halves{} + uint16_t(weight);
        return YPixelQuad(Mix(from, 255 - take, to, take));
    }

    /// As `YBlendRule::Apply` for `Alphablend`.
    static YPixelQuad Alphablend(YPixelQuad under, YPixelQuad color, int opacity) {
        const Words alpha = Words(Halves((color.pixels_ >> 24) + 1) * uint16_t(opacity)) >> 8;
        const Halves take = Halves(alpha | alpha << 16);
        const Halves keep = 255 - take - Halves(take == 0); // A true comparison is -1, so alpha 0 keeps 256/256.
        return YPixelQuad((Mix(under, keep, color, take) & 0x00FFFFFF) | (under.pixels_ & 0xFF000000));
    }

private:
    using Words = uint32_t __attribute__((vector_size(16)));
    using Halves = uint16_t __attribute__((vector_size(16)));

    explicit YPixelQuad(Words pixels) : pixels_(pixels) {}

    static Words Mix(YPixelQuad first, Halves keep, YPixelQuad second, Halves take) {
        const auto a = Halves(first.pixels_), b = Halves(second.pixels_);
        const Halves blueRed = (a & 255) * keep + (b & 255) * take;
        const Halves greenAlpha = (a >> 8) * keep + (b >> 8) * take;
        return Words(blueRed >> 8 | (greenAlpha & 0xFF00));
    }

    Words pixels_;
};
