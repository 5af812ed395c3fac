/*
 * Paints into the bitmap the drawer points at, by handing the work to the raster classes, a brush
 * or the bitmap itself. The bitmap holds the clip rectangle and both current points, so that state
 * is shared by the drawers on one bitmap and outlives them. A line starts where MoveTo or the line
 * before it left the current point, and moves that point to its own end. PolyLine is built from
 * the same calls, so it moves the integer point too.
 */
#include "gui/graphics/YDrawerToYBitmap.h"

#include "base/YException.h"
#include "gui/graphics/YFont.h"
#include "gui/graphics/raster/YBlitRaster.h"
#include "gui/graphics/raster/YLineRaster.h"
#include "gui/graphics/raster/YPolygonRaster.h"
#include "gui/graphics/raster/YShapeRaster.h"
#include "gui/graphics/raster/YStretchRaster.h"
#include "gui/graphics/raster/YTextRaster.h"

// Only text and polygons allocate, so only they can fail and need a guard.

namespace {

/// Smaller text is harder to read with a shadow than without.
constexpr int kLargestLineWithoutShadow = 10;

// Adapts a brush to the callback through which the line tracers report a pixel and its coverage.
// It holds the brush by reference, so the brush must outlive the returned function.
auto PlotWith(const YBrush& brush) {
    return [&brush](int x, int y, int coverage) { brush.Plot(x, y, coverage); };
}

} // namespace

int YDrawerToYBitmap::GetWidth() const {
    return bitmap_->GetWidth();
}

int YDrawerToYBitmap::GetHeight() const {
    return bitmap_->GetHeight();
}

YRect YDrawerToYBitmap::GetClipRect() const {
    return bitmap_->GetClipRect();
}

// The clip stays in the bitmap after this drawer is gone, so a caller that narrows it for a while
// has to put the old one back.
void YDrawerToYBitmap::SetClipRect(const YRect& rect) {
    bitmap_->SetClipRect(rect);
}

void YDrawerToYBitmap::PatBlt(const YRect& rect, const YBitmap& source, const YRect& part, int opacity, YColorOp op) {
    YBlitRaster::Tile(*bitmap_, rect, source, part, opacity, op);
}

void YDrawerToYBitmap::BitBlt(const YRect& rect, const YBitmap& source, YPoint from, int opacity, YColorOp op) {
    // A plain copy needs no blending, so it goes straight to the bitmap, and the opacity is
    // dropped on this path.
    if (op == YColorOp::Copy)
        bitmap_->CopyBlit(rect, source, from);
    else
        YBlitRaster::Blit(*bitmap_, rect, source, from, opacity, op);
}

void YDrawerToYBitmap::BlendBlt(const YRect& rect, const YAlphaMask& mask, YPoint from, YColor color, YColorOp op) {
    YBlitRaster::Mask(*bitmap_, rect, mask, from, color, op);
}

void YDrawerToYBitmap::StretchBlt(const YRect& rect, const YBitmap& source, const YRect& part, int opacity,
                                  YColorOp op) {
    YStretchRaster::Stretch(*bitmap_, rect, source, part, YStretchRaster::Axes::Both, opacity, op);
}

// The name tells the stretched axis, whereas the names in YBitmapFill tell the repeated one:
// HPattern repeats across, and so corresponds to StretchBltV, not to this method.
void YDrawerToYBitmap::StretchBltH(const YRect& rect, const YBitmap& source, const YRect& part, int opacity,
                                   YColorOp op) {
    YStretchRaster::Stretch(*bitmap_, rect, source, part, YStretchRaster::Axes::Across, opacity, op);
}

void YDrawerToYBitmap::StretchBltV(const YRect& rect, const YBitmap& source, const YRect& part, int opacity,
                                   YColorOp op) {
    YStretchRaster::Stretch(*bitmap_, rect, source, part, YStretchRaster::Axes::Down, opacity, op);
}

void YDrawerToYBitmap::AlignedTextOut(const YFont& font, const YRect& rect, const YString& text, YTextFlags flags,
                                      YColor color, YColorOp op) {
    GuardEntry("YDrawerToYBitmap::AlignedTextOut", [&] {
        if (font.GetLineHeight() > kLargestLineWithoutShadow) {
            // The shadow is drawn first so that the text covers it where they overlap. A line
            // height of 11 gets one and a height of 10 does not; the pass runs even when the
            // shadow opacity is 0.
            const YColor shadow = color.Inverted().WithOpacity(GetTextShadowAlpha());
            YTextRaster::Draw(*bitmap_, font, rect.Moved({1, 1}), text, flags, shadow, op);
        }
        YTextRaster::Draw(*bitmap_, font, rect, text, flags, color, op);
    });
}

void YDrawerToYBitmap::MoveTo(YPoint point) {
    bitmap_->MoveTo(point);
}

// A line to the current point draws nothing, not even a dot. An operation without a blender also
// returns early, and leaves the current point where it was.
void YDrawerToYBitmap::LineTo(YPoint point, YColor color, YColorOp op) {
    if (!YBlender::Find(op) || point == bitmap_->GetCurrentPoint())
        return;
    const YBrush brush(*bitmap_, color, op);
    YLineRaster::Trace(brush.GetClipRect(), bitmap_->GetCurrentPoint(), point, PlotWith(brush));
    // Moved only after tracing, because the trace reads the old point as its start; the next
    // LineTo continues from here.
    bitmap_->MoveTo(point);
}

void YDrawerToYBitmap::MoveToF(YPointF point) {
    bitmap_->MoveToF(point);
}

void YDrawerToYBitmap::LineToF(YPointF point, YColor color, YColorOp op) {
    const YPointF from = bitmap_->GetCurrentPointF();
    // A rectangle with both corners at the current point serves as the test for a line without
    // length.
    if (!YBlender::Find(op) || YRectF{from.x, from.y, from.x, from.y}.ContainsPoint(point))
        return;
    const YBrush brush(*bitmap_, color, op);
    YLineRaster::TraceF(brush.GetClipRect(), from, point, PlotWith(brush));
    bitmap_->MoveToF(point);
}

void YDrawerToYBitmap::Rectangle(const YRect& rect, YColor color, YColorOp op) {
    // The braces build a temporary from the bitmap, colour and operation that lives just for this
    // call; the other shapes do the same.
    YShapeRaster::Rectangle({*bitmap_, color, op}, rect);
}

void YDrawerToYBitmap::FillRectangle(const YRect& rect, YColor color, YColorOp op) {
    // Blending a fully opaque colour yields that colour, so the fill can store it without reading
    // what lies below. At an opacity of 254 the blend is still needed.
    const bool replaces = op == YColorOp::Alphablend && color.Alpha() == 255;
    YBrush(*bitmap_, color, replaces ? YColorOp::Copy : op).Fill(rect);
}

void YDrawerToYBitmap::FillRectangleGradient(const YRect& rect, YColor from, YColor to, YGradientDirection direction,
                                             YColorOp op) {
    // The direction becomes a flag, so any value other than Across runs down.
    YBlitRaster::Gradient(*bitmap_, rect, from, to, direction == YGradientDirection::Across, op);
}

void YDrawerToYBitmap::RoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) {
    YShapeRaster::RoundRectangle({*bitmap_, color, op}, rect, radius);
}

void YDrawerToYBitmap::FillRoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) {
    YShapeRaster::FillRoundRectangle({*bitmap_, color, op}, rect, radius);
}

void YDrawerToYBitmap::Circle(YPoint center, int radius, YColor color, YColorOp op) {
    YShapeRaster::Circle({*bitmap_, color, op}, center, radius);
}

void YDrawerToYBitmap::FillCircle(YPoint center, int radius, YColor color, YColorOp op) {
    YShapeRaster::FillCircle({*bitmap_, color, op}, center, radius);
}

void YDrawerToYBitmap::PolyLine(std::span<const YPoint> points, YColor color, YColorOp op) {
    if (points.empty() || !YBlender::Find(op))
        return;
    // The loop visits the first point again, where LineTo returns at once because the current
    // point is already there. Points A, B, C thus give the lines A-B and B-C, and a single point
    // draws nothing.
    MoveTo(points.front());
    for (const YPoint point : points)
        LineTo(point, color, op);
}

void YDrawerToYBitmap::FillPolygon(std::span<const YPoint> points, YColor color, YColorOp op) {
    GuardEntry("YDrawerToYBitmap::FillPolygon", [&] { YPolygonRaster::Fill({*bitmap_, color, op}, points); });
}

YColor YDrawerToYBitmap::GetPixel(YPoint point) const {
    // The clip is tested, not the bitmap's size, so a pixel that exists but is clipped away also
    // reads as black.
    return bitmap_->GetClipRect().Contains(point) ? bitmap_->GetPixel(point) : YColors::Black;
}

void YDrawerToYBitmap::SetPixel(YPoint point, YColor color) {
    // The row is indexed without a check of its own, so this test is what keeps the access in
    // range, given a clip within the bitmap.
    if (bitmap_->GetClipRect().Contains(point))
        bitmap_->EditRow(point.y)[point.x] = color;
}
