/*
 * Makes a cursor from a one-bit mask and a 32-bit colour bitmap. The system copies both, so they
 * are freed when the constructor ends.
 */
#include "base/YException.h"
#include "base/text/YTranslation.h"

#include "gui/windowing/win32/YGDIObject.h"
#include "gui/windowing/win32/YWin32Cursor.h"

YWin32Cursor::YWin32Cursor(const YCursor::Picture& picture) {
    const auto [width, height] = picture.size;
    // Mask rows fill whole 16-bit words: 17 pixels take 4 bytes.
    const int stride = (width + 15) / 16 * 2;
    std::vector<uint8_t> transparent(size_t(stride) * height);
    // The leftmost pixel is the highest bit, so x = 10 sets 0x20 in the row's second byte.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (picture.pixels[size_t(y) * width + x] == 0)
                transparent[size_t(y) * stride + x / 8] |= uint8_t(0x80 >> x % 8);

    const YGDIObject<HBITMAP> mask(CreateBitmap(width, height, 1, 1, transparent.data()));
    const YGDIObject<HBITMAP> colors(CreateBitmap(width, height, 1, 32, picture.pixels.data()));
    ICONINFO info{FALSE, DWORD(picture.hotspot.x), DWORD(picture.hotspot.y), mask.get(), colors.get()};
    cursor_ = CreateIconIndirect(&info);
    if (!cursor_)
        throw YException(TranslateString("Could not create system cursor."));
}
