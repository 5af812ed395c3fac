// Drawing over a whole editor of 1000 x 700 pixels, to be read against a memcpy of that size.

#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphics/YFont.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

namespace {

constexpr YSize kSize{1000, 700};
constexpr YRect kRect = YRect::FromSize(kSize);
constexpr YColor kTranslucent{0x80C08040};

// What the drawing functions share. The drawer is built on target, so target has to be declared
// before it.
struct Scene {
    Scene() {
        uint32_t noise = 1;
        // The assignment inside the argument advances the sequence, which wraps at 32 bits. With a
        // fixed start, each run gets the same pixels.
        for (YColor& pixel : source.EditPixels())
            pixel = YColor(noise = noise * 1664525 + 1013904223);
    }

    YBitmap source{kSize}, target{kSize, YColors::Black};
    YDrawerToYBitmap drawer{target};
    YFont font{13};
};

// One scene serves the whole run and is not cleared between passes, so each pass draws over the
// result of the last.
void Draw(benchmark::State& state, void (*draw)(Scene&)) {
    Scene scene;
    for (auto _ : state) {
        draw(scene);
        benchmark::ClobberMemory();
    }
}

void Memcpy(Scene& s) {
    std::memcpy(s.target.EditPixels().data(), s.source.GetPixels().data(), s.source.GetPixels().size_bytes());
}
// The same colour as in TranslucentFill with only the alpha raised, so the two differ in blending
// alone.
void OpaqueFill(Scene& s) {
    s.drawer.FillRectangle(kRect, kTranslucent.WithAlpha(255));
}
void TranslucentFill(Scene& s) {
    s.drawer.FillRectangle(kRect, kTranslucent);
}
void Copy(Scene& s) {
    s.drawer.BitBlt(kRect, s.source, {}, 255, YColorOp::Copy);
}
void AlphaBlend(Scene& s) {
    s.drawer.BitBlt(kRect, s.source, {}, 200);
}
// Enlarges a small corner of the source, so that each of its pixels covers many in the target.
void Stretch(Scene& s) {
    s.drawer.StretchBlt(kRect, s.source, {0, 0, 31, 31});
}

/// A filled graph, drawn column by column.
void Curve(Scene& s) {
    for (int x = 0; x < kSize.width; ++x) {
        // Swings between 150 and 550 around the base line at 350, so VerticalLine gets its two
        // ends in either order.
        const double y = 350 + 200 * std::sin(x * 0.02);
        s.drawer.VerticalLine(x, int(y), 350, kTranslucent);
        // Only the end point is given: the line starts from the position that the drawer holds.
        s.drawer.LineToF({double(x), y}, YColors::White);
    }
}

void HundredLabels(Scene& s) {
    for (int i = 0; i < 100; ++i)
        s.drawer.AlignedTextOut(s.font, kRect.Inset(0, i), u"Frequency 1250 Hz"_y, YTextFlags::Center, YColors::White);
}

} // namespace

BENCHMARK_CAPTURE(Draw, Memcpy, Memcpy);
BENCHMARK_CAPTURE(Draw, OpaqueFill, OpaqueFill);
BENCHMARK_CAPTURE(Draw, TranslucentFill, TranslucentFill);
BENCHMARK_CAPTURE(Draw, Copy, Copy);
BENCHMARK_CAPTURE(Draw, AlphaBlend, AlphaBlend);
BENCHMARK_CAPTURE(Draw, Stretch, Stretch);
BENCHMARK_CAPTURE(Draw, Curve, Curve);
BENCHMARK_CAPTURE(Draw, HundredLabels, HundredLabels);
BENCHMARK_MAIN();
