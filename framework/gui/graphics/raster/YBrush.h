#pragma once

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/raster/YBlender.h"

/// A colour and a pixel operation at work on a bitmap. It clips all that it is given, so the shapes need not.
class YBrush {
public:
    /// An operation that draws nothing gets an empty clip rectangle.
    YBrush(YBitmap& bitmap, YColor color, YColorOp op)
        : blender_(YBlender::Find(op)), clip_(blender_ ? bitmap.GetClipRect() : YRect()),
          pixels_(clip_.IsEmpty() ? nullptr : bitmap.EditPixels().data()), stride_(bitmap.GetWidth()), color_(color) {}

    const YRect& GetClipRect() const { return clip_; }

    void Plot(int x, int y, int coverage = 255) const {
        if (clip_.Contains(YPoint{x, y}))
            *At(x, y) = blender_->pixel(*At(x, y), color_, coverage);
    }

    void Fill(const YRect& rect) const {
        const YRect area = YRect::Intersect(rect, clip_);
        if (area.IsEmpty())
            return;
        for (int y = area.top; y <= area.bottom; ++y)
            blender_->fill(At(area.left, y), area.Width(), color_);
    }

private:
    YColor* At(int x, int y) const { return pixels_ + std::ptrdiff_t{y} * stride_ + x; }

    const YBlender* blender_;
    YRect clip_;
    YColor* pixels_;
    int stride_;
    YColor color_;
};
