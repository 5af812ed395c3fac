/*
 * Turns small pictures drawn in characters into alpha masks at the control's scale, averaging
 * samples of the drawing for each pixel, to be tinted in the text colour.
 */
#include "gui/toolkit/edits/YKeyGlyph.h"

#include "gui/controls/YControl.h"
#include "gui/graphics/YAlphaMask.h"

namespace {

// Each picture needs rows of exactly this size, and the pictures stand in the order of YKeyGlyph,
// whose value is the index.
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

/// The mean of a grid of samples in one pixel of the glyph at that size.
uint8_t SampleKeyGlyph(YKeyGlyph glyph, YSize size, YPoint pixel) {
    constexpr int kGrid = 4;
    int sum = 0;
    for (int sample = 0; sample < kGrid * kGrid; ++sample) {
        // Samples are counted across the whole glyph and scaled down to a column, which stays
        // below 15. At 15 by 9, the samples of a pixel share one cell and its value is kept; at 20
        // wide, pixel 1 takes columns 0, 0, 1 and 1.
        const int x = (pixel.x * kGrid + sample % kGrid) * kKeyGlyphSize.width / (size.width * kGrid);
        const int y = (pixel.y * kGrid + sample / kGrid) * kKeyGlyphSize.height / (size.height * kGrid);
        const char drawn = kKeyGlyphRows[int(glyph)][y][x];
        sum += drawn == '#' ? 255 : drawn == '+' ? 96 : 0;
    }
    // The sum is at most 16 times 255, so the mean fits a byte.
    return uint8_t(sum / (kGrid * kGrid));
}

} // namespace

YContentData::TintedMask MakeKeyGlyph(YKeyGlyph glyph, const YControl& control) {
    // Never smaller, as its lines are one pixel wide.
    const YSize size =
        Larger(kKeyGlyphSize, {control.ScaleX(kKeyGlyphSize.width), control.ScaleY(kKeyGlyphSize.height)});
    auto mask = std::make_shared<YAlphaMask>();
    mask->SetSize(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            mask->SetValue(x, y, SampleKeyGlyph(glyph, size, {x, y}));
    return {std::move(mask), YStdColor::Text};
}
