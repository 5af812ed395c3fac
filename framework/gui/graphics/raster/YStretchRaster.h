#pragma once

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YColorOp.h"

/// Bilinear resampling.
namespace YStretchRaster {

/// Which axes are stretched; the other one repeats the source.
enum class Axes { Both, Across, Down };

void Stretch(YBitmap& target, const YRect& rect, const YBitmap& source, const YRect& part, Axes axes, int opacity,
             YColorOp op);
/// Positions outside the source, which must not be empty, take its edge.
YColor Sample(const YBitmap& source, float u, float v);

} // namespace YStretchRaster
