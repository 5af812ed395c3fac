/*
 * Holds an image as 32-bit pixels and loads, saves, recolours, stretches and draws on it. An
 * indexed bitmap also has a palette and one index per pixel, and its pixels are the expanded
 * result, so readers need not tell the two kinds apart. Colour changes go through Recolor, which
 * alters the palette where there is one and expands it again. Blits, lines and spans are cut to
 * the clip rectangle, which a newly created or copied bitmap sets to its whole area. Loading
 * empties the bitmap first, so a failed load leaves it empty.
 */
#include "gui/graphics/YBitmap.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/module/YResourceContainer.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/YTranslation.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/images/YPNGFile.h"
#include "gui/graphics/images/YTGAFile.h"
#include "gui/graphics/raster/YBlendRule.h"
#include "gui/graphics/raster/YBrush.h"
#include "gui/graphics/raster/YLineRaster.h"
#include "gui/graphics/raster/YStretchRaster.h"

#include <cstring>
#include <utility>

namespace {

/// Within these, the rasteriser's arithmetic and a 32-bit address space hold.
constexpr int kMaxSide = 1 << 20;
// At 4 bytes a pixel this is 1 GiB.
constexpr int64_t kMaxPixels = 1 << 28;

size_t CountPixels(YSize size) {
    // Multiplied in 64 bits, as two large sides overflow an int. 20000 x 20000 passes the side
    // limit but is refused for its 400 million pixels.
    const int64_t count = int64_t{size.width} * size.height;
    if (size.width > kMaxSide || size.height > kMaxSide || count > kMaxPixels)
        throw YException(TranslateString("Could not create system bitmap with direct access."));
    return size_t(count);
}

template <class Pixel>
void FlipRows(std::vector<Pixel>& pixels, int width) {
    // Stops when at most one row is left between the two ends, so the middle row of an odd height
    // stays. An empty vector ends the loop at once.
    for (auto top = pixels.begin(), bottom = pixels.end(); bottom - top > width; top += width, bottom -= width)
        std::swap_ranges(top, top + width, bottom - width);
}

/// Cuts one axis of a blit; `from` is the source position of `first`.
bool ClipBlitAxis(int& first, int& last, int& from, int clipFirst, int clipLast, int sourceSize) {
    // Where source position 0 would land, in 64 bits so that extreme positions do not overflow.
    // For 10..29 read from 5, the origin is 5; with a clip of 0..19 and a source of 12, the result
    // is 10..16, still read from 5.
    const int64_t origin = int64_t{first} - from;
    const int64_t start = std::max<int64_t>({first, clipFirst, origin});
    const int64_t end = std::min<int64_t>({last, clipLast, origin + sourceSize - 1});
    if (end < start)
        return false;
    first = int(start);
    last = int(end);
    from = int(start - origin);
    return true;
}

} // namespace

YBitmap::YBitmap(YSize size, YColor color) {
    if (size.IsEmpty())
        return;
    pixels_.assign(CountPixels(size), color);
    size_ = size;
    ResetClipRect();
}

// The clip rectangle is reset to the whole bitmap instead of being copied, and the current point
// for lines is not taken over.
YBitmap::YBitmap(const YBitmap& other)
    : size_(other.size_), clip_(other.GetRect()), pixels_(other.pixels_), palette_(other.palette_),
      indices_(other.indices_) {}

YBitmap& YBitmap::operator=(const YBitmap& other) {
    // The copy is finished before anything here changes, so self-assignment works and a failed
    // allocation leaves this bitmap as it was.
    return *this = YBitmap(other);
}

YBitmap::YBitmap(YBitmap&& other) noexcept {
    *this = std::move(other);
}

// Leaves the other bitmap empty, but takes its clip rectangle along. The current point stays that
// of this bitmap.
YBitmap& YBitmap::operator=(YBitmap&& other) noexcept {
    size_ = std::exchange(other.size_, {});
    clip_ = std::exchange(other.clip_, {});
    pixels_ = std::exchange(other.pixels_, {});
    palette_ = std::exchange(other.palette_, {});
    indices_ = std::exchange(other.indices_, {});
    return *this;
}

void YBitmap::Create(YSize size) {
    // With the right size already, the old pixels and the clip rectangle stay, so callers cannot
    // count on a blank bitmap.
    if (size == size_ && !IsIndexed())
        return;
    // Released first, so that the old and new pixels are not in memory together. If the new size
    // is refused, the bitmap is left empty.
    Free();
    *this = YBitmap(size);
}

void YBitmap::CreateIndexed(YSize size, const Palette& palette, std::vector<uint8_t> indices) {
    *this = YBitmap(size);
    if (IsEmpty())
        return;
    // Missing indices become 0 and surplus ones are cut off, so there is exactly one for each
    // pixel.
    indices.resize(pixels_.size());
    indices_ = std::move(indices);
    palette_.assign(palette.begin(), palette.end());
    ExpandPalette();
}

void YBitmap::Free() {
    *this = YBitmap();
}

void YBitmap::Resize(YSize size) {
    if (size != size_)
        StretchFrom(*this, size);
}

void YBitmap::StretchFrom(const YBitmap& source, YSize size) {
    if (size == source.size_) {
        *this = source;
        return;
    }
    // Drawn into a separate bitmap, which lets Resize pass this one as its own source. The result
    // has no palette.
    YBitmap stretched(size);
    YStretchRaster::Stretch(stretched, stretched.GetRect(), source, source.GetRect(), YStretchRaster::Axes::Both, 255,
                            YColorOp::Copy);
    *this = std::move(stretched);
}

void YBitmap::LoadPNG(YStream& stream) {
    Free();
    *this = YPNGFile::Read(stream);
}

void YBitmap::LoadPNG(const YString& path) {
    Free();
    YStdFileStream file(path);
    LoadPNG(file);
}

void YBitmap::LoadTGA(YStream& stream) {
    Free();
    *this = YTGAFile::Read(stream);
}

void YBitmap::LoadFromMemory(std::span<const uint8_t> data) {
    YMemoryStream stream(data);
    // TGA has no signature at its start, so whatever is not a PNG is tried as one.
    if (YPNGFile::HasSignature(data))
        LoadPNG(stream);
    else
        LoadTGA(stream);
}

void YBitmap::LoadFromResourceEntry(const YResourceEntry& entry) {
    Free();
    LoadFromMemory(entry.GetBytes());
}

void YBitmap::SavePNG(YStream& stream) const {
    YPNGFile::Write(stream, *this);
}

void YBitmap::SavePNG(const YString& path) const {
    YFile::Save(path, [this](YStream& stream) { SavePNG(stream); });
}

std::span<YColor> YBitmap::EditPixels() {
    // The caller may now write any colour, which the next expansion of the palette would undo. The
    // pixels already hold the expanded colours, so nothing is lost.
    palette_.clear();
    indices_.clear();
    return pixels_;
}

YColor YBitmap::SampleBilinear(float u, float v) const {
    return IsEmpty() ? YColor() : YStretchRaster::Sample(*this, u, v);
}

void YBitmap::ExpandPalette() {
    // Does nothing without a palette, because there are no indices then.
    std::ranges::transform(indices_, pixels_.begin(), [this](uint8_t index) { return palette_[index]; });
}

// Applies the function to the whole image, regardless of the clip rectangle. For an indexed bitmap
// it runs once per palette entry and not per pixel, so the result may depend on nothing but the
// colour passed in.
template <class Function>
void YBitmap::Recolor(Function function) {
    for (YColor& color : IsIndexed() ? palette_ : pixels_)
        color = function(color);
    ExpandPalette();
}

void YBitmap::Fill(YColor color) {
    Recolor([color](YColor) { return color; });
}

void YBitmap::SetAlpha(int alpha) {
    Recolor([alpha](YColor pixel) { return pixel.WithAlpha(alpha); });
}

void YBitmap::InvertColors() {
    Recolor([](YColor pixel) { return pixel.Inverted(); });
}

void YBitmap::Colorize(YColor color) {
    Recolor([color](YColor pixel) { return YBlendRule::Apply<YColorOp::Color>(pixel, color, 255); });
}

void YBitmap::Tint(YColor color) {
    // Hue and saturation come from the tint, brightness from the pixel's largest channel: 120 for
    // (40, 120, 80). The tint's alpha decides the mix.
    Recolor([color, hsv = color.GetHSV()](YColor pixel) {
        YColor tinted;
        tinted.SetHSV({hsv.hue, hsv.saturation, uint8_t(YBlendRule::Brightest(pixel))});
        return YBlendRule::Mix(pixel, tinted, color.Alpha());
    });
}

void YBitmap::AdjustSaturation(int offset, float factor) {
    Recolor([=](YColor pixel) {
        YHSV hsv = pixel.GetHSV();
        const double saturation = double(std::trunc(hsv.saturation * factor)) + offset;
        // Limited as a double, before the narrowing: 100 with factor 1.5 and offset 20 gives 170,
        // with factor 3 it gives 320 and so 255. A NaN fails the comparison and becomes 0.
        hsv.saturation = uint8_t(saturation > 0 ? std::min(saturation, 255.0) : 0);
        pixel.SetHSV(hsv);
        return pixel;
    });
}

void YBitmap::FlipVertically() {
    // Pixels and indices are flipped alike, so they still match and need no new expansion.
    FlipRows(pixels_, size_.width);
    FlipRows(indices_, size_.width);
}

void YBitmap::Blur(float amount) {
    // Written this way round, the test also turns away a NaN.
    if (IsIndexed() || !(amount >= 0))
        return;
    const int weight = int(std::min(amount, 1.0f) * 255), width = size_.width;
    // The mask removes the bits shifted in from the neighbouring channel. Four quarters add up to
    // at most 4 * 63 = 252, so no channel carries into the next.
    const auto quarter = [](YColor pixel) { return pixel.argb >> 2 & 0x3F3F3F3F; };
    for (int y = 1; y < size_.height - 1; ++y) {
        YColor* row = EditRow(y);
        for (int x = 1; x < width - 1; ++x) {
            // Works in place, so the pixels above and to the left are already blurred. The
            // outermost pixels are read but not changed, and an image under 3 x 3 stays as it is.
            const YColor mean(quarter(row[x - width]) + quarter(row[x + width]) + quarter(row[x - 1]) +
                              quarter(row[x + 1]));
            row[x] = YColor::Interpolate(row[x], mean, weight);
        }
    }
}

void YBitmap::ToAlphaMask(YAlphaMask& mask) const {
    mask.SetSize(size_);
    for (int y = 0; y < size_.height; ++y)
        for (int x = 0; x < size_.width; ++x)
            mask.SetValue(x, y, uint8_t(GetRow(y)[x].Alpha()));
}

YBitmap YBitmap::CreatePremultipliedCopy() const {
    YBitmap copy(size_);
    std::ranges::transform(pixels_, copy.pixels_.begin(), [](YColor pixel) {
        const int alpha = pixel.Alpha();
        return YColor::FromRGB(pixel.Red() * alpha >> 8, pixel.Green() * alpha >> 8, pixel.Blue() * alpha >> 8, alpha);
    });
    return copy;
}

void YBitmap::AdjustContrastBrightness(int contrast, int brightness) {
    if (IsIndexed() || clip_.IsEmpty())
        return;
    std::array<int, 256> curve;
    // Calculates each level once, not per pixel. Contrast 255 with brightness 0 changes nothing;
    // contrast 510 with brightness -20 takes level 200 to 146 - 20 + 127 = 253.
    for (int level = 0; level < 256; ++level)
        curve[size_t(level)] =
            int(std::clamp<int64_t>(int64_t{contrast} * (level - 127) / 255 + brightness + 127, 0, 255));
    for (int y = clip_.top; y <= clip_.bottom; ++y)
        for (YColor& pixel : std::span(EditRow(y) + clip_.left, size_t(clip_.Width())))
            pixel = YBlendRule::EachChannel(pixel, pixel, [&](int level, int) { return curve[size_t(level)]; });
}

void YBitmap::FillRect(const YRect& rect, YColor color) {
    YBrush(*this, color, YColorOp::Copy).Fill(rect);
}

// On false, one axis may already have been cut, so the caller must not use the rectangle or the
// source point.
bool YBitmap::ClipBlit(YRect& rect, YSize source, YPoint& from) const {
    return ClipBlitAxis(rect.left, rect.right, from.x, clip_.left, clip_.right, source.width) &&
           ClipBlitAxis(rect.top, rect.bottom, from.y, clip_.top, clip_.bottom, source.height);
}

void YBitmap::CopyBlit(YRect rect, const YBitmap& source, YPoint from) {
    if (!ClipBlit(rect, source.size_, from))
        return;
    // A bitmap may be scrolled onto itself: no row is overwritten before it is read.
    const bool bottomUp = &source == this && from.y < rect.top;
    for (int i = 0; i < rect.Height(); ++i) {
        const int row = bottomUp ? rect.Height() - 1 - i : i;
        // Each row is moved with overlap allowed, since a sideways scroll reads and writes the
        // same row.
        std::memmove(EditRow(rect.top + row) + rect.left, source.GetRow(from.y + row) + from.x,
                     size_t(rect.Width()) * sizeof(YColor));
    }
}

void YBitmap::HorizontalSpanWithAlpha(int x1, int y, int x2, YColor color, int alpha) {
    ModulateWithAlpha({x1, y, x2, y}, color, alpha);
}

void YBitmap::VerticalSpanWithAlpha(int x, int y1, int y2, YColor color, int alpha) {
    ModulateWithAlpha({x, y1, x, y2}, color, alpha);
}

void YBitmap::ModulateWithAlpha(const YRect& rect, YColor color, int alpha) {
    // Ends may be given in either order, and both are inclusive.
    const YRect area = YRect::Intersect(rect.Normalized(), clip_);
    if (area.IsEmpty())
        return;
    for (int y = area.top; y <= area.bottom; ++y)
        for (YColor& pixel : std::span(EditRow(y) + area.left, size_t(area.Width())))
            pixel = YBlendRule::Apply<YColorOp::Modulate>(pixel, color, 255).WithAlpha(alpha);
}

// Draws from the current point and then moves it, so successive calls form a connected line. The
// point also moves when the line lies outside the clip rectangle.
void YBitmap::LineToWithAlpha(YPoint to, YColor color, int alpha) {
    if (to == currentPoint_)
        return;
    const YBrush brush(*this, color.WithAlpha(alpha), YColorOp::Copy);
    YLineRaster::Trace(clip_, currentPoint_, to, [&](int x, int y, int coverage) { brush.Plot(x, y, coverage); });
    currentPoint_ = to;
}

void YBitmap::CheckerLine(YPoint from, YPoint to, YColor even, YColor odd) {
    const YBrush brushes[] = {{*this, even, YColorOp::Alphablend}, {*this, odd, YColorOp::Alphablend}};
    // The colour depends on the pixel's position and not on the distance along the line, so lines
    // that meet keep one pattern. Pixel (3, 4) has the sum 7 and is odd; on a diagonal such as (0,
    // 0), (1, 1), (2, 2) all are even.
    YLineRaster::Trace(clip_, from, to, [&](int x, int y, int) { brushes[(x + y) & 1].Plot(x, y); });
}
