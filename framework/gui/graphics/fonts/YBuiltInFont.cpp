/*
 * Chooses between the two embedded font files by the requested weight.
 */
#include "gui/graphics/fonts/YBuiltInFont.h"

#include "embedded/BuiltInBoldFont.h"
#include "embedded/BuiltInRegularFont.h"

std::span<const uint8_t> YBuiltInFont::GetFile(bool bold) {
    return bold ? BuiltInBoldFont() : BuiltInRegularFont();
}
