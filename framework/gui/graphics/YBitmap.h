#pragma once

#include "gui/graphics/YColor.h"
#include "gui/graphics/YGeometry.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

class YAlphaMask;
class YResourceEntry;
class YStream;
class YString;

/// An image of 32-bit pixels in rows from the top, without padding, and the clip rectangle that limits drawing into it.
/// Draw into one through `YDrawerToYBitmap`. Not thread-safe.
///
/// An indexed bitmap also keeps a palette and an index for each pixel. It reads like any other; recolouring works on
/// its palette, and asking for writable pixels makes it a plain 32-bit bitmap.
class YBitmap {
public:
    using Palette = std::array<YColor, 256>;

    YBitmap() = default;
    explicit YBitmap(YSize size, YColor color = {});
    /// A copy starts unclipped.
    YBitmap(const YBitmap& other);
    YBitmap& operator=(const YBitmap& other);
    /// Leaves `other` empty.
    YBitmap(YBitmap&& other) noexcept;
    YBitmap& operator=(YBitmap&& other) noexcept;

    /// Makes it transparent and unclipped, or empty for a size without area. A 32-bit bitmap of that size stays as it
    /// is. Throws `YException` for a size that cannot be held.
    void Create(YSize size);
    /// `indices` has one byte for each pixel, row after row.
    void CreateIndexed(YSize size, const Palette& palette, std::vector<uint8_t> indices);
    void Free();
    /// Stretches the content to a new size.
    void Resize(YSize size);
    void StretchFrom(const YBitmap& source, YSize size);

    /// The readers throw `YException` for a damaged or absurdly large image, and then leave the bitmap empty.
    void LoadPNG(YStream& stream);
    void LoadPNG(const YString& path);
    void LoadTGA(YStream& stream);
    /// A PNG or a TGA file in memory, told apart by its first bytes.
    void LoadFromMemory(std::span<const uint8_t> data);
    void LoadFromResourceEntry(const YResourceEntry& entry);
    void SavePNG(YStream& stream) const;
    void SavePNG(const YString& path) const;

    int GetWidth() const { return size_.width; }
    int GetHeight() const { return size_.height; }
    YSize GetSize() const { return size_; }
    YRect GetRect() const { return YRect::FromSize(size_); }
    bool IsEmpty() const { return pixels_.empty(); }

    std::span<const YColor> GetPixels() const { return pixels_; }
    std::span<YColor> EditPixels();
    /// Unchecked: `y` must lie inside.
    const YColor* GetRow(int y) const { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
    YColor* EditRow(int y) { return EditPixels().data() + std::ptrdiff_t{y} * size_.width; }
    /// Transparent outside the bitmap; the clip rectangle does not matter.
    YColor GetPixel(YPoint p) const { return GetRect().Contains(p) ? GetRow(p.y)[p.x] : YColor(); }
    /// The pixel at a fractional position. Each of its two steps scales the channels by 255/256.
    YColor SampleBilinear(float u, float v) const;

    bool IsIndexed() const { return !palette_.empty(); }
    /// Both are empty unless the bitmap is indexed.
    std::span<const YColor> GetPalette() const { return palette_; }
    std::span<const uint8_t> GetIndices() const { return indices_; }

    const YRect& GetClipRect() const { return clip_; }
    void SetClipRect(const YRect& rect) { clip_ = YRect::Intersect(rect, GetRect()); }
    void ResetClipRect() { clip_ = GetRect(); }

    // These change the whole bitmap, whatever the clip rectangle.
    void Fill(YColor color);
    void SetAlpha(int alpha);
    void InvertColors();
    void FlipVertically();
    /// Moves each inner pixel towards the mean of its four neighbours by 0..1. Leaves an indexed bitmap alone.
    void Blur(float amount);
    /// Gives every pixel the colour's hue, as strongly as the colour's alpha says.
    void Colorize(YColor color);
    /// The same with the colour's hue and saturation.
    void Tint(YColor color);
    /// Saturation (0..255) becomes saturation * factor + offset.
    void AdjustSaturation(int offset, float factor);
    void ToAlphaMask(YAlphaMask& mask) const;
    /// A copy whose channels are multiplied by their alpha, for systems that blend premultiplied pixels. Like the
    /// blends, it shifts by 8 instead of dividing by 255, so opaque white becomes 254.
    YBitmap CreatePremultipliedCopy() const;

    // These keep inside the clip rectangle.
    /// Scales each channel's distance from 127 by contrast / 255, then adds brightness. Leaves an indexed bitmap alone.
    void AdjustContrastBrightness(int contrast, int brightness);
    /// Stores the colour, alpha included.
    void FillRect(const YRect& rect, YColor color);
    void FillSpan(int x1, int y, int x2, YColor color) { FillRect(YRect{x1, y, x2, y}.Normalized(), color); }
    /// Copies pixels, alpha included. `from` is the source pixel that lands on the rectangle's top left.
    void CopyBlit(YRect rect, const YBitmap& source, YPoint from);
    /// Cuts a blit to the clip rectangle and to a source of that size. False when nothing is left to draw.
    [[nodiscard]] bool ClipBlit(YRect& rect, YSize source, YPoint& from) const;
    /// Modulates the pixels with the colour and sets their alpha.
    void HorizontalSpanWithAlpha(int x1, int y, int x2, YColor color, int alpha);
    void VerticalSpanWithAlpha(int x, int y1, int y2, YColor color, int alpha);
    /// A line from the current point that stores the colour, with `alpha` scaled by each pixel's coverage.
    void LineToWithAlpha(YPoint to, YColor color, int alpha);
    /// A dotted line: pixels whose x + y is even are blended with one colour, the rest with the other.
    void CheckerLine(YPoint from, YPoint to, YColor even, YColor odd);

    /// Where the next integer and the next sub-pixel line start. All drawers on a bitmap share them.
    void MoveTo(YPoint point) { currentPoint_ = point; }
    void MoveToF(YPointF point) { currentPointF_ = point; }
    YPoint GetCurrentPoint() const { return currentPoint_; }
    YPointF GetCurrentPointF() const { return currentPointF_; }

private:
    template <class Function>
    void Recolor(Function function);
    void ExpandPalette();
    void ModulateWithAlpha(const YRect& rect, YColor color, int alpha);

    YSize size_;
    YRect clip_;
    std::vector<YColor> pixels_;
    std::vector<YColor> palette_;
    std::vector<uint8_t> indices_;
    YPoint currentPoint_;
    YPointF currentPointF_;
};
