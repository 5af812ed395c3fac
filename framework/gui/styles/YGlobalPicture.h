#pragma once

#include "gui/graphics/YBitmap.h"

class YStyle;

/// One of the module's own pictures, such as "logo" or "eqeqpoint1", at the style's size and in its own proportions.
/// Throws `YException` when the module has none such.
YBitmap LoadGlobalPicture(const YString& id, const YStyle& style);
