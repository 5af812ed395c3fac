/*
 * Feeds arbitrary bytes to the TGA loader and aborts unless the pixel count matches the
 * dimensions, after a refusal too.
 */
#include "base/YException.h"
#include "base/streams/YMemoryStream.h"
#include "gui/graphics/YBitmap.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    YMemoryStream stream(YByteSpan(data, size));
    YBitmap bitmap;
    try {
        bitmap.LoadTGA(stream);
    } catch (const YException&) {
    }
    if (bitmap.GetPixels().size() != size_t(bitmap.GetWidth() * bitmap.GetHeight()))
        std::abort();
    return 0;
}
