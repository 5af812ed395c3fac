#pragma once

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YColorOp.h"

/// Transfers from bitmaps and masks. Each clips to the target's clip rectangle and to its source.
namespace YBlitRaster {

void Blit(YBitmap& target, YRect rect, const YBitmap& source, YPoint from, int opacity, YColorOp op);
/// Repeats `part` from the top left of `rect`.
void Tile(YBitmap& target, const YRect& rect, const YBitmap& source, const YRect& part, int opacity, YColorOp op);
/// Draws a colour through a mask, or through its complement.
void Mask(YBitmap& target, YRect rect, const YAlphaMask& mask, YPoint from, YColor color, YColorOp op,
          bool inverted = false);
/// Draws line after line in a colour that runs from `from` to `to`.
void Gradient(YBitmap& target, const YRect& rect, YColor from, YColor to, bool across, YColorOp op);

} // namespace YBlitRaster
