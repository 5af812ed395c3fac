#pragma once

#include "gui/graphics/YBitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class YStdCursor {
    Arrow,
    Wait,
    Cross,
    IBeam,
    Link,
    No,
    Pen,
    Eraser,
    Selection,
    Move,
    Size,
    ArrowUD,
    ArrowLR,
    Hollow
};

/// A mouse cursor's picture. Each pixel is either opaque or transparent, so that it looks alike on every system.
class YCursor {
public:
    /// Back ends make their system cursor once per picture, and drop it when the picture is gone.
    struct Picture {
        YSize size;
        YPoint hotspot;
        std::vector<uint32_t> pixels; ///< Row by row: 0xFFRRGGBB, or 0 where transparent.
    };

    /// Pixels with an alpha below the threshold become transparent, all others opaque.
    void SetImage(const YBitmap& image, YPoint hotspot, int alphaThreshold);
    void Clear() { picture_.reset(); }

    /// Null while there is no image.
    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }

private:
    std::shared_ptr<const Picture> picture_;
};
