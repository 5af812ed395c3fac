#pragma once

#include "gui/graphics/YBitmap.h"

namespace YTGAFile {

/// Reads a grey, colour-mapped, 16-, 24- or 32-bit TGA image, plain or run-length encoded. A colour-mapped one comes
/// back indexed, and one without area empty. Throws `YException` for anything else.
YBitmap Read(YStream& stream);

} // namespace YTGAFile
