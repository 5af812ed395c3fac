/*
 * Resamples part of a bitmap into a target rectangle, stretching or repeating it along each axis
 * separately. An `Axis` first narrows the target to the pixels that can be shown, then turns each
 * of them into a `Tap`: a source index and the weight of its neighbour. The target is walked in
 * vertical strips. Within a strip the column taps are computed once, two source rows are sampled
 * across, and each target row mixes those two before the blender writes it.
 */
#include "gui/graphics/raster/YStretchRaster.h"

#include "gui/graphics/raster/YBlender.h"
#include "gui/graphics/raster/YPixelQuad.h"

#include <cmath>

namespace {

/// An inclusive range along one axis.
struct Range {
    int first, last;
};

/// A position between the pixels `index` and `index + 1` of a row or column.
struct Tap {
    int index = 0;
    int weight = 0; ///< The second pixel's, 0..255.

    static Tap At(float position, int size) {
        // Anything that does not compare greater than 0 takes the first pixel.
        const float inside = position > 0 ? std::min(position, float(size - 1)) : 0;
        // Keeps `index + 1` inside when there are two pixels or more. Size 4, position 3 gives
        // index 2 with weight 255, which is the last pixel. Size 1 gives index 0 with weight 0.
        const int index = std::max(0, std::min(int(inside), size - 2));
        return {index, int(255 * (inside - float(index)))};
    }
};

/// Maps the visible target pixels along one axis to source positions.
class Axis {
public:
    Axis(bool stretched, Range target, Range clip, Range part, int sourceSize)
        : visible_{std::max(target.first, clip.first), std::min(target.last, clip.last)}, sourceSize_(sourceSize) {
        if (stretched)
            Stretch(target, part);
        else
            Repeat(target, part);
    }

    Range GetVisible() const { return visible_; }

    Tap TapAt(int pixel) const {
        // Visible pixels do not lie before the anchor, so the remainder is not negative.
        const double offset = period_ > 0 ? double((pixel - anchor_) % period_) : double(pixel - anchor_) * step_;
        return Tap::At(float(start_ + offset), sourceSize_);
    }

private:
    void Repeat(Range target, Range part) {
        const int first = std::max(part.first, 0);
        start_ = float(first);
        // The part is cut to the source first. Part 4..17 repeats every 14 pixels; a target that
        // starts at -7 shows source pixel 4 + 7 = 11 at pixel 0.
        period_ = std::min(part.last, sourceSize_ - 1) - first + 1;
        anchor_ = target.first;
    }

    /// The target pixels that would show what lies outside the source are left out.
    void Stretch(Range target, Range part) {
        const double span = double(target.last) - target.first;
        // First pixel maps to first and last to last: part 0..1 over target 0..2 has step 0.5. A
        // target of one pixel has no span and stays at step 0.
        step_ = span > 0 ? float((double(part.last) - part.first) / span) : 0;
        const float perSourcePixel = step_ > 0 ? 1 / step_ : 0;
        const auto targetPixels = [&](double sourcePixels) { return std::trunc(sourcePixels * perSourcePixel); };

        start_ = float(part.first + (double(visible_.first) - target.first) * step_);
        if (start_ < 0) {
            // Starting at -2 with step 0.5 skips 4 target pixels. The bound `last + 1` leaves an
            // empty range when nothing remains.
            visible_.first = int(std::min(visible_.first - targetPixels(start_), visible_.last + 1.0));
            start_ = 0;
        }
        if (part.last >= sourceSize_) {
            const double last = visible_.first + targetPixels(sourceSize_ - 1.0 - start_);
            // The pixels from `start_` to the source's last one decide where to stop. A result of
            // -1 is an empty range, as the clip rectangle starts at 0 or later.
            visible_.last = int(std::clamp<double>(last, -1, visible_.last));
        }
        // Must follow the changes to `visible_.first`, since `start_` belongs to that pixel.
        anchor_ = visible_.first;
    }

    Range visible_;
    int sourceSize_;
    int64_t anchor_ = 0; ///< The target pixel that shows `start_`.
    float start_ = 0, step_ = 0;
    int period_ = 0; ///< 0 when stretched.
};

/// The two source rows around a position, each sampled across at the taps. Successive target rows mostly share them.
void SampleRows(const YBitmap& source, int y, std::span<const Tap> taps, YColor* upper, YColor* lower) {
    // A source one pixel wide has no right neighbour to read; likewise a source one pixel high
    // uses its only row twice.
    const auto sampleRow = [&](const YColor* row, YColor* samples) {
        for (const Tap tap : taps)
            *samples++ =
                source.GetWidth() > 1 ? YColor::Interpolate(row[tap.index], row[tap.index + 1], tap.weight) : *row;
    };
    sampleRow(source.GetRow(y), upper);
    sampleRow(source.GetRow(std::min(y + 1, source.GetHeight() - 1)), lower);
}

} // namespace

void YStretchRaster::Stretch(YBitmap& target, const YRect& rect, const YBitmap& source, const YRect& part, Axes axes,
                             int opacity, YColorOp op) {
    const YBlender* blender = YBlender::Find(op);
    const YRect clip = target.GetClipRect();
    if (!blender || !rect.Intersects(clip) || !part.Intersects(source.GetRect()))
        return;
    const Axis across(axes != Axes::Down, {rect.left, rect.right}, {clip.left, clip.right}, {part.left, part.right},
                      source.GetWidth());
    const Axis down(axes != Axes::Across, {rect.top, rect.bottom}, {clip.top, clip.bottom}, {part.top, part.bottom},
                    source.GetHeight());
    const Range columns = across.GetVisible(), rows = down.GetVisible();

    constexpr int kRun = YBlender::kRunLength;
    static_assert(kRun % YPixelQuad::kCount == 0, "the last quad of a run stays inside the buffers");
    Tap taps[kRun];
    YColor upper[kRun], lower[kRun], samples[kRun];
    for (int x = columns.first; x <= columns.last; x += kRun) {
        const int count = std::min(kRun, columns.last - x + 1);
        for (int i = 0; i < count; ++i)
            taps[i] = across.TapAt(x + i);
        // The samples depend on the strip's taps, so each strip starts with no row sampled. When
        // enlarging, many target rows fall between the same two source rows and change only the
        // weight.
        for (int y = rows.first, sampledRow = -1; y <= rows.last; ++y) {
            const Tap row = down.TapAt(y);
            if (row.index != sampledRow)
                SampleRows(source, sampledRow = row.index, {taps, size_t(count)}, upper, lower);
            // The last quad may run past `count`, but the blender gets just `count` pixels.
            for (int i = 0; i < count; i += YPixelQuad::kCount)
                YPixelQuad::Interpolate(YPixelQuad(upper + i), YPixelQuad(lower + i), row.weight).Store(samples + i);
            blender->blit(target.EditRow(y) + x, count, samples, opacity);
        }
    }
}

YColor YStretchRaster::Sample(const YBitmap& source, float u, float v) {
    const Tap column = Tap::At(u, source.GetWidth()), row = Tap::At(v, source.GetHeight());
    YColor upper, lower;
    SampleRows(source, row.index, {&column, 1}, &upper, &lower);
    return YColor::Interpolate(upper, lower, row.weight);
}
