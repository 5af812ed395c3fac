#pragma once

#include "gui/graphics/YColor.h"
#include "gui/graphics/YColorOp.h"

/// The inner loops of one pixel operation. A primitive looks them up once and hands them whole runs of pixels, so the
/// shapes themselves exist once and not sixteen times.
struct YBlender {
    YColor (*pixel)(YColor under, YColor color, int coverage);
    /// One colour at full coverage.
    void (*fill)(YColor* target, int count, YColor color);
    /// One colour, with a coverage for each pixel.
    void (*cover)(YColor* target, int count, YColor color, const uint8_t* coverage);
    /// A colour for each pixel, at one opacity.
    void (*blit)(YColor* target, int count, const YColor* source, int opacity);

    /// Null for an operation that draws nothing.
    static const YBlender* Find(YColorOp op);

    /// How many pixels a primitive prepares at a time, on its stack.
    static constexpr int kRunLength = 256;
};
