#include "gui/toolkit/edits/YKeyGlyph.h"

#include "gui/graphics/YAlphaMask.h"

namespace {

constexpr YSize kKeyGlyphSize{15, 9};

// '#' is opaque, and '+' half so.
// clang-format off
constexpr const char* kKeyGlyphRows[][kKeyGlyphSize.height] = {
    {"+#############+",
     "#             #",
     "# # # # # # # #",
     "#             #",
     "#  # # # # #  #",
     "#             #",
     "# # ####### # #",
     "#             #",
     "+#############+"},
    {"            #  ",
     "            #  ",
     "    +#      #  ",
     "   +#+      #  ",
     "  +#+      +#  ",
     "  ##########+  ",
     "  +#+          ",
     "   +#+         ",
     "    +#         "},
    {"   +##########+",
     "  +#+         #",
     " +#+  #+ +#   #",
     "+#+   +#+#+   #",
     "#+     +#+    #",
     "+#+   +#+#+   #",
     " +#+  #+ +#   #",
     "  +#+         #",
     "   +##########+"},
};
// clang-format on

} // namespace

YContentData::TintedMask MakeKeyGlyph(YKeyGlyph glyph) {
    auto mask = std::make_shared<YAlphaMask>();
    mask->SetSize(kKeyGlyphSize);
    for (int y = 0; y < kKeyGlyphSize.height; ++y)
        for (int x = 0; x < kKeyGlyphSize.width; ++x)
            if (const char pixel = kKeyGlyphRows[int(glyph)][y][x]; pixel != ' ')
                mask->SetValue(x, y, pixel == '#' ? 255 : 96);
    return {std::move(mask), YStdColor::Text};
}
