#pragma once

#include "gui/graphics/raster/YBrush.h"

namespace YPolygonRaster {

/// Scan-converts a closed polygon, outline included, without anti-aliasing. No pixel is drawn twice.
void Fill(const YBrush& brush, std::span<const YPoint> points);

} // namespace YPolygonRaster
