#pragma once

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YColorOp.h"
#include "gui/graphics/YTextFlags.h"

class YFont;

namespace YTextRaster {

/// Lays a text out in `rect` and draws every line that starts inside it.
void Draw(YBitmap& target, const YFont& font, const YRect& rect, const YString& text, YTextFlags flags, YColor color,
          YColorOp op);

} // namespace YTextRaster
