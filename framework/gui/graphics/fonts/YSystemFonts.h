#pragma once

#include "gui/graphics/YFont.h"

/// The process's list of the installed fonts. Any thread may call.
namespace YSystemFonts {

void Scan();
/// The faces of that name, whatever its case, plainest first. Scans the font folder on first use.
std::vector<YFontDescriptor> FindFamily(const YString& name);

} // namespace YSystemFonts
