/*
 * Builds, at compile time, a table with one set of pixel loops for each operation that draws. A
 * Loops instance turns YBlendRule's one-pixel arithmetic into runs, so the operation is chosen
 * once in Find and not for each pixel. Alphablend alone also works four pixels at a time, through
 * YPixelQuad, in its fills and blits.
 */
#include "gui/graphics/raster/YBlender.h"

#include "gui/graphics/raster/YBlendRule.h"
#include "gui/graphics/raster/YPixelQuad.h"

#include <array>
#include <utility>

namespace {

template <YColorOp op>
struct Loops {
    static void Fill(YColor* target, int count, YColor color) {
        int i = 0;
        if constexpr (op == YColorOp::Alphablend)
            for (; i + YPixelQuad::kCount <= count; i += YPixelQuad::kCount)
                YPixelQuad::Alphablend(YPixelQuad(target + i), YPixelQuad(color), 255).Store(target + i);
        // Takes the rest of an Alphablend run, or the whole run of another operation: 10 pixels
        // make two quads and two single ones.
        for (; i < count; ++i)
            target[i] = YBlendRule::Apply<op>(target[i], color, 255);
    }

    static void Cover(YColor* target, int count, YColor color, const uint8_t* coverage) {
        for (int i = 0; i < count; ++i)
            target[i] = YBlendRule::Apply<op>(target[i], color, coverage[i]);
    }

    static void Blit(YColor* target, int count, const YColor* source, int opacity) {
        int i = 0;
        if constexpr (op == YColorOp::Alphablend)
            for (; i + YPixelQuad::kCount <= count; i += YPixelQuad::kCount)
                YPixelQuad::Alphablend(YPixelQuad(target + i), YPixelQuad(source + i), uint8_t(opacity))
                    .Store(target + i);
        for (; i < count; ++i)
            target[i] = YBlendRule::Apply<op>(target[i], source[i], uint8_t(opacity));
    }

    static constexpr YBlender kBlender{YBlendRule::Apply<op>, Fill, Cover, Blit};
};

template <int... index>
constexpr auto MakeBlenders(std::integer_sequence<int, index...>) {
    return std::array{Loops<YColorOp(index + 1)>::kBlender...};
}

/// Every operation after `None`.
constexpr auto kBlenders = MakeBlenders(std::make_integer_sequence<int, kColorOpCount - 1>());

} // namespace

const YBlender* YBlender::Find(YColorOp op) {
    // None is 0, so subtracting 1 wraps to the largest size_t and the bounds check yields null.
    const size_t index = size_t(op) - 1;
    return index < kBlenders.size() ? &kBlenders[index] : nullptr;
}
