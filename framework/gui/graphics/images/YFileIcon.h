#pragma once

#include "gui/graphics/YBitmap.h"

/// The pictures that stand for files and folders in lists. Each is empty when there is none.
namespace YFileIcon {

/// For a folder, the image ".directoryicon" in it or above it, in its own size. Otherwise the system's icon.
YBitmap Load(const YString& path, int size);
/// The shell's small icon for a size of up to 24 pixels, else its large one. Only Windows has them.
YBitmap LoadFromShell(const YString& path, int size);

} // namespace YFileIcon
