/*
 * Lays the text out line by line and stamps each cell's glyph mask into the target in one colour,
 * offset from the line's origin by the glyph's own left and top.
 */
#include "gui/graphics/raster/YTextRaster.h"

#include "gui/graphics/YFont.h"
#include "gui/graphics/YTextIterator.h"
#include "gui/graphics/raster/YBlitRaster.h"

void YTextRaster::Draw(YBitmap& target, const YFont& font, const YRect& rect, const YString& text, YTextFlags flags,
                       YColor color, YColorOp op) {
    if (rect.IsEmpty() || color.Alpha() == 0)
        return;
    const YPlainTextSource source(font, text);
    for (YTextIterator layout(rect, source, flags); layout.HasLine(); layout.NextLine()) {
        // Lines come from top to bottom, so the first below the rectangle ends the walk.
        const int top = layout.GetLine().origin.y;
        if (top > rect.bottom)
            return;
        layout.ForEachCell([&](int, const YTextCell& cell, int x) {
            const YGlyph& glyph = font.GetGlyph(cell.code);
            const YRect box = YRect::FromSize(YPoint{x, top} + YPoint{glyph.left, glyph.top}, glyph.mask.GetSize());
            YBlitRaster::Mask(target, box, glyph.mask, {}, color, op);
        });
    }
}
