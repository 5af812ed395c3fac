/*
 * Turns a bitmap into an immutable, shared cursor picture with hard edges.
 */
#include "gui/windowing/YCursor.h"

#include <algorithm>

void YCursor::SetImage(const YBitmap& image, YPoint hotspot, int alphaThreshold) {
    Clear();
    if (image.IsEmpty())
        return;
    // The hotspot is kept inside the image; the clamp needs the non-empty size checked above.
    Picture picture{image.GetSize(),
                    {std::clamp(hotspot.x, 0, image.GetWidth() - 1), std::clamp(hotspot.y, 0, image.GetHeight() - 1)},
                    {}};
    picture.pixels.reserve(image.GetPixels().size());
    // With a threshold of 100, alpha 99 becomes 0 and alpha 100 becomes 255.
    for (const YColor pixel : image.GetPixels())
        picture.pixels.push_back(pixel.Alpha() < alphaThreshold ? 0 : pixel.WithAlpha(255).argb);
    picture_ = std::make_shared<const Picture>(std::move(picture));
}
