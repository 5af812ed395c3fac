#pragma once

#include "gui/graphics/YBitmap.h"

/// Gives each new pixel the mean of the area that it covers, weighted by alpha. Unlike a bilinear stretch, this keeps
/// thin lines and clean edges however much the picture shrinks. Neither size may be empty.
YBitmap ResampleByArea(const YBitmap& source, YSize size);
