#pragma once

#include "gui/graphics/YBitmap.h"

/// PNG files, through libpng. Failures throw a `YException`.
namespace YPNGFile {

bool HasSignature(std::span<const uint8_t> data);
/// Reads every kind of PNG, reduced to 8 bits a channel. Palette and opaque grey images come back indexed.
YBitmap Read(YStream& stream);
void Write(YStream& stream, const YBitmap& bitmap);

} // namespace YPNGFile
