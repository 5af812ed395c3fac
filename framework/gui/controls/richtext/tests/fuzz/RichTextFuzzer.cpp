/*
 * Takes arbitrary bytes as markup, then draws and measures the result on a small page; an odd
 * input size turns on the last argument of Draw.
 */
#include "gui/controls/richtext/YSTML.h"
#include "gui/graphics/YDrawerToYBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const YBitmap image({5, 3}, YColors::White);
    YBitmap page({64, 48});
    YDrawerToYBitmap drawer(page);
    YSTML text(std::string_view(reinterpret_cast<const char*>(data), size));
    text.SetImage(0, &image);
    text.Draw(drawer, page.GetRect(), size % 2);
    text.ComputeWidthForHeight(drawer, 40);
    text.ComputeMinimalHeight(drawer);
    return 0;
}
