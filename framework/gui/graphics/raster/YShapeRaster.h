#pragma once

#include "gui/graphics/raster/YBrush.h"

/// Outlines and fills. An empty rectangle or a circle of negative radius draws nothing.
namespace YShapeRaster {

void Rectangle(const YBrush& brush, const YRect& rect);
/// The radius is limited to half the shorter side.
void RoundRectangle(const YBrush& brush, const YRect& rect, int radius);
void FillRoundRectangle(const YBrush& brush, const YRect& rect, int radius);
void Circle(const YBrush& brush, YPoint center, int radius);
void FillCircle(const YBrush& brush, YPoint center, int radius);

} // namespace YShapeRaster
