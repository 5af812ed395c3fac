/*
 * Copies, tiles and masks pixels onto a bitmap and paints gradients, all by feeding runs to the
 * loops of a YBlender. Each function looks up the blender, clips its area, and returns without
 * drawing if either leaves nothing. The rest is traversal: finding which target row, source row
 * and column belong together, while the blender does the colour arithmetic. Mask coverage and the
 * colours of a gradient across are prepared in stack buffers of kRunLength pixels.
 */
#include "gui/graphics/raster/YBlitRaster.h"

#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/raster/YBlender.h"

void YBlitRaster::Blit(YBitmap& target, YRect rect, const YBitmap& source, YPoint from, int opacity, YColorOp op) {
    const YBlender* blender = YBlender::Find(op);
    if (!blender || !target.ClipBlit(rect, source.GetSize(), from))
        return;
    for (int row = 0; row < rect.Height(); ++row)
        blender->blit(target.EditRow(rect.top + row) + rect.left, rect.Width(), source.GetRow(from.y + row) + from.x,
                      opacity);
}

void YBlitRaster::Tile(YBitmap& target, const YRect& rect, const YBitmap& source, const YRect& part, int opacity,
                       YColorOp op) {
    const YBlender* blender = YBlender::Find(op);
    const YRect area = YRect::Intersect(rect, target.GetClipRect()), tile = YRect::Intersect(part, source.GetRect());
    if (!blender || area.IsEmpty() || tile.IsEmpty())
        return;
    // Clipping must not shift the pattern: with rect.left at -5, area.left at 0 and a tile 4 wide,
    // drawing starts in column 1. The difference is taken in 64 bits because it may not fit an
    // int.
    const int firstColumn = int((int64_t{area.left} - rect.left) % tile.Width());
    for (int y = area.top; y <= area.bottom; ++y) {
        const YColor* pattern = source.GetRow(tile.top + int((int64_t{y} - rect.top) % tile.Height())) + tile.left;
        YColor* row = target.EditRow(y);
        for (int x = area.left, column = firstColumn; x <= area.right; column = 0) {
            // Only the first run of a row can start inside the tile. The right edge is inclusive,
            // hence the 1.
            const int count = std::min(tile.Width() - column, area.right - x + 1);
            blender->blit(row + x, count, pattern + column, opacity);
            x += count;
        }
    }
}

void YBlitRaster::Mask(YBitmap& target, YRect rect, const YAlphaMask& mask, YPoint from, YColor color, YColorOp op,
                       bool inverted) {
    const YBlender* blender = YBlender::Find(op);
    if (!blender || !target.ClipBlit(rect, mask.GetSize(), from))
        return;
    const YRect part = YRect::FromSize(from, rect.Size());
    // Rows and columns below are in mask coordinates, and shift leads from them to the target.
    const YPoint shift = rect.TopLeft() - from;
    const auto draw = [&](int row, int first, int last) {
        uint8_t buffer[YBlender::kRunLength];
        for (int x = first; x <= last; x += YBlender::kRunLength) {
            const std::span coverage(buffer, size_t(std::min(YBlender::kRunLength, last - x + 1)));
            mask.ReadRow(x, row, coverage);
            if (inverted)
                for (uint8_t& value : coverage)
                    value = uint8_t(255 - value);
            blender->cover(target.EditRow(row + shift.y) + (x + shift.x), int(coverage.size()), color, buffer);
        }
    };

    // The complement also has to paint what lies outside the spans, so it visits the whole part.
    if (inverted || !mask.GetSpanList()) {
        for (int row = part.top; row <= part.bottom; ++row)
            draw(row, part.left, part.right);
        return;
    }
    // A span wholly beside the part ends up with first above last, and draw does nothing.
    for (const YAlphaMask::Span& span : *mask.GetSpanList())
        if (span.row >= part.top && span.row <= part.bottom)
            draw(span.row, std::max(span.first, part.left), std::min(span.last, part.right));
}

void YBlitRaster::Gradient(YBitmap& target, const YRect& rect, YColor from, YColor to, bool across, YColorOp op) {
    const YBlender* blender = YBlender::Find(op);
    const YRect area = YRect::Intersect(rect, target.GetClipRect());
    if (!blender || area.IsEmpty())
        return;
    const int64_t start = across ? rect.left : rect.top;
    // At least 1, or a rect of a single line would divide by zero.
    const int64_t length = std::max<int64_t>(1, (across ? rect.right : rect.bottom) - start);
    const auto colorAt = [&](int line) { return YColor::Interpolate(from, to, int(255 * (line - start) / length)); };

    if (!across) {
        for (int y = area.top; y <= area.bottom; ++y)
            blender->fill(target.EditRow(y) + area.left, area.Width(), colorAt(y));
        return;
    }
    // Blitting a strip of the colours gives the same pixels as filling column by column, in the order of memory.
    YColor strip[YBlender::kRunLength];
    for (int x = area.left; x <= area.right; x += YBlender::kRunLength) {
        const int count = std::min(YBlender::kRunLength, area.right - x + 1);
        for (int i = 0; i < count; ++i)
            strip[i] = colorAt(x + i);
        for (int y = area.top; y <= area.bottom; ++y)
            blender->blit(target.EditRow(y) + x, count, strip, 255);
    }
}
