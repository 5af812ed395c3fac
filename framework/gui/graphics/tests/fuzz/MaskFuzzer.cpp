/*
 * Feeds arbitrary bytes to the mask loader, then blends whatever mask is left, even after a
 * refusal.
 */
#include "base/YException.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YDrawerToYBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    YAlphaMask mask;
    try {
        mask.LoadFromMemory({data, size});
    } catch (const YException&) {
    }
    YBitmap target({40, 40});
    // Half of the 40 x 40 target reaches past the mask's last corner, which exercises the
    // clipping.
    const YPoint lastCorner{mask.GetWidth() - 20, mask.GetHeight() - 20};
    YDrawerToYBitmap(target).BlendBlt(target.GetRect(), mask, lastCorner, YColors::White);
    return 0;
}
